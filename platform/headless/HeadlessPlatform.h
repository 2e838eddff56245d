#pragma once

#include "engine/platform/Platform.h"
#include "platform/headless/Timeline.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace headless {

// The backend without a window or devices: the frame clock is whatever the shell passes to
// Runtime::Frame, and input comes from a timeline. Each frame it applies the events whose time
// has come (on the runtime's unscaled clock, after this frame's step); the ones that are not
// device input (press, shot, quit) go to `onCommand`, since only the shell knows what to press.
class HeadlessPlatform : public engine::Platform {
public:
    HeadlessPlatform(engine::Runtime& runtime, std::vector<TimelineEvent> timeline = {});

    void PollInput(engine::Input& input) override;
    void Present(engine::Runtime& runtime) override;

    // Called inside PollInput, in timeline order, for press, shot and quit events.
    std::function<void(const TimelineEvent&)> onCommand;

    // Written at the next Present, so the picture shows the frame the request was made in.
    void RequestScreenshot(const std::string& path);

    // Events not applied yet.
    size_t pendingEvents() const { return events.size() - next; }

    // A frame reaches an event at time t once its clock is within this of t, so an event at 0.5 s
    // lands in frame 30 of a 1/60 s run despite the rounding of the float frame step.
    static constexpr double kTimeSlack = 1e-9;

private:
    void Apply(const TimelineEvent& event, engine::Input& input);

    engine::Runtime& rt;
    std::vector<TimelineEvent> events;
    size_t next = 0;
    std::vector<std::string> screenshots;
};

} // namespace headless
