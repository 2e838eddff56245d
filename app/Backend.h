#pragma once

#include "platform/headless/Timeline.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Platform;
class Runtime;
} // namespace engine

namespace app {

struct ShellOptions;

// The device side of a run as the shell sees it: a platform for the frame loop, the frame clock,
// and the few requests the shell passes on.
class Backend {
public:
    virtual ~Backend() = default;
    virtual engine::Platform& platform() = 0;
    // The length of the frame about to run. A real-time backend waits here to hold 60 frames a
    // second and reports the time that really passed.
    virtual double NextFrameDelta() = 0;
    // False once the player has closed the window or interrupted the run.
    virtual bool Running() const = 0;
    // Running again after a close the program answered with a question (unsaved edits).
    virtual void KeepOpen() {}
    virtual void RequestScreenshot(const std::string& path) = 0;
    // Writes the frame on screen now (--screenshot at exit), logging "shot FILE". A backend that
    // keeps no frame logs a warning instead.
    virtual bool SaveLastFrame(const std::string& path, std::string* why);
    // "headless" or "window": for the first log line.
    virtual const char* Name() const = 0;
    // What draws the frames, for --stats: "software", "none", or the renderer SDL picked.
    virtual std::string RendererName() const = 0;
};

using CommandHandler = std::function<void(const headless::TimelineEvent&)>;

// The one place a backend is chosen: headless with --headless, else a window. It also turns on
// the runtime's drawing (unless headless --no-draw) and sound. Timeline commands
// (press, shot, dump, quit) reach `onCommand` inside the frame whose time has come. When no window can
// be opened (no display), one line for the player goes to `err` and the result is nullptr.
std::unique_ptr<Backend> CreateBackend(const ShellOptions& options, engine::Runtime& runtime,
                                       std::vector<headless::TimelineEvent> timeline,
                                       CommandHandler onCommand, std::ostream& err);

} // namespace app
