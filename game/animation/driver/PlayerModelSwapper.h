#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace topout {

class CharacterData;

// Shows the character model the player chose (one of several under the climber object, in
// character order) and hands the chosen colours to the climbing material. The selection page
// previews models through it.
class PlayerModelSwapper : public engine::Component {
public:
    std::vector<engine::GameObject*> playerModels;
    CharacterData* characterData = nullptr;
    // Called after every route start has shown the chosen model, for the climber's driver.
    std::function<void()> onModelUpdate;

    // ROUTE_STARTED (payload ignored).
    void UpdateModel(const std::string& game);
    // The chosen model; nothing without models.
    engine::GameObject* GetActive() const;
    // Shows the model of `characterIndex` alone; an index outside the list hides them all.
    void SetPreviewModel(int characterIndex);

protected:
    void OnEnable() override;

private:
    // The chosen character, or the first when the choice has no model.
    int ModelIndex() const;
    void ShowOnly(int index);
};

} // namespace topout
