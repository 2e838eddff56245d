/*
 * Hides the caption, then tweens it to full opacity in unscaled time; without a text nothing is
 * done.
 */
#include "game/menus/overlay/TextFadeIn.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/menus/overlay/TextBlink.h"

namespace topout {

void TextFadeIn::Start() {
    engine::Text* text = FirstText(*this);
    if (!text) return;
    text->color.a = 0;
    engine::TweenTextAlpha(*text, 1, tweenTime, engine::Ease::OutQuad).Delay(kDelay).Unscaled();
}

} // namespace topout
