/*
 * Turns finger swipes into moves and a resting finger into a jump charge. Each Read first notes
 * which fingers went down off the interface while commands were taken, then looks for a resting
 * finger, then follows the start and end points and presses a move when a finger lifts. A lone
 * finger's swipe asks for a reach, a second finger's swipe beside the first for a jump. The points
 * and the finger list last between frames, so a skipped frame could lose the start of a swipe.
 */
#include "game/input/TouchController.h"

#include "engine/core/Log.h"
#include "engine/core/VectorText.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiRaycast.h"
#include "game/climbing/MoveData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace topout {

namespace Log = engine::Log;
using engine::ToText;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {

// The unsigned angle between two directions, in degrees.
double AngleBetween(Vector3 a, Vector3 b) {
    const double denominator = std::sqrt(static_cast<double>(a.SqrMagnitude()) * b.SqrMagnitude());
    // A vector without length has no angle, and dividing by zero would give no usable cosine.
    if (denominator < 1e-15) return 0;
    // Rounding can carry the cosine slightly past 1 or -1, where acos gives NaN.
    const double cosine = std::clamp(static_cast<double>(Dot(a, b)) / denominator, -1.0, 1.0);
    return std::acos(cosine) * 180.0 / 3.14159265358979323846;
}

// For other movement types the lift does not choose a body part, and bodyPart keeps its last
// value.
bool TracksBodyPart(int movementType) { return movementType == 0 || movementType == 2; }

} // namespace

bool TouchController::TouchIsLive() {
    engine::Runtime& rt = engine::Runtime::Current();
    return rt.input.deviceKind == engine::DeviceKind::Handheld &&
           rt.settings().GetString("VirtualButtons") != "True";
}

// Has to run even while commands are refused: a finger that goes down then is left off the list,
// so its lift makes no move even if commands are taken again by that time.
void TouchController::NoteFingers(bool reading) {
    const auto& touches = engine::Runtime::Current().input.touches();
    std::erase_if(freeFingers, [&touches](int id) {
        return std::none_of(touches.begin(), touches.end(), [id](const engine::Touch& t) { return t.fingerId == id; });
    });
    for (const engine::Touch& touch : touches) {
        if (touch.phase != TouchPhase::Began) continue;
        // A new touch may carry an id used before, so the old entry goes before the new finger is
        // judged.
        std::erase(freeFingers, touch.fingerId);
        if (reading && !IsPointerOverUIObject(touch.position)) freeFingers.push_back(touch.fingerId);
    }
}

bool TouchController::WentDownFree(int fingerId) const {
    return std::find(freeFingers.begin(), freeFingers.end(), fingerId) != freeFingers.end();
}

void TouchController::Read(Steering& reader) {
    steering = &reader;
    if (!TouchIsLive()) {
        freeFingers.clear();
        return;
    }
    NoteFingers(reader.Reading());
    if (!reader.Reading()) return;

    // A finger resting on the wall holds a jump: it charges until the finger moves or lifts.
    const auto& touches = engine::Runtime::Current().input.touches();
    // The same limit divides resting from swiping in GetSwipeDirection. If the screen were 1000
    // pixels wide and the ratio 10, travel up to 100 pixels would rest and anything longer would
    // be a swipe.
    const float maxTravel = engine::Runtime::Current().input.screenSize.x / kMinSwipeRatio;
    const bool rests = restingFinger.Rests(touches, maxTravel) && WentDownFree(touches.front().fingerId) &&
                       !IsPointerOverUIObject(touches.front().position);
    // The charge is dropped once, on the frame the rest ends. Dropping it in every frame without a
    // resting finger would also wipe a charge that another device is building.
    if (rests) reader.ChargeJump();
    else if (charging) reader.DropJump();
    charging = rests;

    if (IsPressing()) UpdateTouchPos();
    if (StopsPressing()) {
        UpdateTouchPos();
        swipeDirection = ConvertDirectionTo90(GetSwipeDirection());
        // A tap or a travel too short for a swipe ends here and presses nothing.
        if (swipeDirection == Vector3::Zero()) return;
        reader.Press(MoveAction(bodyPart, swipeDirection), timerTime, this);
    }
}

void TouchController::Delivered(const MoveData& moveData) {
    if (moveData.jumpSize != 2) return;
    // The first finger is still down: when it lifts, its swipe counts from where it rested,
    // not from where the jumping finger began.
    Log::Info("consuming touch: " + ToText(touchStartStationary));
    touchStartPos = touchStartStationary;
}

// While any finger rests on an interface element, no finger is tracked at all.
bool TouchController::IsPressing() const {
    const auto& touches = engine::Runtime::Current().input.touches();
    if (touches.empty()) return false;
    for (const engine::Touch& touch : touches)
        if (IsPointerOverUIObject(touch.position)) return false;
    return true;
}

bool TouchController::StopsPressing() {
    const auto& touches = engine::Runtime::Current().input.touches();
    if (!IsPressing()) return false;
    // The first finger is judged before the second: when it lifts, this frame's answer is settled
    // and the second finger is not looked at, even if it lifts too.
    const int movementType = steering && steering->moveData ? steering->moveData->movementType : 0;
    // Only a finger that went down free makes a swipe.
    if (touches[0].phase == TouchPhase::Ended) {
        if (!WentDownFree(touches[0].fingerId)) return false;
        if (TracksBodyPart(movementType)) UpdateBodyPart(touchStartPos.XY());
        return true;
    }
    if (touches.size() < 2) return false;
    if (touches[1].phase == TouchPhase::Ended) {
        if (!WentDownFree(touches[1].fingerId)) return false;
        if (TracksBodyPart(movementType)) {
            Log::Info("second touch ending");
            UpdateBodyPart(touchStartPos.XY());
        }
        return true;
    }
    return false;
}

