#include "scenes/Wiring.h"

#include "engine/scene/Runtime.h"
#include "game/animation/driver/AnimationData.h"
#include "game/animation/driver/AnimationLogic_SO.h"
#include "engine/store/Resources.h"
#include "game/climbing/grid/EditorData.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/content/ClimbingData.h"
#include "game/core/GameEventListener.h"

namespace scenes {

using namespace topout;

void Listen(engine::Runtime& rt, engine::GameObject& parent, GameEvent& channel, const std::string& name,
            std::vector<std::function<void()>> responses) {
    engine::Runtime::Batch batch(rt);
    auto& listener = Child(rt, &parent, name).AddComponent<GameEventListener>();
    listener.gameEvent = &channel;
    listener.response = std::move(responses);
}

void ApplyAuthoredContent(engine::Runtime& rt) {
    auto& moveData = rt.Asset<MoveData>("MoveData");
    auto& positionData = rt.Asset<PositionData>("PositionData");
    auto& timerData = rt.Asset<HoldTimerData>("HoldTimerData");
    auto& editor = rt.Asset<EditorData>("EditorData");
    auto& creator = rt.Asset<RouteToGridCreator>("RouteToGridCreator");
    auto& grid = rt.Asset<GridData>("GridData");
    moveData.positionData = &positionData;
    timerData.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    creator.editorData = &editor;
    grid.gridCreator = &creator;
    grid.editor = &editor;

    ClimbingTuning& tuning = rt.Asset<TuningAsset>("Tuning").values;
    std::string error;
    if (auto text = rt.resources().LoadText("tuning")) {
        if (!ParseTuning(*text, tuning, error)) engine::Log::Error("tuning.json: " + error);
    } else {
        engine::Log::Error("tuning.json: not found; built-in values are used");
    }
    ApplyTuning(tuning, moveData, positionData, timerData);
    rt.Asset<AnimationData>("AnimationData").moveTime = tuning.moveTime;
    // The speed factor lives as long as the run: set once, from the authored value.
    rt.Asset<AnimationLogic_SO>("AnimationLogic").speedMultiplier = tuning.speedMultiplier;

    if (auto text = rt.resources().LoadText("holdMapping")) {
        if (!ParseHoldMapping(*text, editor.colorMappings, error)) engine::Log::Error("holdMapping.json: " + error);
    } else {
        engine::Log::Error("holdMapping.json: not found; no hold can be climbed");
    }
}

} // namespace scenes
