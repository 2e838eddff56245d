/*
 * Turns the shared move and position records into a state name: the stance is worked out first,
 * then looked up in the name tables, with body part and direction added while a move is on.
 */
#include "game/animation/driver/AnimationLogic_SO.h"

#include "game/animation/driver/AnimationNames.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"

namespace topout {

namespace names = animation_names;

std::string AnimationLogic_SO::GetAnimationID() { return GetBoulderAnimation({}, {}); }

std::string AnimationLogic_SO::GetBoulderAnimation(engine::Vector2, engine::Vector2) {
    if (!move || !position) return names::kNotFound;
    if (!move->isMoving) return Found(names::RestName(Stance()));
    // Hands moving right from stance (0, -1) give "a4".
    return Found(names::MoveName(Stance(), move->activeBodyPart, move->moveDirection));
}

std::string AnimationLogic_SO::GetTopAnimation() { return Found(names::TopName(Stance())); }

std::string AnimationLogic_SO::GetAltTopAnimation() { return Found(names::AltTopName(Stance())); }

engine::Vector2 AnimationLogic_SO::Stance() const {
    if (!position) return {};
    const engine::Vector3 feet = position->GetRelativeFeetPos();
    return {feet.x, feet.y};
}

std::string AnimationLogic_SO::Found(std::string name) {
    // A failed lookup leaves the playback speed as it was.
    if (name != names::kNotFound) speedMultiplier = 1;
    return name;
}

} // namespace topout
