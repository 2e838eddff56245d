/*
 * Decides whether one climbing command may be carried out and which body position follows, without
 * changing the grid or the body it is given. Judge works out the target cell, asks the grid for
 * its point and lock together, then runs its checks and returns at the first that fails. A step
 * and a jump share the early checks and then part: a jump needs jumps to be open but has no stance
 * test, while a step must end in an allowed stance. The star count that opens jumps is looked up
 * in the catalogue's area list, so changing the catalogue moves it.
 */
#include "game/climbing/rules/ClimbRules.h"

#include "game/climbing/grid/GridData.h"
#include "game/content/ContentRecords.h"
#include "game/content/HoldCode.h"
#include "game/core/AreaIds.h"

#include <algorithm>
#include <cmath>

namespace topout::climb_rules {

namespace {

// Feet minus hands at rest. InRest compares with it and a landed jump is built from it, so a jump
// ends in a stance from which the next one can start.
const engine::Vector3 kUnderHands{0, -1, 0};

// The area whose unlock opens the jumps.
const char* const kJumpArea = areas::kIslandSpikes;

// A null point has no code, so the hold tests at the end may be asked about an empty cell.
bool HasCode(const Point* p, HoldCode code) { return p && p->pointTypeID == CodeNumber(code); }

// The cell of the moving part; a body part the move record does not know stands nowhere.
engine::Vector3 PartCell(const Body& body, int bodyPart) {
    if (bodyPart == kHands) return body.hands;
    if (bodyPart == kFeet) return body.feet;
    return {};
}

// Builds the stance as it would be after the step, as feet minus hands, so the moving part decides
// on which side of the subtraction the target stands. With the hands at (2,5) and the feet at
// (2,4), moving the hands to (2,6) asks for stance (0,-2).
bool Reaches(const std::vector<engine::Vector2>* stances, const Body& body, int bodyPart,
             engine::Vector3 target) {
    if (!stances) return false;
    if (bodyPart == kHands) return StanceAllowed(*stances, {body.feet.x - target.x, body.feet.y - target.y});
    if (bodyPart == kFeet) return StanceAllowed(*stances, {target.x - body.hands.x, target.y - body.hands.y});
    return false;
}

Verdict Refused(Reason reason, bool jump, engine::Vector3 target) {
    Verdict verdict;
    verdict.reason = reason;
    verdict.jump = jump;
    verdict.target = target;
    return verdict;
}

} // namespace

const char* ReasonText(Reason reason) {
    switch (reason) {
    case Reason::Accepted:
        return "accepted";
    case Reason::Blocked:
        return "blocked";
    case Reason::NoHold:
        return "no hold";
    case Reason::NotClimbable:
        return "not climbable";
    case Reason::OutOfReach:
        return "out of reach";
    case Reason::Locked:
        return "locked from this side";
    case Reason::JumpsNotOpen:
        return "jumps not open";
    case Reason::Lesson:
        return "held back by the lesson";
    }
    // Reached only by a value outside the enum. With no default label, a compiler can warn when a
    // new reason has no text.
    return "?";
}

bool InRest(const Body& body) { return body.feet - body.hands == kUnderHands; }

bool IsJump(const Body& body, const Command& command) {
    return command.jumpSize >= 2 && command.bodyPart == kHands && InRest(body) &&
           !(command.direction == engine::Vector3::Down());
}

// With the hands at (2,5), direction (0,1) and size 3, a jump from rest aims at (2,8). Out of rest
// the same command is a step, its size is ignored and it aims at (2,6).
engine::Vector3 TargetOf(const Body& body, const Command& command) {
    if (IsJump(body, command)) return body.hands + command.direction * static_cast<float>(command.jumpSize);
    return PartCell(body, command.bodyPart) + command.direction;
}

namespace {

// The lock of a target cell against a move that comes from `from`: the side it arrives from is
// the direction from the target to `from`, which names a side only when it runs along one axis
// (a move of no length comes from no side).
bool LockLetsIn(engine::Vector4 lock, engine::Vector3 from, engine::Vector3 target) {
    // Points from the target back to the start: a step from (1,0) to (2,0) gives d.x = -1, an
    // arrival from the left, which lock.x decides.
    const engine::Vector3 d = from - target;
    constexpr float kNoLength = 1e-5f;
    const bool alongX = d.y == 0 && d.z == 0 && std::fabs(d.x) >= kNoLength;
    const bool alongY = d.x == 0 && d.z == 0 && std::fabs(d.y) >= kNoLength;
    // The components x, y, z and w close the left, upper, right and lower side, and only a value
    // of exactly 1 closes one. A diagonal arrival matches neither axis and passes all four tests.
    if (lock.x == 1 && alongX && d.x < 0) return false;
    if (lock.y == 1 && alongY && d.y > 0) return false;
    if (lock.z == 1 && alongX && d.x > 0) return false;
    if (lock.w == 1 && alongY && d.y < 0) return false;
    return true;
}

} // namespace

bool LockAllows(const GridData& grid, engine::Vector3 from, engine::Vector3 target) {
    return LockLetsIn(grid.GetLockAt(target), from, target);
}

// Compares floats exactly, so stances have to be differences of whole cells. An empty list allows
// no stance.
bool StanceAllowed(const std::vector<engine::Vector2>& stances, engine::Vector2 stance) {
    return std::any_of(stances.begin(), stances.end(),
                       [&](engine::Vector2 s) { return s.x == stance.x && s.y == stance.y; });
}

Verdict Judge(const GridData& grid, const Body& body, const Command& command, const Situation& situation) {
    const bool jump = IsJump(body, command);
    // Turned down before the target is worked out, so the verdict carries no jump and only a
    // default target.
    if (situation.blocked) return Refused(Reason::Blocked, false, {});
    const engine::Vector3 start = PartCell(body, command.bodyPart);
    const engine::Vector3 target = TargetOf(body, command);
    // Comes before the grid is asked, so the lesson is the reason given even where there is no
    // hold.
    if (command.bodyPart == situation.lessonHeld) return Refused(Reason::Lesson, jump, target);
    engine::Vector4 lock;
    const Point* point = grid.GetCellAt(target, lock);
    if (!point) return Refused(Reason::NoHold, jump, target);
    // A grid moved off the origin is asked relative to it.
    const bool climbable =
        grid.gridOrigin == engine::Vector3::Zero() ? point->isClimbable : grid.PointIsClimbable(target);
    if (jump) {
        if (!situation.jumpsOpen) return Refused(Reason::JumpsNotOpen, jump, target);
        if (!climbable) return Refused(Reason::NotClimbable, jump, target);
        // No reach test: the feet follow the hands.
        if (!LockLetsIn(lock, body.hands, target)) return Refused(Reason::Locked, jump, target);
    } else {
        // A step names the lock and the reach before a bare wall, a jump names the bare wall
        // before the lock. The order changes only the reason given, not whether the move is
        // refused.
        if (!LockLetsIn(lock, start, target)) return Refused(Reason::Locked, jump, target);
        if (!Reaches(situation.stances, body, command.bodyPart, target))
            return Refused(Reason::OutOfReach, jump, target);
        if (!climbable) return Refused(Reason::NotClimbable, jump, target);
    }

    Verdict verdict;
    verdict.reason = Reason::Accepted;
    verdict.jump = jump;
    verdict.target = target;
    Landing& landing = verdict.landing;
    // Both bodies start as copies, so the part that does not move keeps its cell.
    landing.before = landing.after = body;
    landing.target = target;
    landing.jump = jump;
    // A step asked for with size 2 or 3 is recorded as 1, the distance it really covers.
    landing.jumpSize = jump ? command.jumpSize : 1;
    if (jump) {
        landing.after.hands = target;
        landing.after.feet = target + kUnderHands;
        // Nobody sticks a jump onto a tiny hold.
        landing.fall = IsTiny(point) && !situation.practice;
    } else if (command.bodyPart == kHands) {
        landing.after.hands = target;
    } else if (command.bodyPart == kFeet) {
        landing.after.feet = target;
    }
    // True for a jump as well, so a jump can reach a top or a save. Feet arriving on such a hold
    // set neither flag.
    const bool hands = command.bodyPart == kHands;
    landing.top = hands && IsTop(point);
    landing.save = hands && IsSave(point);
    return verdict;
}

bool IsTop(const Point* point) { return HasCode(point, HoldCode::Top); }
bool IsSave(const Point* point) { return HasCode(point, HoldCode::Save) || HasCode(point, HoldCode::Start); }
bool IsTiny(const Point* point) { return HasCode(point, HoldCode::Tiny); }

int JumpStars(const Metadata& catalogue) {
    const auto area = std::find_if(catalogue.areas.begin(), catalogue.areas.end(),
                                   [](const AreaMetadata& a) { return a.sceneID == kJumpArea; });
    // Missing is -1 and not 0, because a threshold of 0 is a real one that opens jumps from the
    // start.
    return area != catalogue.areas.end() ? area->unlockPoints : -1;
}

bool JumpsOpen(const Metadata& catalogue, int stars) {
    const int needed = JumpStars(catalogue);
    // Without the first test, the -1 of a missing area would be met by a player with no stars.
    return needed >= 0 && stars >= needed;
}

// Puts the area's own unlock points in place of a player's stars: if jumps open at 14, an area
// unlocked at 20 has them and one unlocked at 10 does not.
bool AreaHasJumps(const Metadata& catalogue, const std::string& sceneID) {
    const auto area = std::find_if(catalogue.areas.begin(), catalogue.areas.end(),
                                   [&](const AreaMetadata& a) { return a.sceneID == sceneID; });
    // A player in this area has at least its unlock points of stars.
    return area != catalogue.areas.end() && JumpsOpen(catalogue, area->unlockPoints);
}

} // namespace topout::climb_rules
