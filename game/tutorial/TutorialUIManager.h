#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiGraphic.h"
#include "game/input/KeyBindings.h"

#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
} // namespace engine

namespace topout {

// A hint animation played by state name, drawn in its rectangle in the player's controls:
// "MoveHands" and "MoveFeet" a finger swiping (on a desktop the hands' or the feet's keys),
// "LoopCharge" a finger resting on the left half (the Space bar held), "Trigger" the resting
// finger while another swipes on the right (Space held and the up arrow).
class TutorialHint : public engine::UiGraphic {
public:
    std::string state; // empty: stopped
    float phase = 0;   // seconds into the loop
    void Play(const std::string& name) {
        state = name;
        phase = 0;
    }
    void Stop() { state.clear(); }
    float wordsPixels = 0; // the smallest words it drew last, in screen pixels; 0 for none

protected:
    void Start() override;
    void Update() override;
    void DrawUi(engine::UiPaint& paint) override;

private:
    KeyBindings keys; // the keys drawn on a desktop, as the player bound them
};

// The picture a prompt image shows ("swipeLeft", "jumpCharge", ...), drawn in the player's
// controls on a child of the image, at the image's alpha.
class TutorialPicture : public engine::UiGraphic {
public:
    std::string picture;
    float phase = 0;
    float wordsPixels = 0; // the smallest words it drew last, in screen pixels; 0 for none

protected:
    void Start() override;
    void Update() override;
    void DrawUi(engine::UiPaint& paint) override;

private:
    KeyBindings keys;
};

// The display side of the lessons: the gesture hints and the pictures on the left, right and
// centre, all hidden when the climb ends or the climbing page gives way to another.
class TutorialUIManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> moveUIanimator, jumpUIanimator; // each carries a TutorialHint
    engine::Ref<engine::Image> centralImage, leftImage, rightImage; // a TutorialPicture below each
    // The side indicators: a strip along the left (feet) and the right (hands) edge.
    engine::Ref<engine::Image> indicatorLeft, indicatorRight;
    float indicatorFlashSpeed = 0.02f; // alpha step per frame

    // tutorialType "move" or "jump"; another type shows nothing.
    void PlayUIAnimation(const std::string& tutorialType, const std::string& clip);
    void LoadImagePrompt(const std::string& prompt);
    void StopAnimating();
    // Flashes the side that steers `bodyPart` (0 hands: right, else left) after 2 s.
    void FlashIndicator(int bodyPart);
    engine::Co FlashIndicator(engine::Ref<engine::Image> indicator, float speed);
    void HideUI(const std::string& message);
    void HandSectionSelection(const std::string& section);
    // Topped or left: the lesson stays hidden, whatever page comes next, until a climb starts.
    void OnClimbOver(const std::string& message);
    void OnClimbStart(const std::string& message);
    bool climbOver = false;

    engine::Co FadeImage(engine::Ref<engine::Image> img, std::string newPicture, float speed);
    engine::Co FadeImageToAlpha(engine::Ref<engine::Image> img, float alpha, float speed);
    engine::Co FadeCanvasGroupToAlpha(engine::Ref<engine::CanvasGroup> canvas, float alpha, float speed);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace topout
