/*
 * Connects event channels to their responses and loads the authored content into the shared
 * assets. Listen and ListenPrivate both end in AddListener, which hangs one listener object below
 * the given parent; they differ in where the channel and the object's name come from.
 * ApplyAuthoredContent links the data assets to one another, then reads the tuning and the hold
 * mapping into them. It has to run before code that relies on those links or values.
 */
#include "scenes/Wiring.h"

#include "engine/scene/Runtime.h"
#include "game/animation/driver/AnimationData.h"
#include "game/animation/driver/AnimationLogic_SO.h"
#include "engine/store/Resources.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/content/ClimbingData.h"
#include "game/core/GameEvent.h"
#include "game/core/GameEventListener.h"

namespace scenes {

using namespace topout;

namespace {

// The batch lasts until the function returns, so it spans the new object as well as the setting of
// its channel and responses.
void AddListener(engine::Runtime& rt, engine::GameObject& parent, GameEvent& channel, const std::string& name,
                 std::vector<std::function<void()>> responses) {
    engine::Runtime::Batch batch(rt);
    auto& listener = Child(rt, &parent, "On" + name).AddComponent<GameEventListener>();
    listener.gameEvent = &channel;
    listener.response = std::move(responses);
}

// Kept apart from the declared channels' assets, so no declared name can ever meet one.
std::string PrivateName(const std::string& name) { return "private:" + name; }

} // namespace

void Listen(engine::Runtime& rt, engine::GameObject& parent, ChannelName channel,
            std::vector<std::function<void()>> responses) {
    AddListener(rt, parent, Channel(rt, channel), channel.name, std::move(responses));
}

// The name is the key of the asset, so each pair of raiser and listener needs a name of its own;
// two pairs with the same name would share a channel.
GameEvent& PrivateChannel(engine::Runtime& rt, const std::string& name) {
    return rt.Asset<GameEvent>(PrivateName(name));
}

// These listener objects are all called "OnPrivateChannel", so under a common parent the name does
// not tell them apart.
void ListenPrivate(engine::Runtime& rt, engine::GameObject& parent, GameEvent& channel,
                   std::vector<std::function<void()>> responses) {
    AddListener(rt, parent, channel, "PrivateChannel", std::move(responses));
}

void ApplyAuthoredContent(engine::Runtime& rt) {
    auto& moveData = rt.Asset<MoveData>("MoveData");
    auto& positionData = rt.Asset<PositionData>("PositionData");
    auto& timerData = rt.Asset<HoldTimerData>("HoldTimerData");
    auto& holdMapping = rt.Asset<HoldMappingTable>("HoldMapping");
    auto& creator = rt.Asset<RouteToGridCreator>("RouteToGridCreator");
    auto& grid = rt.Asset<GridData>("GridData");
    moveData.positionData = &positionData;
    timerData.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    creator.holdMapping = &holdMapping;
    grid.gridCreator = &creator;
    grid.holdMapping = &holdMapping;

    // A reference into the asset, not a copy: what is parsed here is what later scenes read from
    // "Tuning".
    ClimbingTuning& tuning = rt.Asset<TuningAsset>("Tuning").values;
    std::string error;
    if (auto text = rt.resources().LoadText("tuning")) {
        if (!ParseTuning(*text, tuning, error)) engine::Log::Error("tuning.json: " + error);
    } else {
        engine::Log::Error("tuning.json: not found; built-in values are used");
    }
    // Runs whether or not the text was found and parsed, so the records get the values held in
    // tuning in either case.
    ApplyTuning(tuning, moveData, positionData, timerData);
    rt.Asset<AnimationData>("AnimationData").moveTime = tuning.moveTime;
    // The speed factor lives as long as the run: set once, from the authored value.
    rt.Asset<AnimationLogic_SO>("AnimationLogic").speedMultiplier = tuning.speedMultiplier;

    // A failure here is logged and start-up goes on, as with the tuning.
    if (auto text = rt.resources().LoadText("holdMapping")) {
        if (!ParseHoldMapping(*text, holdMapping.colorMappings, error)) engine::Log::Error("holdMapping.json: " + error);
    } else {
        engine::Log::Error("holdMapping.json: not found; no hold can be climbed");
    }
}

} // namespace scenes
