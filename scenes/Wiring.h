#pragma once

#include "engine/scene/DataAsset.h"
#include "game/climbing/ClimbingTuning.h"
#include "game/core/Channels.h"
#include "game/menus/MenuKit.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace topout {
class GameEvent;
}

namespace scenes {

// Connects a channel to its effects: one listener object under `parent`, named after the
// channel, whose responses run in the order given. A scene listens to each channel in one
// place, so that list is all the channel does, in order.
void Listen(engine::Runtime& rt, engine::GameObject& parent, topout::ChannelName channel,
            std::vector<std::function<void()>> responses);

// A channel between one raiser and one listener made together (a replay figure's clip end and
// its replayer), named after them; no other object raises or hears it.
topout::GameEvent& PrivateChannel(engine::Runtime& rt, const std::string& name);
void ListenPrivate(engine::Runtime& rt, engine::GameObject& parent, topout::GameEvent& channel,
                   std::vector<std::function<void()>> responses);

// A child object of `parent` (or a root object when parent is null).
using topout::menu_kit::Child;

// The authored tuning as read at start-up, for the scenes built later.
struct TuningAsset : engine::DataAsset {
    topout::ClimbingTuning values;
};

// Reads the authored tuning and hold mapping into the shared records; a bad resource is one log
// line naming it, and the built-in values stay.
void ApplyAuthoredContent(engine::Runtime& rt);

// Area scenes, one per area of the catalogue.
void BuildAreaScene(engine::Runtime& rt, const std::string& areaID);

} // namespace scenes
