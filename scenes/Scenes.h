#pragma once

#include "game/content/DailyDate.h"

#include <string>

namespace engine {
class Runtime;
}

namespace scenes {

// The scene loaded first: it holds the persistent objects.
inline constexpr const char* kStartScene = "Start";
// The title backdrop, loaded by the start scene.
inline constexpr const char* kTitleScene = "Island_Scene";

// Registers the builder of every scene of the game.
void RegisterScenes(engine::Runtime& runtime);

// Empty when the catalogue has a route of that identifier; otherwise what is wrong.
std::string CheckRoute(engine::Runtime& runtime, const std::string& routeID);
// The run starts with a climb of that route instead of the title page.
void RequestRoute(engine::Runtime& runtime, const std::string& routeID);

// The run climbs the tutorial routes without their lessons.
void SkipTutorial(engine::Runtime& runtime);
// A day that stands in for the player's clock for the whole run (tests).
void SetToday(engine::Runtime& runtime, const topout::DailyDate& today);
// Climb a day's route straight away: `date` ("YYYY-MM-DD", already checked), or today's when empty.
void RequestDaily(engine::Runtime& runtime, const std::string& date);

} // namespace scenes
