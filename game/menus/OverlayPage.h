#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/focus/UiPage.h"

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

namespace topout {

// A page opened over another page of the overlay (the assists over the settings, the keys over
// the assists): the page under it fades out and takes no presses until this one is left, and
// then is shown again as a page is, so it shows what changed here.
class OverlayPage : public engine::UiPage {
public:
    static constexpr float kFadeTime = 0.3f;

    // `button` opens this page over the page whose canvas group is `opener`.
    void OpenedBy(engine::Button& button, engine::CanvasGroup* opener);
    void Open(engine::CanvasGroup* opener);
    void Shown() override;
    void Left() override;
    bool isOpen() const;

protected:
    // The page's controls show the stored settings; called each time it is shown.
    virtual void Refresh() {}

private:
    engine::Ref<engine::CanvasGroup> openedFrom;
};

// Fades a page's canvas group to `alpha`; only a page on its way in takes presses.
void FadePage(engine::CanvasGroup& group, float alpha, bool usable);

} // namespace topout
