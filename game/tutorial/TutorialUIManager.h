#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiGraphic.h"

#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
} // namespace engine

namespace topout {

// A hint animation played by state name, drawn in its rectangle: "MoveHands" and "MoveFeet" a
// finger swiping up (on a desktop a key being pressed), "LoopCharge" a finger resting on the
// left half, "Trigger" the resting finger while another swipes on the right.
class TutorialHint : public engine::UiGraphic {
public:
    std::string state; // empty: stopped
    float phase = 0;   // seconds into the loop
    void Play(const std::string& name) {
        state = name;
        phase = 0;
    }
    void Stop() { state.clear(); }

protected:
    void Update() override;
    void DrawUi(engine::UiPaint& paint) override;
};

// The picture an image of the prompts shows ("swipeLeft", "jumpCharge", ...), beside the image.
class TutorialPicture : public engine::Component {
public:
    std::string picture;
};

// The display side of the lessons: the gesture hints and the pictures on the left, right and
// centre, all hidden when the climb ends or the climbing page gives way to another.
class TutorialUIManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> moveUIanimator, jumpUIanimator; // each carries a TutorialHint
    engine::Ref<engine::Image> centralImage, leftImage, rightImage; // each carries a TutorialPicture

    // tutorialType "move" or "jump"; another type shows nothing.
    void PlayUIAnimation(const std::string& tutorialType, const std::string& clip);
    void LoadImagePrompt(const std::string& prompt);
    void StopAnimating();
    void HideUI(const std::string& message);
    void HandSectionSelection(const std::string& section);

    engine::Co FadeImage(engine::Ref<engine::Image> img, std::string newPicture, float speed);
    engine::Co FadeImageToAlpha(engine::Ref<engine::Image> img, float alpha, float speed);
    engine::Co FadeCanvasGroupToAlpha(engine::Ref<engine::CanvasGroup> canvas, float alpha, float speed);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace topout
