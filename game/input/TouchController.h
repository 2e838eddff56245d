#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/input/Steering.h"

#include <vector>

namespace engine {
struct Touch;
}

namespace topout {

// The first finger on the screen resting near where it went down: the finger that holds a jump
// while another one swipes.
class RestingFinger {
public:
    // Whether the first of `touches` rests: it has travelled no more than `maxTravel` pixels.
    bool Rests(const std::vector<engine::Touch>& touches, float maxTravel);

private:
    int fingerId = -1;
    engine::Vector2 start;
};

// Swipes on a handheld screen become move actions: the swipe runs from where the finger went
// down to where it came up, its direction snaps to left, up, right or down, and the half of the
// screen it began on picks the body part (left: feet, right: hands). A swipe by a second finger
// while the first one rests is a jump request. A finger that went down on a control (a button,
// the pause page's resume) or while the steering took no commands is never a swipe.
class TouchController : public engine::Component, public SteeringDevice {
public:
    // A swipe must be longer than this fraction of the screen width to count.
    static constexpr float kMinSwipeRatio = 50;

    engine::Vector3 swipeDirection;
    engine::Vector3 touchStartPos;
    engine::Vector3 touchEndPos;
    int bodyPart = 0;
    engine::Vector3 touchStartStationary;
    float timerTime = 0.3f;

    void Read(Steering& steering) override;
    void Delivered(const MoveData& moveData) override;

    bool IsPressing() const;
    bool StopsPressing();
    void UpdateTouchPos();
    engine::Vector3 GetSwipeDirection() const;
    static engine::Vector3 ConvertDirectionTo90(engine::Vector3 inputDir);
    void UpdateBodyPart(engine::Vector2 touchPos);
    static bool IsPointerOverUIObject(engine::Vector2 pos);

private:
    // Handheld, and the on-screen buttons are not switched on.
    static bool TouchIsLive();
    // Notes which fingers went down free: off every control, while commands were taken.
    void NoteFingers(bool reading);
    bool WentDownFree(int fingerId) const;

    Steering* steering = nullptr; // the steering being read (set by Read)
    RestingFinger restingFinger;
    bool charging = false;
    std::vector<int> freeFingers;
};

} // namespace topout
