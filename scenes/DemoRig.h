#pragma once

#include <string>

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace topout {
class DemoContentManager;
class RouteControllerBase;
}

namespace scenes {

// The run is a showcase: the start scene brings the showcase's manager, the title backdrop
// starts the round of routes, and every area scene climbs by itself until a key or a tap.
void RequestDemo(engine::Runtime& runtime);
// Empty when the authored showcase can be played; otherwise what is wrong with it.
std::string CheckDemo(engine::Runtime& runtime);
bool DemoPlaying(engine::Runtime& runtime);

// The start scene's part: the persistent manager and the banner shown while the showcase plays.
void BuildDemoStart(engine::Runtime& rt);
// The title backdrop's part: it begins the round as the scene starts.
void BuildDemoTitle(engine::Runtime& rt);
// An area scene's route controller, on `object`: the showcase's own while it plays.
topout::RouteControllerBase& AddRouteController(engine::Runtime& rt, engine::GameObject& object);
// An area scene's part: the built-in climber; the scene wires its manager's step to the next
// stop after the top.
topout::DemoContentManager& BuildDemoClimb(engine::Runtime& rt);

} // namespace scenes
