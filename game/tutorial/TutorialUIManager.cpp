/*
 * Shows the climbing lessons' gesture drawings and prompt pictures and fades them in and out with
 * the climb. The two graphics advance a looping phase in Update and turn it into a drawing in
 * DrawUi, with the keys as bound and the current controls. The manager chooses what they show by
 * setting a hint's state or a picture's name, and runs its fades as sequences over several frames.
 * Menu and climb events drive the canvas group, and climbOver, shared by their handlers, keeps a
 * finished climb's lesson hidden.
 */
#include "game/tutorial/TutorialUIManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiStyle.h"
#include "game/menus/UIManager.h"
#include "game/core/EventManager.h"
#include "game/tutorial/TutorialDrawings.h"

#include <algorithm>
#include <cmath>

namespace topout {

namespace {

namespace draw = tutorial_drawings;

void SetPicture(engine::Image* img, const std::string& picture) {
    if (!img) return;
    if (auto* shown = img->gameObject().GetComponentInChildren<TutorialPicture>()) shown->picture = picture;
}

// Unscaled time keeps the drawings looping while the game's time scale is zero. The remainder
// keeps phase below kLoopSeconds, so phase / kLoopSeconds runs from 0 up to, but not including, 1.
float Advance(float phase) {
    return std::fmod(phase + engine::Runtime::Current().time().unscaledDeltaTime, draw::kLoopSeconds);
}

} // namespace

void TutorialHint::Start() { keys = KeyBindings::FromSettings(engine::Runtime::Current().settings(), false); }

// The keys are read each frame, so a drawing shows them as bound the moment they move.
void TutorialHint::Update() {
    phase = Advance(phase);
    keys = KeyBindings::FromSettings(engine::Runtime::Current().settings(), false);
}

void TutorialHint::DrawUi(engine::UiPaint& paint) {
    // Cleared before the early return, so a hidden or stopped hint reports 0 and not the size from
    // an earlier draw.
    wordsPixels = 0;
    if (state.empty() || paint.alpha <= 0 || paint.box.Empty()) return;
    const float t = phase / draw::kLoopSeconds;
    const Controls controls = CurrentControls();
    // A soft dark ground keeps the drawing readable on the pale wall.
    paint.context.shapes.RoundedRect(paint.box.min, paint.box.size, 28 * paint.scale,
                                     {0.08f, 0.1f, 0.14f, 0.45f * paint.alpha});
    if (state == "MoveHands" || state == "MoveFeet") {
        const bool feet = state == "MoveFeet";
        if (controls == Controls::Keys)
            draw::KeyCross(paint, paint.box, feet, keys, t, paint.alpha);
        else if (controls == Controls::Buttons)
            draw::ButtonCross(paint, paint.box, feet, t, paint.alpha);
        else
            draw::Swipe(paint, paint.box, t, paint.alpha);
    }
    if (state == "LoopCharge") draw::Picture(paint, paint.box, "jumpCharge", controls, keys, t, paint.alpha);
    if (state == "Trigger") draw::Picture(paint, paint.box, "jumpTrigger", controls, keys, t, paint.alpha);
    wordsPixels = paint.smallestWords;
}

void TutorialPicture::Start() { keys = KeyBindings::FromSettings(engine::Runtime::Current().settings(), false); }

void TutorialPicture::Update() {
    phase = Advance(phase);
    keys = KeyBindings::FromSettings(engine::Runtime::Current().settings(), false);
}

void TutorialPicture::DrawUi(engine::UiPaint& paint) {
    // The drawing takes the alpha of the Image on its parent, so fading that image fades the
    // picture too; without one it counts as 1. Image alpha 0.5 under paint alpha 0.5 draws at
    // 0.25.
    const engine::Transform* parent = gameObject().transform().parent();
    const auto* image = parent ? parent->gameObject().GetComponent<engine::Image>() : nullptr;
    const float alpha = image ? image->color.a : 1;
    wordsPixels = 0;
    if (picture.empty() || alpha <= 0 || paint.alpha <= 0 || paint.box.Empty()) return;
    draw::Picture(paint, paint.box, picture, CurrentControls(), keys, phase / draw::kLoopSeconds, alpha * paint.alpha);
    wordsPixels = paint.smallestWords;
}

void TutorialUIManager::OnEnable() {
    EventManager::Subscribe(EventManager::MENU_TRANSITION_STARTED, this, &TutorialUIManager::HandSectionSelection);
    EventManager::Subscribe(EventManager::ROUTE_COMPLETE, this, &TutorialUIManager::OnClimbOver);
    EventManager::Subscribe(EventManager::ROUTE_ABORTED, this, &TutorialUIManager::OnClimbOver);
    EventManager::Subscribe(EventManager::START_CLIMB, this, &TutorialUIManager::OnClimbStart);
}

void TutorialUIManager::OnDisable() {
    EventManager::UnSubscribe(EventManager::MENU_TRANSITION_STARTED, this, &TutorialUIManager::HandSectionSelection);
    EventManager::UnSubscribe(EventManager::ROUTE_COMPLETE, this, &TutorialUIManager::OnClimbOver);
    EventManager::UnSubscribe(EventManager::ROUTE_ABORTED, this, &TutorialUIManager::OnClimbOver);
    EventManager::UnSubscribe(EventManager::START_CLIMB, this, &TutorialUIManager::OnClimbStart);
}

void TutorialUIManager::OnClimbOver(const std::string& message) {
    climbOver = true;
    HideUI(message);
}

void TutorialUIManager::OnClimbStart(const std::string&) { climbOver = false; }

// Another page over the climb (the pause) hides the lesson; the climb's page coming back
// brings it back.
void TutorialUIManager::HandSectionSelection(const std::string& section) {
    if (section != "GAME") {
        HideUI(section);
        return;
    }
    // A retry asks for the climb's page while the old climb's words are still set: they wait
    // for the new climb, under the curtain.
    if (climbOver || !gameObject().activeInHierarchy()) return;
    if (auto* group = gameObject().GetComponentInChildren<engine::CanvasGroup>())
        StartSequence(FadeCanvasGroupToAlpha(group->refAs<engine::CanvasGroup>(), 1, 2));
}

// Fades the group but leaves the hints their state and the pictures their names, so
// HandSectionSelection can bring the same lesson back by alpha alone.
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
                // One object serves both gestures, so each clip sets its own side: 440 for the
                // hands, -440 for the feet. Another clip leaves the hint where it was.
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

void TutorialUIManager::FlashIndicator(int bodyPart) {
    StartSequence(FlashIndicator(bodyPart != 0 ? indicatorLeft : indicatorRight, indicatorFlashSpeed));
}

// Raises the strip's alpha to about 0.4 and back to 0, one step per frame, so its length depends
// on the frame rate: a step of 0.02 takes about 40 frames, two thirds of a second at 60 frames per
// second.
engine::Co TutorialUIManager::FlashIndicator(engine::Ref<engine::Image> indicator, float speed) {
    // With a step of 0, t would never reach 0.4 and the first loop would not end.
    if (!indicator || speed <= 0) co_return;
    co_await engine::WaitForSeconds(2);
    float t = 0;
    while (t < 0.4f) {
        // The image can be destroyed while the sequence is suspended, so the reference is tested
        // again after each wait.
        if (!indicator) co_return;
        indicator->color.a = t;
        t += speed;
        co_await engine::NextFrame();
    }
    while (t > 0) {
        if (!indicator) co_return;
        indicator->color.a = t;
        t -= speed;
        co_await engine::NextFrame();
    }
    // The falling loop ends without writing its last t, so without this the strip would keep a
    // trace of alpha.
    if (indicator) indicator->color.a = 0;
}

// Turns a prompt name into fades on the three images; an unknown name changes nothing. Swaps and
// fades start as separate sequences, so both sides change together and the call returns before
// they finish.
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
        // The centre changes its picture at once, with no fade-out first, and then fades to full
        // alpha.
        SetPicture(centralImage.Get(), prompt == "jump"             ? "jumpTrigger"
                                       : prompt == "moveFeetButton" ? "swipeLeft"
                                                                    : "swipeRight");
        fadeTo(centralImage, 1, prompt == "jump" ? 2.0f : 1.0f);
    }
}

// Fades out, changes the picture while it is invisible, then hands the fade-in to a new sequence
// and ends. At speed 2 each fade takes about 0.5 s after its 0.1 s delay, so about 1.2 s in all.
// The name is taken by value because a caller's temporary is gone once the coroutine suspends.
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
    // A fade to 0 switches the object on as well, and the fade does not switch it off again: a
    // hidden prompt is an active image at alpha 0.
    img->gameObject().SetActive(true);
    float t = 0;
    // t grows by deltaTime * speed, so speed is the inverse of the duration and must be above 0.
    // From alpha 1 to 0 at speed 2, a quarter of a second gives t = 0.5 and alpha 0.5.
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
    return FadeCanvasGroup(canvas, alpha, speed);
}

} // namespace topout
