#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"

#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
}

namespace topout {

// Switches between the two roots of the interface: the menu root, under which every page but
// the in-climb one lives, and the in-climb root. A transition switches the target's root on at
// once and raises MENU_TRANSITION_COMPLETE 0.5 s later (on real time, so it completes under a
// paused game); only then is the other root switched off. A later transition does not cancel a
// pending completion.
class UIManager : public engine::Component {
public:
    static constexpr float kTransitionTime = 0.5f;
    static constexpr const char* kGameMenu = "GAME";

    engine::Ref<engine::GameObject> mainMenuObject;
    engine::Ref<engine::GameObject> gameMenuObject;

    void HandSectionSelection(const std::string& section);
    void MenuTransitionTo(const std::string& menu);
    void OnSectionLeave(const std::string& menu);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Fades a canvas group linearly to `alpha` in about 1/speed seconds of game time; it ends with
// the alpha exactly at the target and never touches the group's flags.
engine::Co FadeCanvasGroup(engine::Ref<engine::CanvasGroup> canvas, float alpha, float speed);

} // namespace topout
