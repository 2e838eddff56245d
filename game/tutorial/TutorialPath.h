#pragma once

#include "engine/core/Vector.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace topout {

// One leg of a guided climb: the cells one body part (0 hands, 1 feet) must reach, and the text
// shown when the leg begins (the keyboard's wording on a desktop).
struct TutorialPath {
    int bodyPart = 0;
    std::vector<engine::Vector2> positionArray;
    std::vector<bool> statusArray; // parallel to positionArray: true once that cell was reached
    std::string textPrompt;
    std::string keysPrompt;

    void Reset();
    bool HasPosition(engine::Vector2 pos) const;
    bool GetPositionStatus(engine::Vector2 pos) const;
    void SetPositionStatus(engine::Vector2 pos, bool status);
    bool IsComplete() const; // a path without cells is complete
};

// A demonstration authored for a hold: the moves shown on the inset once the hands reach it,
// from that hold with the feet under the hands.
struct AuthoredDemo {
    engine::Vector2 at;
    std::vector<std::string> moves;
};

// What one tutorial route teaches: its guided paths (none: the route climbs freely) and the
// cells where the jump and hold-timer lessons begin, the countdown hidden until then.
struct TutorialRoute {
    std::vector<TutorialPath> paths;
    std::optional<engine::Vector2> jumpTrigger;
    std::optional<engine::Vector2> timerTrigger;
    bool lockLesson = false;
    std::vector<AuthoredDemo> demos;
    bool afterTutorial = false; // taught on every climb, not only until the tutorial is done
};

// The authored lessons of the tutorial routes, keyed by route id.
struct TutorialContent {
    engine::Color handColor{0.3f, 0.75f, 1, 1};
    engine::Color feetColor{0.35f, 0.95f, 0.45f, 1};
    std::map<std::string, TutorialRoute> routes;
    // The routes left out because their entry could not be read, each as "<routeID>: <why>",
    // e.g. "x: \"lockLesson\": expected true or false". Those routes climb without lessons.
    std::vector<std::string> skipped;
};

// Reads the tutorial resource; false with `error` set when the document itself is malformed
// (nothing is kept). A route whose entry is malformed is left out and listed in `skipped`.
bool ParseTutorialContent(const std::string& jsonText, TutorialContent& out, std::string& error);

} // namespace topout
