/*
 * Picks the player's sentence from the verdict's reason; a blocked or accepted command gives an
 * empty string, which MoveController::Explain takes as nothing to show.
 */
#include "game/climbing/RefusalText.h"

namespace topout {

namespace {

// Vertical wins on a diagonal: (1, 1, 0) reads "up". A zero direction ends as "right".
const char* DirectionWord(engine::Vector3 direction) {
    if (direction.y > 0.5f) return "up";
    if (direction.y < -0.5f) return "down";
    return direction.x < 0 ? "left" : "right";
}

} // namespace

std::string RefusalText(const climb_rules::Verdict& verdict, const climb_rules::Command& command, bool holdThere,
                        int jumpStars) {
    using climb_rules::Reason;
    switch (verdict.reason) {
    case Reason::NoHold:
    case Reason::NotClimbable:
        return "No hold there";
    case Reason::OutOfReach:
        if (!holdThere) return "No hold there";
        // The other body part has to follow first, the way the move went.
        return std::string("Too far: bring your ") + (command.bodyPart == climb_rules::kFeet ? "hands " : "feet ") +
               DirectionWord(command.direction);
    case Reason::Locked:
        return "Locked from this side";
    case Reason::JumpsNotOpen:
        // Zero is a known count and gives "Jumps open at 0 stars"; only a negative one drops the
        // number.
        return jumpStars >= 0 ? "Jumps open at " + std::to_string(jumpStars) + " stars" : "Jumps are not open yet";
    case Reason::Lesson:
        return "Follow the glowing holds";
    case Reason::Blocked:
    case Reason::Accepted:
        break;
    }
    return {};
}

} // namespace topout
