/*
 * Replays a timeline of scripted events into the engine's input and, when drawing is on, renders
 * each presented frame into a picture in memory. PollInput walks the time-ordered events with a
 * cursor, sends device events to the input and hands the rest to the shell's callback; it also
 * notes the screen size, which Present uses for its picture, so it has to run before Present.
 * Screenshots asked for in between wait in a list until Present has rendered. The canvas and the
 * speaker are optional, and a null pointer is what switches drawing or sound off.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "engine/audio/MemoryAudioOutput.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "engine/render/Png.h"
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

namespace headless {

// The software screen: the picture of the frame presented last.
struct HeadlessPlatform::Canvas {
    engine::SoftwareRasterizer rasterizer;
    engine::Picture frame;
    bool presented = false;
};

HeadlessPlatform::HeadlessPlatform(std::vector<TimelineEvent> timeline, bool draw) : events(std::move(timeline)) {
    if (draw) canvas = std::make_unique<Canvas>();
}

// Defaulted here and not in the header, because the unique pointers can only delete Canvas and
// MemoryAudioOutput where both types are complete.
HeadlessPlatform::~HeadlessPlatform() = default;

// A second call keeps the existing output, so sound already recorded is not lost.
void HeadlessPlatform::EnableSound() {
    if (!speaker) speaker = std::make_unique<engine::MemoryAudioOutput>();
}

engine::MemoryAudioOutput* HeadlessPlatform::sound() const { return speaker.get(); }

size_t HeadlessPlatform::AudioFramesWanted(double seconds) { return speaker ? speaker->FramesFor(seconds) : 0; }

void HeadlessPlatform::PlayAudio(const float* interleavedStereo, size_t frames) {
    if (speaker) speaker->Write(interleavedStereo, frames);
}

const engine::Picture* HeadlessPlatform::lastFrame() const {
    return canvas && canvas->presented ? &canvas->frame : nullptr;
}

engine::SoftwareRasterizer::Stats HeadlessPlatform::drawStats() const {
    return canvas ? canvas->rasterizer.stats() : engine::SoftwareRasterizer::Stats{};
}

// The cursor only moves forward, so an event is applied once, and a long step applies every event
// it passed in one call, in file order.
void HeadlessPlatform::PollInput(engine::Input& input, double now) {
    screenSize = input.screenSize;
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
    case EventKind::Pad:
        input.SetPadButton(event.button, event.action == Action::Down);
        return;
    case EventKind::Axis:
        input.SetPadAxis(event.axis, event.value);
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
    case EventKind::Type:
        input.TypeText(event.text);
        return;
    case EventKind::Press:
    case EventKind::Shot:
    case EventKind::Dump:
    case EventKind::Quit:
        if (onCommand) onCommand(event);
        return;
    }
}

void HeadlessPlatform::RequestScreenshot(const std::string& path) {
    // Nothing will be presented to write it from: say so now.
    if (!canvas) Save(path, nullptr);
    else screenshots.push_back(path);
}

void HeadlessPlatform::Present(const engine::DrawList& list, const engine::TextureStore& textures) {
    if (!canvas) return;
    // Before the first PollInput the size is still zero; the lower bound of 1 then gives a picture
    // of 1 by 1.
    const int width = std::max(1, static_cast<int>(std::lround(screenSize.x)));
    const int height = std::max(1, static_cast<int>(std::lround(screenSize.y)));
    if (canvas->frame.width != width || canvas->frame.height != height) canvas->frame = engine::Picture(width, height);
    canvas->rasterizer.Render(list, textures, canvas->frame);
    // Must be set before the loop below, since lastFrame returns null until then and the first
    // screenshots would fail.
    canvas->presented = true;
    for (const std::string& path : screenshots)
        Save(path, lastFrame());
    screenshots.clear();
}

bool HeadlessPlatform::SaveLastFrame(const std::string& path, std::string* why) {
    return Save(path, lastFrame(), why);
}

bool HeadlessPlatform::Save(const std::string& path, const engine::Picture* frame, std::string* why) {
    auto fail = [&](const std::string& problem) {
        if (why) *why = problem;
        return false;
    };
    // Checked before the frame, which is null in this case too, so that the message gives the real
    // reason.
    if (!canvas) {
        engine::Log::Warning("shot " + path + ": nothing is drawn (--no-draw)");
        return fail("nothing is drawn (--no-draw)");
    }
    if (!frame) {
        engine::Log::Warning("shot " + path + ": no frame has been drawn yet");
        return fail("no frame has been drawn yet");
    }
    std::string problem;
    if (!engine::WritePng(path, *frame, &problem)) {
        engine::Log::Error("shot " + path + " not written: " + problem);
        return fail(problem);
    }
    engine::Log::Info("shot " + path);
    return true;
}

} // namespace headless
