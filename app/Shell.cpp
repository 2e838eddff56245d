#include "app/Shell.h"

#include "app/AudioRecorder.h"
#include "app/Backend.h"
#include "app/CommandLine.h"
#include "app/EditorStart.h"
#include "app/FrameStats.h"
#include "app/ReplayStart.h"
#include "app/Soak.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/AtomicFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/focus/Controls.h"
#include "game/shell/ScreenDump.h"
#include "game/sound/SoundBank.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/DemoRig.h"
#include "scenes/Scenes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace app {

namespace {

// Without --log the player only hears about trouble.
class ProblemsOnly : public engine::LogSink {
public:
    // Takes ownership of the wrapped sink and passes on every level except Info.
    explicit ProblemsOnly(std::unique_ptr<engine::LogSink> to) : target(std::move(to)) {}
    void Write(engine::LogLevel level, std::string_view text) override {
        if (level != engine::LogLevel::Info) target->Write(level, text);
    }

private:
    std::unique_ptr<engine::LogSink> target;
};

// Keeps the sink attached for the whole run, the runtime's shutdown lines included.
class AttachedSink {
public:
    // The log is given a bare pointer while this object owns the sink. The destructor body runs
    // before the member is freed, so the log lets go of the sink first; a copy would remove it
    // twice, hence the deleted copies.
    explicit AttachedSink(std::unique_ptr<engine::LogSink> s) : sink(std::move(s)) {
        engine::Log::AddSink(sink.get());
    }
    ~AttachedSink() { engine::Log::RemoveSink(sink.get()); }
    AttachedSink(const AttachedSink&) = delete;
    AttachedSink& operator=(const AttachedSink&) = delete;

private:
    std::unique_ptr<engine::LogSink> sink;
};

// Empty means problems on stderr, "-" means everything on stdout, and other text is a file name.
// RunShell treats null as a file that could not be opened.
std::unique_ptr<engine::LogSink> OpenLog(const std::string& logFile) {
    if (logFile.empty()) return std::make_unique<ProblemsOnly>(engine::StreamSink::Stderr());
    if (logFile == "-") return engine::StreamSink::Stdout();
    return engine::StreamSink::File(logFile);
}

bool MakeFolder(const std::string& dir, std::string& problem) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // An existing folder is a success. The second test catches a path that gave no error yet is no
    // folder, and then `ec` is clear and the fixed text is used.
    if (!ec && std::filesystem::is_directory(dir, ec)) return true;
    problem = ec ? ec.message() : "not a folder";
    return false;
}

std::string FormatSeconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

const char* DeviceName(engine::DeviceKind kind) {
    return kind == engine::DeviceKind::Handheld ? "handheld" : "desktop";
}

// Why the run ends before the next frame; nothing while it goes on. Times compare with the
// timeline's slack, so --seconds 0.5 is exactly 30 frames of 1/60 s.
const char* StopReason(const ShellOptions& options, const engine::FrameTime& clock, const Backend& backend) {
    // The tests run in order, so a reached --frames is reported even if the window was closed in
    // the same frame. The slack is needed because thirty additions of 1/60 may end a hair below
    // 0.5, which would cost a 31st frame.
    constexpr double kSlack = headless::HeadlessPlatform::kTimeSlack;
    if (options.frames && clock.frameCount >= *options.frames) return "--frames reached";
    if (options.seconds && clock.unscaledTime >= *options.seconds - kSlack) return "--seconds reached";
    // Only a headless run with neither limit is capped; a window may stay open for as long as the
    // player likes.
    const bool capped = options.headless && !options.frames && !options.seconds;
    if (capped && clock.unscaledTime >= kHeadlessTimeLimit - kSlack) {
        engine::Log::Warning("headless run stopped at the " +
                             std::to_string(static_cast<int>(kHeadlessTimeLimit)) +
                             " s limit: the timeline has no quit and there is no --frames or --seconds");
        return "time limit";
    }
    if (!backend.Running()) return "interrupted";
    return nullptr;
}

using StatsClock = std::chrono::steady_clock;

// Taken before main runs, so the first frame's time counts the whole start.
const StatsClock::time_point processStart = StatsClock::now();

double Microseconds(StatsClock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// The most memory the process has held at once, in KiB (0 where the system does not say).
long PeakResidentKb() {
#ifndef _WIN32
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) return usage.ru_maxrss;
#endif
    return 0;
}

