#pragma once

#include "engine/core/Vector.h"
#include "engine/input/Input.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Scripted input for headless runs: a text file with one event a line,
//
//     # seconds  verb   arguments
//     0.5        key    space down
//     1.2        touch  0 down 270 480
//     1.4        mouse  move 300 400
//     1.6        pad    dpup down
//     1.7        axis   leftx -0.8
//     2          press  pauseBtn
//     2.5        shot   paused.png
//     2.6        dump   paused.json
//     3          quit
//
// Positions are pixels from the top-left corner of the window, the way a person reads the
// screen; the backend turns them into the engine's bottom-left, y-up pixels. Times never go
// back, so a reader can follow a script top to bottom as it plays.

namespace headless {

enum class EventKind { Key, Touch, Mouse, Pad, Axis, Type, Press, Shot, Dump, Quit };
enum class Action { Down, Move, Up };

struct TimelineEvent {
    double time = 0;
    EventKind kind = EventKind::Quit;
    Action action = Action::Down;
    engine::Key key = engine::Key::Space;
    engine::PadButton button = engine::PadButton::A;
    engine::PadAxis axis = engine::PadAxis::LeftX;
    float value = 0; // an axis, -1..1
    int finger = 0;
    engine::Vector2 position; // top-left origin, y down
    std::string text;         // the control of a press, the file of a shot or a dump, typed text
    int line = 0;             // where it came from, for messages
};

struct TimelineError {
    std::string file;
    int line = 0; // 0 when the problem is the file itself
    std::string message;
    // "input.txt:7: unknown key 'foo'"
    std::string ToString() const;
};

struct TimelineParse {
    std::vector<TimelineEvent> events;
    std::optional<TimelineError> error;
    bool ok() const { return !error; }
};

// `displayName` only appears in error messages.
TimelineParse ParseTimeline(std::string_view text, const std::string& displayName);
TimelineParse LoadTimeline(const std::string& path);

// A person's top-left view into the engine's bottom-left, y-up pixels.
engine::Vector2 ScreenToEngine(engine::Vector2 topLeft, engine::Vector2 screenSize);

} // namespace headless
