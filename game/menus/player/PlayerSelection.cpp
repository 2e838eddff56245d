/*
 * Loads the stored character choice, makes the character model once on the rig, and keeps that
 * model's swapper in step with the preview index in CharacterData. OnEnable does the making and
 * dresses the figures; later changes go through OnPlayerSelected, which reads characterPreview, so
 * a caller has to set that index first.
 */
#include "game/menus/player/PlayerSelection.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/animation/driver/PlayerModelSwapper.h"
#include "game/animation/figure/ClimberFigure.h"
#include "game/visuals/scheme/CharacterData.h"

namespace topout {

void PlayerSelection::OnEnable() {
    if (!characterData) return;
    engine::Runtime& rt = gameObject().runtime();
    // With nothing stored yet both indices become 0, the first model.
    characterData->characterPreview = characterData->characterSelected = rt.settings().GetInt(kSettingsKey, 0);
    // Made once: the rig keeps its model for the whole run.
    if (!playerModel && rig && characterData->characterPreviewModel) {
        playerModel = characterData->characterPreviewModel(rig->gameObject());
        if (playerModel) playerModel->transform().localPosition = {0, 0, 0};
    }
    OnPlayerSelected();
    auto* swapper = playerModel ? playerModel->GetComponentInChildren<PlayerModelSwapper>() : nullptr;
    if (!swapper) return;
    for (int k = 0; k < characterData->modelCount; ++k) {
        engine::GameObject* model =
            k < static_cast<int>(swapper->playerModels.size()) ? swapper->playerModels[static_cast<size_t>(k)] : nullptr;
        SetMaterial(model ? model->GetComponent<ClimberFigure>() : nullptr, characterData->playerSelectMaterial);
        // The loop passes through every index and leaves the swapper on modelCount - 1, whatever
        // was chosen; the next OnPlayerSelected puts characterPreview back on show.
        swapper->SetPreviewModel(k);
    }
}

void PlayerSelection::OnPlayerSelected() {
    if (!characterData) return;
    gameObject().runtime().settings().SetInt(kSettingsKey, characterData->characterPreview);
    if (auto* swapper = playerModel ? playerModel->GetComponentInChildren<PlayerModelSwapper>() : nullptr)
        swapper->SetPreviewModel(characterData->characterPreview);
}

void PlayerSelection::SetMaterial(ClimberFigure* mesh, Material* material) {
    if (mesh && mesh->material) mesh->material = material;
}

} // namespace topout