// Draw is building the frame's draw list and drawing it (the wait for the screen is not part
// of a frame); update is the rest of the frame. The first frame is counted from the start of
// the process to the end of the first frame, when it has been presented.
std::string StatsLine(const TimingHistogram& update, const TimingHistogram& draw, const std::string& renderer,
                      double firstFrameMs) {
    return "frames=" + std::to_string(update.Count()) + " update_us_p50=" + std::to_string(update.Percentile(50)) +
           " update_us_p99=" + std::to_string(update.Percentile(99)) +
           " draw_us_p50=" + std::to_string(draw.Percentile(50)) +
           " draw_us_p99=" + std::to_string(draw.Percentile(99)) + " renderer=" + renderer +
           " first_frame_ms=" + std::to_string(std::lround(firstFrameMs)) +
           " rss_peak_kb=" + std::to_string(PeakResidentKb());
}

} // namespace

const char* Version() { return TOPOUT_VERSION; }

void PressControl(engine::Runtime& runtime, const std::string& path) {
    std::string why;
    // A null button comes with the reason in `why`; the press is then skipped without stopping the
    // run.
    engine::Button* button = engine::FindUsableControl(runtime, path, &why);
    if (!button) {
        engine::Log::Warning("press: " + why);
        return;
    }
    button->Press();
}

