#include "game/menus/overlay/TextBlink.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace topout {

engine::Text* FirstText(engine::Component& on) { return on.gameObject().GetComponentInChildren<engine::Text>(); }

void TextBlink::Start() {
    engine::Text* text = FirstText(*this);
    if (!text) return;
    text->color.a = 0;
    FadeTo(*text, 1, kFirstDelay);
}

// Tweens rather than a timed sequence: the blink goes on while a page's root is switched off and
// on again.
void TextBlink::FadeTo(engine::Text& text, float alpha, float delay) {
    engine::Ref<engine::Component> self = ref();
    engine::TweenTextAlpha(text, alpha, kHalfPeriod, engine::Ease::InOutSine)
        .Delay(delay)
        .Unscaled()
        .OnComplete([this, self, &text, alpha] {
            if (self) FadeTo(text, alpha < 1 ? 1 : kLowAlpha, 0);
        });
}

} // namespace topout
