/*
 * Restores the saved colour scheme at start and applies later picks through the same
 * ChangeColorScheme, which sets one colour on each body-part material. Body parts without a
 * material are skipped.
 */
#include "game/visuals/scheme/CharacterColorSwapper.h"

#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/visuals/scheme/ColorHolder.h"
#include "game/visuals/scheme/Material.h"

namespace topout {

namespace {
void Paint(Material* material, engine::Color color) {
    if (material) material->SetColor(CharacterColorSwapper::kColorProperty, color);
}
} // namespace

void CharacterColorSwapper::Start() {
    const int index = engine::Runtime::Current().settings().GetInt(kSchemeKey, 0);
    // Without a holder the null colours make the call do nothing, so the stored index survives.
    ChangeColorScheme(colorHolder ? colorHolder->GetCharacterColors(index) : nullptr, index, false);
}

void CharacterColorSwapper::ChangeColorScheme(const CharacterColors* characterColor, int index,
                                              bool isPreview) {
    // Tested before saving, so an index that has no colours never replaces the stored choice.
    if (!characterColor) return;
    if (!isPreview) engine::Runtime::Current().settings().SetInt(kSchemeKey, index);
    Paint(matHair, characterColor->colorHair);
    Paint(matSkin, characterColor->colorSkin);
    Paint(matShirt, characterColor->colorShirt);
    Paint(matPants, characterColor->colorPants);
    Paint(matShoes, characterColor->colorShoes);
}

} // namespace topout