int RunShell(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CommandLine parsed = ParseCommandLine(args, out, err);
    if (!parsed.options) return parsed.exitCode;
    const ShellOptions& options = *parsed.options;
    if (options.soak) return RunSoak(options, out, err);

    // Everything the player can get wrong is checked before the game starts.
    std::vector<headless::TimelineEvent> timeline;
    if (!options.inputFile.empty()) {
        headless::TimelineParse script = headless::LoadTimeline(options.inputFile);
        if (!script.ok()) {
            err << script.error->ToString() << "\n";
            return 2;
        }
        timeline = std::move(script.events);
    }
    // The showcase and a replay's playback keep nothing: the player's data folder is neither
    // read nor written.
    const bool keepsNothing = options.demo || !options.playReplay.empty();
    std::string dataDir = keepsNothing ? std::string() : options.dataDir;
    std::string folderProblem;
    if (!dataDir.empty() && !MakeFolder(dataDir, folderProblem)) {
        err << "--data-dir: cannot create '" << dataDir << "': " << folderProblem << "\n";
        return 2;
    }
    std::unique_ptr<engine::LogSink> sink = OpenLog(options.logFile);
    if (!sink) {
        err << "--log: cannot open '" << options.logFile << "' for writing\n";
        return 2;
    }
    AttachedSink log(std::move(sink));

    // The default folder is a convenience: without it the game still runs, it only forgets.
    if (dataDir.empty() && !keepsNothing) {
        dataDir = DefaultDataDir();
        if (dataDir.empty()) {
            engine::Log::Warning("no data folder (HOME is not set): settings and saves are not kept");
        } else if (!MakeFolder(dataDir, folderProblem)) {
            engine::Log::Warning("cannot create the data folder " + dataDir + ": " + folderProblem +
                                 "; settings and saves are not kept");
            dataDir.clear();
        }
    }

    if (const int stale = dataDir.empty() ? 0
                                          : engine::RemoveStaleTempFiles(dataDir) +
                                                engine::RemoveStaleTempFiles(dataDir + "/replays");
        stale > 0)
        engine::Log::Info("removed " + std::to_string(stale) + " temporary files of interrupted saves");

    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.dataDir = dataDir;
    runtimeOptions.contentDir = ContentDirFor(options);
    runtimeOptions.assetsDir = PackagedAssetsDir();
    runtimeOptions.seed = options.seed;
    runtimeOptions.deterministicFiles = options.headless;
    engine::Runtime runtime(runtimeOptions);
    runtime.input.screenSize = options.size;
    runtime.input.deviceKind = options.device;
    runtime.input.mouseAsTouch = options.device == engine::DeviceKind::Handheld;

    if (!options.route.empty()) {
        if (std::string problem = scenes::CheckRoute(runtime, options.route); !problem.empty()) {
            err << "--route: " << problem << "\n";
            return 2;
        }
        scenes::RequestRoute(runtime, options.route);
    }
    if (std::string problem = EditRouteProblem(runtime, options); !problem.empty()) {
        err << "--edit: " << problem << "\n";
        return 2;
    }
    ReplayStart replayStart;
    if (!options.playReplay.empty() && !replayStart.Prepare(runtime, options.playReplay, err)) return 2;
    if (options.noTutorial) scenes::SkipTutorial(runtime);
    if (options.daily) scenes::RequestDaily(runtime, options.dailyDate);
    if (options.demo) {
        if (std::string problem = scenes::CheckDemo(runtime); !problem.empty()) {
            err << "--demo: " << problem << "\n";
            return 2;
        }
        // The player's folder, taken up only when a visitor ends the showcase.
        scenes::RequestDemo(runtime, options.dataDir.empty() ? DefaultDataDir() : options.dataDir);
    }

    bool quit = false;
    std::unique_ptr<Backend> backend;
    auto onCommand = [&](const headless::TimelineEvent& event) {
        switch (event.kind) {
        case headless::EventKind::Press:
            PressControl(runtime, event.text);
            break;
        case headless::EventKind::Shot:
            backend->RequestScreenshot(event.text);
            break;
        case headless::EventKind::Dump:
            topout::WriteScreenDump(runtime, event.text);
            break;
        case headless::EventKind::Quit:
            quit = true;
            break;
        default:
            break;
        }
    };
    backend = CreateBackend(options, runtime, std::move(timeline), onCommand, err);
    if (!backend) return 1;
    std::unique_ptr<AudioRecorder> recorder;
    if (!options.recordAudio.empty()) {
        recorder = std::make_unique<AudioRecorder>(backend->platform(), options.recordAudio);
        if (std::string problem; !recorder->Open(problem)) {
            err << "--record-audio: " << problem << "\n";
            return 2;
        }
    }
    runtime.SetPlatform(recorder ? static_cast<engine::Platform*>(recorder.get()) : &backend->platform());

    engine::Log::Info(std::string("topout ") + TOPOUT_VERSION + " " + backend->Name() + " seed " +
                      std::to_string(options.seed) + " device " + DeviceName(options.device) + " size " +
                      std::to_string(static_cast<int>(options.size.x)) + "x" +
                      std::to_string(static_cast<int>(options.size.y)));
    scenes::RegisterScenes(runtime);
    runtime.LoadSceneNow(FirstScene(runtime, options));
    // A window repeats nothing, so its sound starts as soon as the clips are made.
    if (!options.headless)
        if (auto* bank = runtime.FindObjectOfType<topout::SoundBank>()) bank->handOverAfter = -1;

    std::string reason;
    TimingHistogram updateTimes, drawTimes;
    double firstFrameMs = 0;
    while (reason.empty()) {
        if (!backend->Running() && EditorHoldsClose(runtime, options)) backend->KeepOpen();
        if (const char* stop = StopReason(options, runtime.time(), *backend)) {
            reason = stop;
            break;
        }
        const double delta = backend->NextFrameDelta();
        const auto start = StatsClock::now();
        runtime.Frame(delta);
        if (options.stats) {
            if (updateTimes.Count() == 0) firstFrameMs = Microseconds(StatsClock::now() - processStart) / 1000;
            const double frame = Microseconds(StatsClock::now() - start);
            const double draw = runtime.lastDrawSeconds() * 1e6;
            drawTimes.Add(draw);
            updateTimes.Add(std::max(0.0, frame - draw));
        }
        if (quit) reason = "quit";
        if (runtime.quitRequested()) reason = "the player quit";
        if (!replayStart.Frame(err)) {
            runtime.SetPlatform(nullptr);
            return 2;
        }
        // A window stays on the last step until it is closed.
        if (options.headless && replayStart.ended()) reason = "replay ended";
        if (EditorClosed(runtime, options)) reason = "editor closed";
    }
    // A file asked for and not written is a failed run, whatever else went well.
    int status = 0;
    if (std::string why; !options.screenshot.empty() && !backend->SaveLastFrame(options.screenshot, &why)) {
        err << "--screenshot: " << options.screenshot << " was not written: " << why << "\n";
        status = 1;
    }
    // Timings differ from run to run, so they stay out of the log.
    if (options.stats) out << StatsLine(updateTimes, drawTimes, backend->RendererName(), firstFrameMs) << "\n";
    if (recorder && !recorder->Finish()) {
        err << "--record-audio: " << options.recordAudio << " could not be written\n";
        status = 1;
    }
    engine::Log::Info("stopped after " + std::to_string(runtime.time().frameCount) + " frames (" +
                      FormatSeconds(runtime.time().unscaledTime) + " s): " + reason);
    runtime.SetPlatform(nullptr);
    return status;
}

} // namespace app
