/*
 * Opens one page over another and brings the lower one back on leaving. Open fades the opener out,
 * remembers it in openedFrom and calls Shown; Left fades this page out and shows the opener again.
 * Both go through FadePage, which switches presses at once while the alpha follows.
 */
#include "game/menus/OverlayPage.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Assist.h"

namespace topout {

void FadePage(engine::CanvasGroup& group, float alpha, bool usable) {
    // An older fade still running would pull the alpha towards its own target.
    engine::KillTweens(group);
    group.interactable = group.blocksRaycasts = usable;
    // Reduced motion: a cut from one page to the next.
    if (assist::ReducedMotion()) {
        group.alpha = alpha;
        return;
    }
    engine::TweenAlpha(group, alpha, OverlayPage::kFadeTime, engine::Ease::OutCubic).Unscaled();
}

void OverlayPage::OpenedBy(engine::Button& button, engine::CanvasGroup* opener) {
    engine::Ref<OverlayPage> self = refAs<OverlayPage>();
    engine::Ref<engine::CanvasGroup> from =
        opener ? opener->refAs<engine::CanvasGroup>() : engine::Ref<engine::CanvasGroup>();
    // Both references are resolved at the press, so a page that is gone by then is skipped.
    button.onClick.push_back([self, from] {
        if (OverlayPage* page = self.Get()) page->Open(from.Get());
    });
}

void OverlayPage::Open(engine::CanvasGroup* opener) {
    if (opener) FadePage(*opener, 0, false);
    openedFrom = opener ? opener->refAs<engine::CanvasGroup>() : engine::Ref<engine::CanvasGroup>();
    Shown();
}

void OverlayPage::Shown() {
    Refresh();
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) FadePage(*group, 1, true);
}

void OverlayPage::Left() {
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) FadePage(*group, 0, false);
    if (engine::CanvasGroup* opener = openedFrom.Get()) {
        if (auto* page = opener->gameObject().GetComponent<engine::UiPage>())
            page->Shown();
        else
            FadePage(*opener, 1, true);
    }
    // Forgotten, so a second Left cannot show the opener again.
    openedFrom = {};
}

// Follows the presses, not the alpha: already false while the page fades out.
bool OverlayPage::isOpen() const {
    const auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    return group && group->interactable;
}

} // namespace topout
