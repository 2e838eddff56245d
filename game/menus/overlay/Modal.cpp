/*
 * Dims the page beneath on MODAL_SHOW and clears it again on MODAL_HIDE. Build makes a stretched
 * backdrop that starts transparent and takes no presses, and Awake connects the two events to
 * their handlers. Both handlers go through Fade, which works on the canvas group of the
 * component's own object. Nothing here switches that object off: the group's alpha and flags alone
 * make it come and go.
 */
#include "game/menus/overlay/Modal.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "game/core/EventManager.h"
#include "game/menus/MenuKit.h"

namespace topout {

using namespace menu_kit;
using namespace menu_kit::result_look;

namespace {

void Fade(engine::GameObject& object, float alpha) {
    auto* group = object.GetComponent<engine::CanvasGroup>();
    if (!group) return;
    engine::TweenAlpha(*group, alpha, Modal::kFadeTime).Unscaled();
    // The flags change at once, not when the tween ends: presses are blocked from the start of a
    // fade in and pass through during the whole fade out.
    group->interactable = group->blocksRaycasts = alpha > 0;
}

} // namespace

void Modal::Awake() {
    EventManager::Subscribe(EventManager::MODAL_SHOW, this, &Modal::Show);
    EventManager::Subscribe(EventManager::MODAL_HIDE, this, &Modal::Hide);
}

void Modal::Show(const std::string& context) {
    engine::Log::Info("show modal " + context);
    Fade(gameObject(), 1);
}

void Modal::Hide(const std::string&) { Fade(gameObject(), 0); }

void Modal::SetContent(engine::GameObject*) {}

void Modal::Build(engine::Runtime& rt, engine::GameObject& overlay) {
    engine::GameObject& modal = Child(rt, &overlay, "Modal");
    modal.AddComponent<engine::RectTransform>().Stretch();
    modal.AddComponent<engine::Image>().color = kDim;
    // While it shows, a press beside the card over it lands on the backdrop, not on what it dims.
    modal.AddComponent<engine::UiRect>();
    auto& group = modal.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.interactable = group.blocksRaycasts = false;
    modal.AddComponent<Modal>();
}

} // namespace topout
