/*
 * Shows a message box when POPUP_MESSAGE is triggered and takes it away when its button is
 * clicked. OnPopup wraps the message into the card and calls Shown, which starts the card's rise,
 * plays a sound and fades the panel in; the button leads to Left. The component sits on an outer
 * object, and only the panel below it is switched on and off, so the listener is not switched off
 * with what it shows.
 */
#include "game/menus/overlay/Popup.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "game/core/Assist.h"
#include "game/core/EventManager.h"
#include "game/menus/MenuKit.h"
#include "game/menus/overlay/TextFit.h"

namespace topout {

using namespace menu_kit;
using namespace menu_kit::result_look;

void Popup::Awake() {
    EventManager::Subscribe(EventManager::POPUP_MESSAGE, this, &Popup::OnPopup);
    // The button is hooked up only here: if closeBtn is still null when this runs, a later
    // assignment gets no click handler.
    if (closeBtn) closeBtn->onClick.push_back([this] { Left(); });
}

void Popup::OnPopup(const std::string& message) {
    // The text can be wrapped while the panel is still off, since the width comes from the text's
    // rect and not from anything drawn.
    if (messageTxt) WrapTextToWidth(*messageTxt, message);
    Shown();
}

void Popup::Shown() {
    Entrance();
    engine::Log::Info("show popup");
    EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::ClickAlt);
    if (!modal) return;
    // Build and Left both leave the panel inactive, so it has to be switched on here or the fade
    // would have nothing to show.
    modal->SetActive(true);
    if (auto* group = modal->GetComponent<engine::CanvasGroup>()) {
        engine::TweenAlpha(*group, 1, kFadeTime).Unscaled();
        group->blocksRaycasts = group->interactable = true;
    }
}

void Popup::Left() {
    if (!modal) return;
    if (auto* group = modal->GetComponent<engine::CanvasGroup>()) {
        engine::TweenAlpha(*group, 0, kFadeTime).Unscaled();
        group->blocksRaycasts = group->interactable = false;
    }
    // This hides the card in the same call, however much of the alpha tween above is left.
    modal->SetActive(false);
}

void Popup::Entrance() {
    auto* rect = card ? card->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // The resting place is read once, before the first rise moves the card. Read again during a
    // rise, say with the card still 40 off, it would make that displaced spot the new rest, and
    // the card would drift with each quick reopening.
    if (!restingKnown) {
        restingPosition = rect->anchoredPosition;
        restingKnown = true;
    }
    const engine::Vector2 rest = restingPosition;
    // An earlier rise may still be running and would go on writing the same position, so it is
    // stopped before either branch below sets one.
    engine::KillTweens(*rect);
    // Reduced motion: the card is simply there, without the rise and its overshoot.
    if (assist::ReducedMotion()) {
        rect->anchoredPosition = rest;
        return;
    }
    // The tweened value is an offset from rest, going from 90 to 0 in 0.4 s; OutBack carries it
    // slightly past 0 before it settles, which ends the card exactly at rest.
    engine::TweenFloat(*rect, kRise, 0, kRiseTime,
                       [rect, rest](float dy) { rect->anchoredPosition = rest + engine::Vector2{0, dy}; },
                       engine::Ease::OutBack)
        .Unscaled();
}


void Popup::Build(engine::Runtime& rt, engine::GameObject& overlay) {
    engine::GameObject& object = Child(rt, &overlay, "Popup");
    object.AddComponent<engine::RectTransform>().Stretch();
    auto& popup = object.AddComponent<Popup>();

    engine::GameObject& panel = Child(rt, &object, "PopupPanel");
    panel.AddComponent<engine::RectTransform>().Stretch();
    // The dim catches every press meant for the page underneath.
    panel.AddComponent<engine::Image>().color = kDim;
    panel.AddComponent<engine::UiRect>();
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.interactable = group.blocksRaycasts = false;
    panel.SetActive(false);
    popup.modal = &panel;

    engine::GameObject& card = MakePanel(rt, panel, "PopupCard", {0.5f, 0.5f}, {880, 620});
    // Solid, so it stands apart from the page under it.
    card.GetComponent<engine::Image>()->color = kPopupBack;
    card.GetComponent<engine::Image>()->dropShadow = true;
    popup.card = &card;
    MakeImage(rt, card, "PopupStar", engine::Image::Shape::Star, kStarGold, {0.5f, 0}, {130, 130}, {0, 44})
        .dropShadow = true;
    popup.messageTxt = &MakeText(rt, card, "messageTxt", "", kBody, {0.5f, 0}, {800, 240}, {0, 190});
    popup.messageTxt->bold = true;
    engine::Button& close = MakeButton(rt, card, "closeBtn", "OK", {0.5f, 1}, {420, kTouch + 10}, {0, -48});
    // The card has no other button, so this one answers both the cancel and the default action.
    close.cancelAction = close.defaultAction = true;
    MakePrimary(close);
    popup.closeBtn = &close;
}

} // namespace topout
