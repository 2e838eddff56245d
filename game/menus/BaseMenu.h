#pragma once

#include "engine/ui/focus/UiPage.h"
#include "engine/sequence/Sequence.h"

#include <string>

namespace engine {
class CanvasGroup;
}

namespace topout {

// A page of the menus. Pages never call each other: whoever wants another page raises
// MENU_TRANSITION_STARTED with its menu name (and the page that leaves calls Left); 0.5 s later
// the UIManager raises MENU_TRANSITION_COMPLETE and the page of that name is shown. The page's
// canvas group is the one on its own object; the page is usable only while both of its flags
// are on.
class BaseMenu : public engine::UiPage {
public:
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kWidgetFadeTime = 0.3f;

    // Shows the page when the completed transition is to this page.
    virtual void OnTransitionComplete(const std::string& nextMenu);
    virtual std::string GetName() const = 0;

    // Fades in, usable at once.
    void Shown() override;
    // Fades out; unusable at once.
    void Left() override;

    // A widget inside the page: the fade, and the flags follow once it has ended (a widget being
    // hidden stays clickable for the fade, one being shown becomes clickable when it ends).
    void ShowCanvasGroup(engine::CanvasGroup& cg);
    void HideCanvasGroup(engine::CanvasGroup& cg);
    engine::Co SetCanvasInteractivity(engine::Ref<engine::CanvasGroup> cg, bool status);

    engine::CanvasGroup* canvasGroup() const;

protected:
    // Every enable subscribes, unless the page is subscribed already: the fade-in is the same
    // each time, so one registration does what several would.
    void OnEnable() override;

private:
    void HandleTransitionComplete(const std::string& nextMenu) { OnTransitionComplete(nextMenu); }
};

// Every way of starting a climb raises these four, in this order: the in-climb page's
// transition, the scene change (the cameras fade out, the shell schedules the intro), the vista
// and the chosen route.
void RaiseStartSequence(const std::string& routeID);

} // namespace topout
