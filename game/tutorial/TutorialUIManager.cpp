#include "game/tutorial/TutorialUIManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiStyle.h"
#include "game/menus/UIManager.h"
#include "game/core/EventManager.h"

#include <algorithm>
#include <cmath>

namespace topout {

namespace {

void SetPicture(engine::Image* img, const std::string& picture) {
    if (!img) return;
    if (auto* shown = img->gameObject().GetComponent<TutorialPicture>()) shown->picture = picture;
}

constexpr float kLoop = 1.4f; // seconds of one swipe
const engine::Color kFinger{1, 1, 1, 0.95f};
const engine::Color kTrail{1, 1, 1, 0.45f};
const engine::Color kRest{1, 0.85f, 0.3f, 0.95f};

// A fingertip travelling from the bottom of `box` to its top over the loop, with its trail.
void DrawSwipe(engine::ShapeBuilder& shapes, const engine::UiBox& box, float t, float alpha) {
    const float r = box.size.x * 0.13f;
    const engine::Vector2 from{box.center().x, box.max().y - r}, to{box.center().x, box.min.y + r};
    const float k = std::min(t / (kLoop * 0.7f), 1.0f);
    const engine::Vector2 at = from + (to - from) * k;
    const float fade = alpha * (1 - std::max(0.0f, t / kLoop - 0.7f) / 0.3f);
    shapes.Line(from, at, r * 0.6f, engine::ui_style::WithAlpha(kTrail, fade));
    shapes.Circle(at, r, engine::ui_style::WithAlpha(kFinger, fade));
    const engine::Vector2 head[] = {to + engine::Vector2{-r, r * 0.6f}, to + engine::Vector2{0, -r * 0.6f},
                                    to + engine::Vector2{r, r * 0.6f}};
    shapes.ConvexPolygon(head, engine::ui_style::WithAlpha(kTrail, fade));
}

// A key cap pressed down and released once a loop, an arrow on it.
void DrawKey(engine::ShapeBuilder& shapes, const engine::UiBox& box, float t, float alpha) {
    const float side = box.size.x * 0.6f;
    const float press = t < kLoop * 0.3f ? side * 0.08f : 0;
    const engine::Vector2 min = box.center() - engine::Vector2{side, side} * 0.5f + engine::Vector2{0, press};
    shapes.RoundedRect(min + engine::Vector2{0, side * 0.1f}, {side, side}, side * 0.18f,
                       engine::ui_style::WithAlpha({0.1f, 0.12f, 0.16f, 0.6f}, alpha));
    shapes.RoundedRect(min, {side, side}, side * 0.18f, engine::ui_style::WithAlpha(kFinger, alpha));
    const engine::Vector2 c = min + engine::Vector2{side, side} * 0.5f;
    const engine::Vector2 head[] = {c + engine::Vector2{-side * 0.25f, side * 0.12f},
                                    c + engine::Vector2{0, -side * 0.22f},
                                    c + engine::Vector2{side * 0.25f, side * 0.12f}};
    shapes.ConvexPolygon(head, engine::ui_style::WithAlpha({0.15f, 0.2f, 0.3f, 1}, alpha));
}

} // namespace

void TutorialHint::Update() {
    phase = std::fmod(phase + engine::Runtime::Current().time().unscaledDeltaTime, kLoop);
}

void TutorialHint::DrawUi(engine::UiPaint& paint) {
    if (state.empty() || paint.alpha <= 0 || paint.box.Empty()) return;
    engine::ShapeBuilder& shapes = paint.context.shapes;
    const bool desktop = engine::Runtime::Current().input.deviceKind == engine::DeviceKind::Desktop;
    if (state == "MoveHands" || state == "MoveFeet") {
        if (desktop)
            DrawKey(shapes, paint.box, phase, paint.alpha);
        else
            DrawSwipe(shapes, paint.box, phase, paint.alpha);
        return;
    }
    // The jump: a finger resting on the left, pulsing, and for "Trigger" the swipe on the right.
    const float r = paint.box.size.x * 0.13f;
    const engine::Vector2 rest = paint.box.center() - engine::Vector2{paint.box.size.x * 0.6f, 0};
    shapes.Circle(rest, r, engine::ui_style::WithAlpha(kRest, paint.alpha));
    shapes.Ring(rest, r * (1.3f + 0.5f * phase / kLoop), r * 0.15f,
                engine::ui_style::WithAlpha(kRest, paint.alpha * (1 - phase / kLoop)));
    if (state == "Trigger") {
        engine::UiBox right = paint.box;
        right.min.x += paint.box.size.x * 0.6f;
        if (desktop)
            DrawKey(shapes, right, phase, paint.alpha);
        else
            DrawSwipe(shapes, right, phase, paint.alpha);
    }
}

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

// Another page over the climb (the pause) hides the lesson; the climb's page coming back
// brings it back.
void TutorialUIManager::HandSectionSelection(const std::string& section) {
    if (section != "GAME") {
        HideUI(section);
        return;
    }
    if (!gameObject().activeInHierarchy()) return;
    if (auto* group = gameObject().GetComponentInChildren<engine::CanvasGroup>())
        StartSequence(FadeCanvasGroupToAlpha(group->refAs<engine::CanvasGroup>(), 1, 2));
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

engine::Co TutorialUIManager::FadeCanvasGroupToAlpha(engine::Ref<engine::CanvasGroup> canvas, float alpha, float speed) {
    // Game time: the lesson's words hold still while the game is paused.
    return FadeCanvasGroup(canvas, alpha, speed, false);
}

} // namespace topout
