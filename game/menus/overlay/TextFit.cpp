/*
 * Makes text fit the width of its own rect, by shrinking the font, by breaking lines between
 * words, or by just reporting whether it fits. Each function measures with the renderer's fonts
 * and compares the result with the rect's width. Without a renderer or a positive width nothing
 * can be measured: the size stays at its maximum, the message stays unwrapped, and FitsWidth
 * answers true.
 */
#include "game/menus/overlay/TextFit.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <sstream>

namespace topout {

namespace {

engine::TextRenderer* Fonts(const engine::Text& text) {
    engine::Renderer* renderer = text.gameObject().runtime().renderer();
    return renderer ? &renderer->text() : nullptr;
}

float BoxWidth(const engine::Text& text) {
    const auto* rect = text.gameObject().GetComponent<engine::RectTransform>();
    return rect ? rect->sizeDelta.x : 0;
}

// The size the text is drawn at, in reference pixels: a handheld draws no text below its
// smallest size.
float DrawnSize(const engine::Text& text) {
    const auto* rect = text.gameObject().GetComponent<engine::RectTransform>();
    const float scale = rect ? rect->ScaleFactor(text.gameObject().runtime().input.screenSize) : 0;
    // TextPixels gives screen pixels, and dividing by the scale turns them back into reference
    // ones: 14 pixels at scale 0.5 count as 28.
    return scale > 0 ? engine::TextPixels(text.gameObject(), text.fontSize, scale) / scale : text.fontSize;
}

} // namespace

void FitTextToWidth(engine::Text& text, float maxSize, float minSize) {
    // Starting from the maximum each time lets a text shrunk earlier grow back when its content
    // gets shorter.
    text.fontSize = maxSize;
    engine::TextRenderer* fonts = Fonts(text);
    const float width = BoxWidth(text);
    if (!fonts || width <= 0) return;
    const float measured = fonts->MeasureText(text.text, maxSize, text.bold).x;
    // Width is taken as proportional to size: 500 measured at size 50 in a box of 400 gives 40.
    // With a minSize of 45 the floor wins, and the text still runs over.
    if (measured > width) text.fontSize = std::max(minSize, maxSize * width / measured);
}

bool FitsWidth(const engine::Text& text) {
    engine::TextRenderer* fonts = Fonts(text);
    const float width = BoxWidth(text);
    // A drawn size rounds to whole pixels: a few percent over is no overflow.
    constexpr float kRounding = 1.05f;
    return !fonts || width <= 0 || fonts->MeasureText(text.text, DrawnSize(text), text.bold).x <= width * kRounding;
}

// Fills each line with as many words as fit, measured at the drawn size. Splitting on whitespace
// means line breaks and repeated spaces in the message are not kept.
void WrapTextToWidth(engine::Text& text, const std::string& message) {
    text.text = message;
    engine::TextRenderer* fonts = Fonts(text);
    const float width = BoxWidth(text);
    if (!fonts || width <= 0) return;
    const float size = DrawnSize(text);
    std::istringstream words(message);
    std::string wrapped, line;
    for (std::string word; words >> word;) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // In a box of 800, a line that would reach 850 with the next word is closed before it. An
        // empty line takes its word unmeasured, so a word wider than the box stands alone,
        // unbroken, with no blank line ahead of it.
        if (!line.empty() && fonts->MeasureText(longer, size, text.bold).x > width) {
            wrapped += line + "\n";
            line = word;
        } else {
            line = longer;
        }
    }
    // The loop stores a line only when another word overflows it, so the last one is added here.
    text.text = wrapped + line;
}

} // namespace topout
