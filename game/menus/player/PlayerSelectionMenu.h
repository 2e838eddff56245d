#pragma once

#include "game/menus/BaseMenu.h"

#include <string>

namespace engine {
class GameObject;
}

namespace topout {

// The character selection page. It fades out whenever another page is asked for, so it never
// lies usable under the page that follows.
class PlayerSelectionMenu : public BaseMenu {
public:
    static constexpr const char* kMenuName = "PLAYER_SELECT_MENU";

    std::string menuName = kMenuName;
    // Switched on the first time the page shows, so what it animates starts in view.
    engine::GameObject* firstShow = nullptr;

    std::string GetName() const override { return menuName; }
    void OnTransitionComplete(const std::string& nextMenu) override;

    void OnGameStarted(const std::string& context);
    void Back();

protected:
    void Start() override;
};

} // namespace topout
