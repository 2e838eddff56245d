/*
 * Paints a hold by its type: bare wall gets nothing, plain holds one slot, marked holds two.
 * SetColor takes the colours from the colour holder by index, while SetMaterials takes them
 * straight from two materials. Highlight and Warning look up the index last given to SetColor and
 * start a fade that changes the main slot only.
 */
#include "game/visuals/scheme/HoldColorAccesser.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "game/visuals/scheme/ColorHolder.h"
#include "game/visuals/wall/HoldGraphic.h"
#include "game/visuals/scheme/Material.h"
#include "game/content/HoldCode.h"

namespace topout {

// The index is kept before the early returns, because Highlight and Warning look up their tints by
// it later.
void HoldColorAccesser::SetColor(int col) {
    holdColor = col;
    if (holdType <= CodeNumber(HoldCode::BareWall)) return;
    const HoldColor* colors = colorHolder ? colorHolder->GetHoldColor(col) : nullptr;
    if (!colors || !mr) return;
    mr->SetMaterialColor(materialIndex_main, colors->colorHoldDark);
    if (Marked()) mr->SetMaterialColor(materialIndex_secondary, colors->colorHoldBright);
}

// Leaves holdColor as it was, so later highlights and warnings still use the colour holder's
// entry.
void HoldColorAccesser::SetMaterials(const Material* dark, const Material* bright) {
    engine::Log::Info("set material " + (dark ? dark->name : std::string()));
    if (holdType <= CodeNumber(HoldCode::BareWall) || !mr) return;
    if (dark) mr->SetMaterialColor(materialIndex_main, dark->color);
    if (Marked() && bright) mr->SetMaterialColor(materialIndex_secondary, bright->color);
}

bool HoldColorAccesser::Marked() const { return holdType >= CodeNumber(HoldCode::Save); }

void HoldColorAccesser::Highlight(bool on) {
    if (holdType == CodeNumber(HoldCode::BareWall)) return;
    const HoldColor* colors = colorHolder ? colorHolder->GetHoldColor(holdColor) : nullptr;
    if (!colors) return;
    // Speed 3 makes the fade last about a third of a second. Switching off fades to the dark hold
    // colour, which is the main slot's normal one.
    StartSequence(TransitionToColor(3, on ? colors->colorHighlight : colors->colorHoldDark, false));
}

void HoldColorAccesser::Warning() {
    if (holdType == CodeNumber(HoldCode::BareWall)) return;
    const HoldColor* colors = colorHolder ? colorHolder->GetHoldColor(holdColor) : nullptr;
    if (!colors) return;
    StartSequence(TransitionToColor(4, colors->colorWarning, true));
}

engine::Co HoldColorAccesser::TransitionToColor(float speed, engine::Color color, bool pingPong) {
    if (!mr) co_return;
    // The start is whatever the slot shows when the fade begins, not the hold's stored colour.
    const engine::Color start = mr->MaterialColor(materialIndex_main);
    for (float t = 0; t < 1; t += engine::Runtime::Current().time().deltaTime * speed) {
        mr->SetMaterialColor(materialIndex_main, engine::Color::Lerp(start, color, t));
        co_await engine::NextFrame();
    }
    if (!pingPong) co_return;
    for (float t = 0; t < 1; t += engine::Runtime::Current().time().deltaTime * speed) {
        mr->SetMaterialColor(materialIndex_main, engine::Color::Lerp(color, start, t));
        co_await engine::NextFrame();
    }
    // The loop stops before drawing t = 1. At speed 4 with 0.1 second frames it draws 0, 0.4 and
    // 0.8, so this line restores the exact start colour.
    mr->SetMaterialColor(materialIndex_main, start);
}

} // namespace topout
