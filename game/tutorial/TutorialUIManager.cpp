#include "game/tutorial/TutorialUIManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventManager.h"

#include <algorithm>

namespace topout {

namespace {

void SetPicture(engine::Image* img, const std::string& picture) {
    if (!img) return;
    if (auto* shown = img->gameObject().GetComponent<TutorialPicture>()) shown->picture = picture;
}

} // namespace

void TutorialUIManager::OnEnable() {
    EventManager::Subscribe(EventManager::MENU_TRANSITION_STARTED, this, &TutorialUIManager::HandSectionSelection);
    EventManager::Subscribe(EventManager::ROUTE_COMPLETE, this, &TutorialUIManager::HideUI);
    EventManager::Subscribe(EventManager::ROUTE_ABORTED, this, &TutorialUIManager::HideUI);
}

void TutorialUIManager::OnDisable() {
    EventManager::UnSubscribe(EventManager::MENU_TRANSITION_STARTED, this, &TutorialUIManager::HandSectionSelection);
    EventManager::UnSubscribe(EventManager::ROUTE_COMPLETE, this, &TutorialUIManager::HideUI);
    EventManager::UnSubscribe(EventManager::ROUTE_ABORTED, this, &TutorialUIManager::HideUI);
}

void TutorialUIManager::HandSectionSelection(const std::string& section) {
    if (section != "GAME") HideUI(section);
}

void TutorialUIManager::HideUI(const std::string&) {
    if (!gameObject().activeInHierarchy()) return;
    auto* group = gameObject().GetComponentInChildren<engine::CanvasGroup>();
    if (group) StartSequence(FadeCanvasGroupToAlpha(group->refAs<engine::CanvasGroup>(), 0, 1));
}

void TutorialUIManager::PlayUIAnimation(const std::string& tutorialType, const std::string& clip) {
    engine::GameObject* object = nullptr;
    if (tutorialType == "move") {
        object = moveUIanimator.Get();
        if (object)
            if (auto* rect = object->GetComponent<engine::RectTransform>()) {
                if (clip == "MoveHands") rect->anchoredPosition.x = 440;
                if (clip == "MoveFeet") rect->anchoredPosition.x = -440;
            }
    } else if (tutorialType == "jump") {
        object = jumpUIanimator.Get();
    } else {
        engine::Log::Warning("tutorial hint: no hint of type '" + tutorialType + "'");
        return;
    }
    if (!object) return;
    object->SetActive(true);
    if (auto* hint = object->GetComponent<TutorialHint>()) hint->Play(clip);
}

void TutorialUIManager::StopAnimating() {
    for (engine::GameObject* object : {moveUIanimator.Get(), jumpUIanimator.Get()}) {
        if (!object) continue;
        if (auto* hint = object->GetComponent<TutorialHint>()) hint->Stop();
        object->SetActive(false);
    }
}

void TutorialUIManager::LoadImagePrompt(const std::string& prompt) {
    auto fadeTo = [this](const engine::Ref<engine::Image>& img, float alpha, float speed) {
        StartSequence(FadeImageToAlpha(img, alpha, speed));
    };
    auto swap = [this](const engine::Ref<engine::Image>& img, const char* picture, float speed) {
        StartSequence(FadeImage(img, picture, speed));
    };
    if (prompt == "swipeRight") {
        swap(rightImage, "swipeRight", 2);
        fadeTo(leftImage, 0, 3);
    } else if (prompt == "swipeLeft") {
        swap(leftImage, "swipeLeft", 2);
        fadeTo(rightImage, 0, 3);
    } else if (prompt == "reminders") {
        fadeTo(centralImage, 0, 1);
        fadeTo(leftImage, 1, 1);
        fadeTo(rightImage, 1, 1);
    } else if (prompt == "jumpCharge") {
        swap(leftImage, "jumpCondition", 2);
        swap(rightImage, "jumpCharge", 2);
    } else if (prompt == "jumpTrigger") {
        swap(rightImage, "jumpTrigger", 2);
        fadeTo(leftImage, 0, 1);
    } else if (prompt == "jump" || prompt == "moveFeetButton" || prompt == "moveHandsButton") {
        SetPicture(centralImage.Get(), prompt == "jump"             ? "jumpTrigger"
                                       : prompt == "moveFeetButton" ? "swipeLeft"
                                                                    : "swipeRight");
        fadeTo(centralImage, 1, prompt == "jump" ? 2.0f : 1.0f);
    }
}

engine::Co TutorialUIManager::FadeImage(engine::Ref<engine::Image> img, std::string newPicture, float speed) {
    engine::Log::Info("Fade out");
    co_await FadeImageToAlpha(img, 0, speed);
    SetPicture(img.Get(), newPicture);
    engine::Log::Info("Fade in");
    StartSequence(FadeImageToAlpha(img, 1, speed));
}

engine::Co TutorialUIManager::FadeImageToAlpha(engine::Ref<engine::Image> img, float alpha, float speed) {
    if (!img) co_return;
    const engine::Color start = img->color;
    engine::Color target = start;
    target.a = alpha;
    co_await engine::WaitForSeconds(0.1f);
    if (!img) co_return;
    img->gameObject().SetActive(true);
    float t = 0;
    while (t < 1) {
        if (!img) co_return;
        img->color.a = start.a + (target.a - start.a) * t;
        t += engine::Runtime::Current().time().deltaTime * speed;
        co_await engine::NextFrame();
    }
    if (img) img->color = target;
}

engine::Co TutorialUIManager::FadeCanvasGroupToAlpha(engine::Ref<engine::CanvasGroup> canvas, float alpha,
                                                     float speed) {
    if (!canvas) co_return;
    const float start = canvas->alpha;
    float t = 0;
    while (true) {
        if (!canvas) co_return;
        canvas->alpha = start + (alpha - start) * std::min(t, 1.0f);
        t += engine::Runtime::Current().time().deltaTime * speed;
        co_await engine::NextFrame();
        if (t >= 1) {
            if (canvas) canvas->alpha = alpha;
            co_return;
        }
    }
}

} // namespace topout
