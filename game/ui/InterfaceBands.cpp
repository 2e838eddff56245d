#include "game/ui/InterfaceBands.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace topout {

namespace {

void Size(engine::GameObject* band, float pixels, engine::Vector2 screen) {
    if (!band) return;
    auto* rect = band->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const float scale = rect->ScaleFactor(screen);
    if (!(scale > 0)) return;
    rect->sizeDelta = {0, pixels / scale};
}

} // namespace

engine::UiBox InterfaceBands::View(engine::Vector2 screen) const {
    float from = 0, to = screen.y;
    const auto drawn = [&](const engine::GameObject* band) -> const engine::RectTransform* {
        return band && band->activeInHierarchy() ? band->GetComponent<engine::RectTransform>() : nullptr;
    };
    if (const engine::RectTransform* rect = drawn(top.Get())) from = rect->ScreenRect(screen).max().y;
    if (const engine::RectTransform* rect = drawn(bottom.Get())) to = rect->ScreenRect(screen).min.y;
    return {{0, from}, {screen.x, std::max(0.0f, to - from)}};
}

void InterfaceBands::LateUpdate() {
    if (!insets) return;
    const engine::Vector2 screen = engine::Runtime::Current().input.screenSize;
    const engine::Vector2 taken = insets();
    Size(top.Get(), taken.x, screen);
    Size(bottom.Get(), taken.y, screen);
}

} // namespace topout
