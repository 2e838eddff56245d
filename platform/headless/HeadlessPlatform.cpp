#include "platform/headless/HeadlessPlatform.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

namespace headless {

HeadlessPlatform::HeadlessPlatform(engine::Runtime& runtime, std::vector<TimelineEvent> timeline)
    : rt(runtime), events(std::move(timeline)) {}

void HeadlessPlatform::PollInput(engine::Input& input) {
    const double now = rt.time().unscaledTime;
    while (next < events.size() && events[next].time <= now + kTimeSlack) {
        Apply(events[next], input);
        ++next;
    }
}

void HeadlessPlatform::Apply(const TimelineEvent& event, engine::Input& input) {
    const engine::Vector2 at = ScreenToEngine(event.position, input.screenSize);
    switch (event.kind) {
    case EventKind::Key:
        input.SetKey(event.key, event.action == Action::Down);
        return;
    case EventKind::Touch:
        if (event.action == Action::Down)
            input.TouchDown(event.finger, at);
        else if (event.action == Action::Move)
            input.TouchMove(event.finger, at);
        else
            input.TouchUp(event.finger, at);
        return;
    case EventKind::Mouse:
        if (event.action == Action::Move)
            input.MouseMove(at);
        else
            input.MouseButton(event.action == Action::Down, at);
        return;
    case EventKind::Press:
    case EventKind::Shot:
    case EventKind::Quit:
        if (onCommand) onCommand(event);
        return;
    }
}

void HeadlessPlatform::RequestScreenshot(const std::string& path) { screenshots.push_back(path); }

void HeadlessPlatform::Present(engine::Runtime&) {
    // The drawing backend fills this in: render the frame into memory and write each file.
    for (const std::string& path : screenshots)
        engine::Log::Info("shot: drawing is not available yet (" + path + ")");
    screenshots.clear();
}

} // namespace headless
