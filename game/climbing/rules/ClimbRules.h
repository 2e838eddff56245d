#pragma once

#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace topout {

class GridData;
struct Metadata;
struct Point;

// The rules of a move as plain functions over plain data: the grid, where the hands and feet
// are, and the command. The move controller, the solver, the hint, the demo, `route check` and
// the replay check all ask these, so they cannot disagree about a move.
namespace climb_rules {

// Body parts as the move record numbers them.
inline constexpr int kHands = 0;
inline constexpr int kFeet = 1;

// Why a command is taken or refused.
enum class Reason {
    Accepted,
    // Moves are held back (the climb has not started, the climber falls, a page is over the
    // climb, the route is done, ...); nothing is said.
    Blocked,
    // No point on the target: off the wall, or a code the hold mapping lacks.
    NoHold,
    // A point that cannot be held (bare wall).
    NotClimbable,
    // The hands and feet would end in no allowed stance.
    OutOfReach,
    // The target hold's lock forbids coming from this side.
    Locked,
    // A jump while jumps are not open.
    JumpsNotOpen,
    // A lesson shows the other body part just now.
    Lesson,
};

// "accepted", "no hold", "out of reach", ...
const char* ReasonText(Reason reason);

struct Body {
    engine::Vector3 hands, feet;
    // The feet cell minus the hands cell.
    engine::Vector2 Stance() const { return {feet.x - hands.x, feet.y - hands.y}; }
};

struct Command {
    int bodyPart = kHands;
    // One of left, up, right, down.
    engine::Vector3 direction;
    // 1 for a step; 2 or 3 asks for a jump of that many cells (a jump is only ever the hands',
    // from the rest stance and not downwards; any other command of size 2 or 3 is a step).
    int jumpSize = 1;
};

// Everything besides the grid and the body that decides a move.
struct Situation {
    // The allowed stances, feet cell minus hands cell.
    const std::vector<engine::Vector2>* stances = nullptr;
    bool jumpsOpen = false;
    // Practice: a jump onto a tiny hold holds.
    bool practice = false;
    // Some owner holds moves back (see Reason::Blocked).
    bool blocked = false;
    // The body part a lesson holds back (kHands or kFeet), or any other number for none.
    int lessonHeld = -1;
};

// Where an accepted move leads.
struct Landing {
    Body before, after;
    // The cell the moving body part (for a jump, the hands) is taken to.
    engine::Vector3 target;
    bool jump = false;
    int jumpSize = 1;
    // The jump lands on a tiny hold and the climber comes off.
    bool fall = false;
    // The hands reach a top hold: the route is done.
    bool top = false;
    // The hands reach a save or start hold.
    bool save = false;
};

struct Verdict {
    Reason reason = Reason::Blocked;
    // Whether the command was taken as a jump (set for refusals too, from the jump test).
    bool jump = false;
    // The refused target, for the lines that name it.
    engine::Vector3 target;
    // Valid when accepted.
    Landing landing;

    bool accepted() const { return reason == Reason::Accepted; }
};

// The rest stance, feet straight under the hands: the only stance jumps start from.
bool InRest(const Body& body);
// Whether `command` is taken as a jump from `body`.
bool IsJump(const Body& body, const Command& command);
// The cell a command aims at: the moving part's cell plus the direction, or for a jump the
// hands' cell plus the direction times its size.
engine::Vector3 TargetOf(const Body& body, const Command& command);
// The lock of `target` lets a move arriving from `from` in.
bool LockAllows(const GridData& grid, engine::Vector3 from, engine::Vector3 target);
// `stance` (feet minus hands) is one of `stances`.
bool StanceAllowed(const std::vector<engine::Vector2>& stances, engine::Vector2 stance);

// The verdict on one command, checked in the order the climber feels it: held back, no hold
// there, jumps not open, the lock, the reach, the hold itself.
Verdict Judge(const GridData& grid, const Body& body, const Command& command, const Situation& situation);

// Hold codes with a role in the rules.
bool IsTop(const Point* point);
bool IsSave(const Point* point);
bool IsTiny(const Point* point);

// Jumps open with the area that teaches them: a player whose stars reach its unlock points may
// jump, and `route check` gives every route of that area, and of areas that need as many stars
// or more, its jumps. False when the catalogue lacks that area.
bool JumpsOpen(const Metadata& catalogue, int stars);
bool AreaHasJumps(const Metadata& catalogue, const std::string& sceneID);
// The stars that open the jumps; -1 when the catalogue lacks the area that teaches them.
int JumpStars(const Metadata& catalogue);

} // namespace climb_rules
} // namespace topout
