#include "game/menus/overlay/Popup.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/menus/overlay/TextFit.h"

namespace topout {

void Popup::Awake() {
    EventManager::Subscribe(EventManager::POPUP_MESSAGE, this, &Popup::OnPopup);
    if (closeBtn) closeBtn->onClick.push_back([this] { OnClose(); });
}

void Popup::OnPopup(const std::string& message) {
    Entrance();
    engine::Log::Info("show popup");
    EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::ClickAlt);
    if (messageTxt) WrapTextToWidth(*messageTxt, message);
    if (!modal) return;
    modal->SetActive(true);
    if (auto* group = modal->GetComponent<engine::CanvasGroup>()) {
        engine::TweenAlpha(*group, 1, kFadeTime).Unscaled();
        group->blocksRaycasts = group->interactable = true;
    }
}

void Popup::OnClose() {
    if (!modal) return;
    if (auto* group = modal->GetComponent<engine::CanvasGroup>()) {
        engine::TweenAlpha(*group, 0, kFadeTime).Unscaled();
        group->blocksRaycasts = group->interactable = false;
    }
    modal->SetActive(false);
}

void Popup::Entrance() {
    auto* rect = card ? card->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    if (!restingKnown) {
        restingPosition = rect->anchoredPosition;
        restingKnown = true;
    }
    const engine::Vector2 rest = restingPosition;
    engine::KillTweens(*rect);
    engine::TweenFloat(*rect, kRise, 0, kRiseTime,
                       [rect, rest](float dy) { rect->anchoredPosition = rest + engine::Vector2{0, dy}; },
                       engine::Ease::OutBack)
        .Unscaled();
}

} // namespace topout