void TouchController::UpdateTouchPos() {
    // While a command waits, the jump size is left alone here as well as the points, so a new lift
    // does not change what was asked for.
    const bool holding = steering && steering->Holding();
    Log::Info(ToText(holding ? steering->directionCache : Vector3::Zero()));
    const auto& touches = engine::Runtime::Current().input.touches();
    // A held command freezes the finger positions.
    if (holding || touches.empty()) return;

    const engine::Touch& first = touches[0];
    // With two fingers down the second one draws the swipe; the first only supplies its resting
    // place.
    if (touches.size() >= 2) {
        const engine::Touch& second = touches[1];
        switch (second.phase) {
        case TouchPhase::Ended:
            touchEndPos = Vector3(second.position);
            if (steering) steering->MarkJump(2);
            // Kept for Delivered, which makes it the first finger's new starting point once the
            // jump has gone out.
            touchStartStationary = Vector3(first.position);
            Log::Info("passing touch: " + ToText(touchStartStationary));
            return;
        case TouchPhase::Began:
            touchStartPos = Vector3(second.position);
            touchEndPos = Vector3(second.position);
            return;
        case TouchPhase::Moved:
            touchEndPos = Vector3(second.position);
            return;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled:
            return;
        }
        return;
    }

    Log::Info("Analysing single touch");
    switch (first.phase) {
    case TouchPhase::Ended:
        touchEndPos = Vector3(first.position);
        // Takes back a jump size left over from an earlier two-finger swipe.
        if (steering) steering->MarkJump(1);
        return;
    case TouchPhase::Began:
        touchStartPos = Vector3(first.position);
        touchEndPos = Vector3(first.position);
        return;
    case TouchPhase::Moved:
        touchEndPos = Vector3(first.position);
        return;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled:
        return;
    }
}

Vector3 TouchController::GetSwipeDirection() const {
    const int screenWidth = static_cast<int>(engine::Runtime::Current().input.screenSize.x);
    const Vector3 travel = touchEndPos - touchStartPos;
    // A zero-length swipe has an infinite ratio, so no direction.
    const float distance = travel.Magnitude();
    const float ratio =
        distance > 0 ? static_cast<float>(screenWidth) / distance : std::numeric_limits<float>::infinity();
    Log::Info("swipe dist " + ToText(ratio));
    // The ratio shrinks as the swipe grows, so a long swipe is below the limit; one exactly at it
    // gives no direction.
    if (ratio < kMinSwipeRatio) {
        Vector3 direction = travel.Normalized();
        direction.z = 0;
        return direction;
    }
    return Vector3::Zero();
}

// Ties go to the earlier of left, up, right, down, so exact diagonals are settled the same way
// every time: up-left and down-left go left, up-right goes up, down-right goes right.
Vector3 TouchController::ConvertDirectionTo90(Vector3 inputDir) {
    if (inputDir == Vector3::Zero()) return Vector3::Zero();
    static constexpr Vector3 kCandidates[] = {Vector3::Left(), Vector3::Up(), Vector3::Right(),
                                              Vector3::Down()};
    Vector3 result;
    double bestAngle = 180;
    for (const Vector3& candidate : kCandidates) {
        if (candidate == inputDir) {
            result = inputDir;
            break;
        }
        const double angle = AngleBetween(inputDir, candidate);
        // Only a strictly smaller angle replaces the best. For an exact up-right diagonal, left
        // gives 135 degrees, up 45 and right 45 again, so up stays.
        if (angle < bestAngle) {
            bestAngle = angle;
            result = candidate;
        }
    }
    Log::Info(ToText(inputDir) + " into " + ToText(result));
    return result;
}

void TouchController::UpdateBodyPart(Vector2 touchPos) {
    Log::Info("touchstart " + ToText(touchPos));
    // The left half of the screen means feet, the right half hands. The half is a whole number: a
    // width of 1081 gives 540, and a start at exactly 540 counts as hands.
    const int halfWidth = static_cast<int>(engine::Runtime::Current().input.screenSize.x) / 2;
    bodyPart = touchPos.x < static_cast<float>(halfWidth) ? MoveData::kFeet : MoveData::kHands;
}

bool TouchController::IsPointerOverUIObject(Vector2 pos) { return engine::IsPointerOverUI(pos); }

bool RestingFinger::Rests(const std::vector<engine::Touch>& touches, float maxTravel) {
    if (touches.empty()) {
        // Forgetting the finger makes the next one start its own measurement, even under the same
        // id.
        fingerId = -1;
        return false;
    }
    const engine::Touch& first = touches.front();
    // Measuring starts afresh when another finger comes to the front of the list or the same id
    // goes down again; otherwise travel would count from an old place.
    if (first.fingerId != fingerId || first.phase == engine::TouchPhase::Began) {
        fingerId = first.fingerId;
        start = first.position;
    }
    if (first.phase == engine::TouchPhase::Ended || first.phase == engine::TouchPhase::Canceled) return false;
    const engine::Vector2 travel = first.position - start;
    // Compares squares, which needs no root: a travel of 30 by 40 pixels is 2500, within a limit
    // of 50. Only the distance from the start counts, so a finger that strays and comes back rests
    // again.
    return travel.x * travel.x + travel.y * travel.y <= maxTravel * maxTravel;
}

} // namespace topout
