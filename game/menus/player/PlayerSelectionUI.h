#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Runtime;
class Text;
} // namespace engine

namespace topout {

class CharacterData;
class ColorTexGenerator;
class GameEvent;
class PlayerSelection;

// The character chooser: the arrows step through the models and the colours are edited in
// place; play (Choose) keeps the body and the colours shown, back drops both and leaves the
// choice as it was. The preview rig is made the first time the page is asked for and kept from
// then on.
class PlayerSelectionUI : public engine::Component {
public:
    // Where the rig stands: far from any wall, so no climbing camera ever sees it.
    static constexpr float kRigDistance = 1000;

    // Makes the rig (an object carrying a PlayerSelection) at a world position.
    std::function<engine::GameObject&(engine::Runtime&)> rigTemplate;
    engine::GameObject* playBtn = nullptr;
    engine::GameObject* backBtn = nullptr;
    engine::Ref<PlayerSelection> playerSelection;
    CharacterData* characterData = nullptr;
    GameEvent* playerUpdatedEvent = nullptr;
    int playerModelIndex = 0;
    ColorTexGenerator* colorGen = nullptr;
    engine::Button* prevBtn = nullptr;
    engine::Button* nextBtn = nullptr;
    // The name of the model shown, when there is a caption for it.
    engine::Text* modelName = nullptr;

    void OnShow();
    void Instantiate(const std::string& message);
    void OnPlayerSelected(int increment);

protected:
    // The controls are wired and the bus subscribed once: the page's root is switched off and on
    // with every climb.
    void Awake() override;
    void Start() override;

private:
    void ShowName();
    void Discard();
};

} // namespace topout
