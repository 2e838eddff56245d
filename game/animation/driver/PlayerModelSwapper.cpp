/*
 * On each route start, shows the chosen model, copies the selection page's texture to the climbing
 * material and then notifies the climber's driver. A preview changes visibility alone: GetActive
 * answers from the saved choice, not from what is shown.
 */
#include "game/animation/driver/PlayerModelSwapper.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventManager.h"
#include "game/visuals/scheme/CharacterData.h"
#include "game/visuals/scheme/Material.h"

namespace topout {

void PlayerModelSwapper::OnEnable() {
    EventManager::Subscribe(EventManager::ROUTE_STARTED, this, &PlayerModelSwapper::UpdateModel);
}

int PlayerModelSwapper::ModelIndex() const {
    const int s = characterData ? characterData->characterSelected : 0;
    // With three models a choice of 3 or -1 falls back to 0. An empty list gives 0 too, so callers
    // test for that first.
    return s >= 0 && s < static_cast<int>(playerModels.size()) ? s : 0;
}

void PlayerModelSwapper::ShowOnly(int index) {
    for (size_t i = 0; i < playerModels.size(); ++i)
        if (playerModels[i]) playerModels[i]->SetActive(static_cast<int>(i) == index);
}

void PlayerModelSwapper::UpdateModel(const std::string&) {
    if (playerModels.empty()) return;
    ShowOnly(ModelIndex());
    // The colours chosen on the selection page become the climbing colours.
    if (!characterData || !characterData->playerMaterial || !characterData->playerSelectMaterial)
        engine::Log::Info("PlayerModelSwapper: no character materials to copy");
    else
        characterData->playerMaterial->SetTexture("Tex", characterData->playerSelectMaterial->GetTexture("Tex"));
    // Comes last, so the listener finds the model already switched.
    if (onModelUpdate) onModelUpdate();
}

engine::GameObject* PlayerModelSwapper::GetActive() const {
    if (playerModels.empty()) return nullptr;
    return playerModels[static_cast<size_t>(ModelIndex())];
}

void PlayerModelSwapper::SetPreviewModel(int characterIndex) { ShowOnly(characterIndex); }

} // namespace topout
