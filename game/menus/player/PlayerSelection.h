#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace topout {

class CharacterData;
class ClimberFigure;
class Material;

// The preview rig of the character chooser: one copy of the character models, far from the wall,
// showing the model being considered in the colours being edited.
class PlayerSelection : public engine::Component {
public:
    static constexpr const char* kSettingsKey = "characterSelected";

    engine::Transform* rig = nullptr;
    CharacterData* characterData = nullptr;
    engine::GameObject* playerModel = nullptr;

    // Shows the previewed model, and remembers it in the settings store at every step.
    void OnPlayerSelected();
    // A model without a figure, or a figure without a material, keeps what it has.
    static void SetMaterial(ClimberFigure* mesh, Material* material);

protected:
    void OnEnable() override;
};

} // namespace topout
