/*
 * Builds the hint giver and its wall marker as sibling objects under one parent. The giver is
 * handed the assets it works from, solver rules made from the tuning and the hold colour mappings,
 * and a pointer to the marker.
 */
#include "scenes/HintRig.h"

#include "engine/scene/Runtime.h"
#include "game/animation/driver/MoveAnimation.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/content/ClimbingData.h"
#include "game/hint/HintData.h"
#include "game/hint/HintGiver.h"
#include "game/hint/HintMarker.h"
#include "scenes/Wiring.h"

namespace scenes {

using namespace topout;

HintGiver& BuildHintRig(engine::Runtime& rt, engine::GameObject& parent) {
    engine::Runtime::Batch batch(rt);
    engine::GameObject& object = Child(rt, &parent, "Hint");
    auto& hint = object.AddComponent<HintGiver>();
    hint.moveData = &rt.Asset<MoveData>("MoveData");
    hint.positionData = &rt.Asset<PositionData>("PositionData");
    hint.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    hint.timerData = &rt.Asset<HoldTimerData>("HoldTimerData");
    hint.hintData = &rt.Asset<HintData>("HintData");
    hint.rules = SolverRules::From(rt.Asset<TuningAsset>("Tuning").values,
                                   rt.Asset<HoldMappingTable>("HoldMapping").colorMappings, false);
    hint.marker = &Child(rt, &parent, "HintMarker").AddComponent<HintMarker>();
    // The climber is looked up once, here, so a MoveAnimation has to be in the runtime before this
    // call. Without one the marker is still built and its climber field keeps its default.
    if (const auto* climber = rt.FindObjectOfType<MoveAnimation>()) hint.marker->climber = &climber->gameObject();
    return hint;
}

} // namespace scenes
