/*
 * Runs the character chooser's controls. Awake wires the buttons and listens for page changes; the
 * first request for the page makes the preview rig, and the arrows then move an index that is
 * written to characterPreview before the rig and the caption are refreshed from it. CharacterData
 * is the shared state: characterPreview is the model being looked at, characterSelected the one
 * kept.
 */
#include "game/menus/player/PlayerSelectionUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/animation/figure/ClimberStyle.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/menus/player/PlayerSelection.h"
#include "game/visuals/scheme/CharacterData.h"
#include "game/visuals/scheme/ColorTexGenerator.h"

#include <cctype>

namespace topout {

namespace {

// An unset object, or one without a Button, is passed over, so a page may leave out either
// control.
void OnClick(engine::GameObject* object, std::function<void()> fn) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
        button->onClick.push_back(std::move(fn));
}

} // namespace

void PlayerSelectionUI::Awake() {
    OnClick(backBtn, [this] {
        EventManager::TriggerEvent(EventManager::MODAL_HIDE);
        EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "TITLE_MENU");
        if (colorGen) colorGen->Restart();
    });
    OnClick(playBtn, [this] {
        EventManager::TriggerEvent(EventManager::MODAL_HIDE);
        // The choice is stored before the event is raised, so that listeners reading
        // characterSelected find the new model.
        if (characterData) characterData->characterSelected = characterData->characterPreview;
        if (playerUpdatedEvent) playerUpdatedEvent->Raise();
        EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "TITLE_MENU");
    });
    if (prevBtn) prevBtn->onClick.push_back([this] { OnPlayerSelected(-1); });
    if (nextBtn) nextBtn->onClick.push_back([this] { OnPlayerSelected(1); });
    EventManager::Subscribe(EventManager::MENU_TRANSITION_STARTED, this, &PlayerSelectionUI::Instantiate);
}

void PlayerSelectionUI::Start() {
    if (characterData)
        characterData->characterSelected = gameObject().runtime().settings().GetInt(PlayerSelection::kSettingsKey, 0);
}

void PlayerSelectionUI::Instantiate(const std::string& message) {
    // Only this page's own name makes the rig, and a live playerSelection stops a second one from
    // being made on later visits.
    if (message != "PLAYER_SELECT_MENU" || playerSelection || !rigTemplate) return;
    engine::GameObject& rig = rigTemplate(gameObject().runtime());
    rig.transform().localPosition = {kRigDistance, kRigDistance, kRigDistance};
    auto* selection = rig.GetComponent<PlayerSelection>();
    if (!selection) return;
    playerSelection = selection->refAs<PlayerSelection>();
    selection->OnPlayerSelected();
    ShowName();
}

void PlayerSelectionUI::OnShow() { EventManager::TriggerEvent(EventManager::MODAL_SHOW); }

void PlayerSelectionUI::OnPlayerSelected(int increment) {
    if (!characterData) return;
    playerModelIndex += increment;
    // Steps wrap at both ends: with 4 models, 3 + 1 gives 4 and becomes 0, while 0 - 1 gives -1
    // and becomes 3.
    if (playerModelIndex >= characterData->modelCount) playerModelIndex = 0;
    if (playerModelIndex < 0) playerModelIndex = characterData->modelCount - 1;
    characterData->characterPreview = playerModelIndex;
    if (playerSelection) playerSelection->OnPlayerSelected();
    ShowName();
}

void PlayerSelectionUI::ShowName() {
    if (!modelName || !characterData) return;
    std::string name = climber_style::Character(characterData->characterPreview).name;
    // toupper is undefined for negative values, which a plain char may hold, hence the step
    // through unsigned char.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // The index counts from 0 and the caption from 1: index 1 of 4 reads "2 / 4" after the name.
    modelName->text = name + "  " + std::to_string(characterData->characterPreview + 1) + " / " +
                      std::to_string(characterData->modelCount);
}

} // namespace topout
