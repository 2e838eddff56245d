/*
 * Turns a mouse click into log lines about one hold. Update projects the click onto the wall
 * through the main camera and, when the point lies close enough to this object, calls OnMouseDown,
 * which logs the hold's data. Each component tests the click by itself, so overlapping holds can
 * both answer.
 */
#include "game/visuals/wall/DebugHold.h"

#include "engine/core/Log.h"
#include "engine/core/VectorText.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/legacy/Hold.h"

#include <string>

namespace topout {

namespace {
const char* HoldTypeName(HoldType type) {
    switch (type) {
    case HoldType::volume:
        return "volume";
    case HoldType::boulderHold:
        return "boulderHold";
    case HoldType::boulderWall:
        return "boulderWall";
    case HoldType::boulderNone:
        return "boulderNone";
    case HoldType::boulderBarrier:
        return "boulderBarrier";
    case HoldType::boulderCheckpoint:
        return "boulderCheckpoint";
    case HoldType::transition:
        return "transition";
    case HoldType::slackline:
        return "slackline";
    }
    return "unknown";
}
} // namespace

void DebugHold::Update() {
    engine::Runtime& rt = engine::Runtime::Current();
    if (!rt.input.GetMouseButtonDown()) return;
    const engine::Camera* camera = engine::Camera::main();
    engine::Vector3 hit;
    if (!camera || !camera->ScreenPointToWall(rt.input.mousePosition(), rt.input.screenSize, hit)) return;
    const engine::Vector3 offset = hit - transform().position();
    // Compares squares, so no root is needed, and ignores z. With a radius of 0.5 the limit is
    // 0.25: an offset of (0.3, 0.3) gives 0.18 and counts, (0.4, 0.4) gives 0.32 and does not.
    if (offset.x * offset.x + offset.y * offset.y <= clickRadius * clickRadius) OnMouseDown();
}

void DebugHold::OnMouseDown() {
    if (!hold) return;
    engine::Log::Info(std::string("type : ") + HoldTypeName(hold->holdType));
    engine::Log::Info("diff : " + engine::ToText(hold->holdDifficulty));
    engine::Log::Info("pos : " + engine::ToText(hold->worldPosition));
    engine::Log::Info("pos : " + engine::ToText(hold->gridPosition));
    engine::Log::Info("grid : " + std::to_string(hold->grid));
}

} // namespace topout
