#pragma once

#include "engine/platform/Platform.h"
#include "engine/render/SoftwareRasterizer.h"
#include "platform/headless/Timeline.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class MemoryAudioOutput;
struct Picture;
} // namespace engine

namespace headless {

// The backend without a window or devices: the frame clock is whatever the shell passes to
// Runtime::Frame, and input comes from a timeline. Each frame it applies the events whose time
// has come (on the runtime's unscaled clock, after this frame's step); the ones that are not
// device input (press, shot, dump, quit) go to `onCommand`, since only the shell knows the game.
// It reports the fixed headless device (DeviceCaps' defaults).
//
// With `draw`, it rasterises every presented frame in software into a picture of the input's
// screen size, which screenshots write out (the runtime must draw too: EnableDrawing). Without
// it a screenshot is a warning; a timeline player inside another backend runs that way.
class HeadlessPlatform : public engine::Platform {
public:
    explicit HeadlessPlatform(std::vector<TimelineEvent> timeline = {}, bool draw = false);
    ~HeadlessPlatform() override;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    void PollInput(engine::Input& input, double now) override;
    void Present(const engine::DrawList& frame, const engine::TextureStore& textures) override;
    size_t AudioFramesWanted(double seconds) override;
    void PlayAudio(const float* interleavedStereo, size_t frames) override;
    // A clipboard of its own, so a copy and a paste meet within one run.
    bool SetClipboard(const std::string& text) override {
        clipboard = text;
        return true;
    }
    std::string Clipboard() override { return clipboard; }

    // Called inside PollInput, in timeline order, for press, shot, dump and quit events.
    std::function<void(const TimelineEvent&)> onCommand;

    // Written at the next Present, so the picture shows the frame the request was made in.
    // The log says "shot FILE" once it is written.
    void RequestScreenshot(const std::string& path);
    // Writes the frame presented last (the one on screen at exit); false when there is none.
    // False when it cannot, with the reason in `why` (it is logged too).
    bool SaveLastFrame(const std::string& path, std::string* why = nullptr);

    bool drawing() const { return canvas != nullptr; }
    // The frame presented last; nullptr before the first one or without drawing.
    const engine::Picture* lastFrame() const;
    // What drawing the last frame took (triangles drawn, pixels covered); zero without drawing.
    engine::SoftwareRasterizer::Stats drawStats() const;
    // The sound of the run kept in memory, 1/60 s of stream a frame, so tests can tell what
    // played (the runtime must mix: EnableSound). Off for a timeline player inside another
    // backend that has its own sound.
    void EnableSound();
    // nullptr without sound.
    engine::MemoryAudioOutput* sound() const;

    // Events not applied yet.
    size_t pendingEvents() const { return events.size() - next; }

    // A frame reaches an event at time t once its clock is within this of t, so an event at 0.5 s
    // lands in frame 30 of a 1/60 s run despite the rounding of the float frame step.
    static constexpr double kTimeSlack = 1e-9;

private:
    void Apply(const TimelineEvent& event, engine::Input& input);
    bool Save(const std::string& path, const engine::Picture* frame, std::string* why = nullptr);

    std::vector<TimelineEvent> events;
    size_t next = 0;
    std::vector<std::string> screenshots;
    engine::Vector2 screenSize{};
    struct Canvas;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<engine::MemoryAudioOutput> speaker;
    std::string clipboard;
};

} // namespace headless
