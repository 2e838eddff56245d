#include "app/Soak.h"

#include "app/CommandLine.h"
#include "app/Shell.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/grid/GridData.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentRecords.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "game/menus/BaseMenu.h"
#include "scenes/Scenes.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace app {

namespace {

using engine::Key;

// A player mashing the keys: a command now and then, held a few frames, sometimes the jump key
// held over it, and rarely the keys that open and close the in-climb menu.
class RandomKeys : public engine::Platform {
public:
    explicit RandomKeys(uint64_t seed) : random(seed) {}

    void PollInput(engine::Input& input, double) override {
        if (held != Key::Count && --holdFrames <= 0) {
            input.SetKey(held, false);
            input.SetKey(Key::Space, false);
            held = Key::Count;
        }
        if (held != Key::Count || random.Range(0, 8) != 0) return;
        static constexpr std::array kMoves{Key::Up, Key::Down, Key::Left, Key::Right,
                                           Key::W,  Key::A,    Key::S,    Key::D};
        const int roll = random.Range(0, 100);
        held = roll == 0 ? Key::Escape : roll == 1 ? Key::Return : kMoves[static_cast<size_t>(roll) % kMoves.size()];
        holdFrames = random.Range(1, 6);
        input.SetKey(held, true);
        if (random.Range(0, 4) == 0) input.SetKey(Key::Space, true);
    }
    void Present(const engine::DrawList&, const engine::TextureStore&) override {}

private:
    engine::Random random;
    Key held = Key::Count;
    int holdFrames = 0;
};

// AddressSanitizer holds freed memory back for a while, so its resident memory grows by design.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryTells = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryTells = false;
#else
constexpr bool kMemoryTells = true;
#endif
#else
constexpr bool kMemoryTells = true;
#endif

// Resident memory in kilobytes, 0 where /proc cannot tell.
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

bool OnGrid(engine::Vector3 cell, engine::Vector2 size) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
}

std::string Cell(engine::Vector3 cell) {
    return "(" + std::to_string(static_cast<int>(cell.x)) + "," + std::to_string(static_cast<int>(cell.y)) + ")";
}

// What is wrong with the climber on the wall of the route being played; empty when nothing is.
std::string ClimberProblem(engine::Runtime& rt) {
    const auto& climbing = rt.Asset<topout::ClimbingData>("ClimbingData");
    const auto& grid = rt.Asset<topout::GridData>("GridData");
    if (!climbing.routeRuntime || grid.gridDimensions.x <= 0) return "";
    const auto& at = rt.Asset<topout::PositionData>("PositionData");
    const std::string where = " on " + climbing.routeRuntime->routeID;
    if (!OnGrid(at.hands(), grid.gridDimensions) || !OnGrid(at.feet(), grid.gridDimensions))
        return "climber off the grid" + where + ": hands " + Cell(at.hands()) + ", feet " +
               Cell(at.feet());
    // In a jump the feet wait under the target while the hands are still in flight, and stay
    // there when a hold timer runs out in mid-air, until the fall puts the climber back.
    const auto& move = rt.Asset<topout::MoveData>("MoveData");
    if (move.isJump && (move.isMoving || !move.CanMove())) return "";
    const engine::Vector2 stance = at.GetRelativeFeetPos().XY();
    const auto& allowed = at.validSecondaryRelatives;
    if (std::none_of(allowed.begin(), allowed.end(), [&](engine::Vector2 s) { return s == stance; }))
        return "stance not allowed" + where + ": hands " + Cell(at.hands()) + ", feet " +
               Cell(at.feet()) + (move.isMoving ? ", moving" : ", still") +
               (move.isJump ? ", jump of " + std::to_string(move.jumpSize) : "");
    return "";
}

// Only trouble is worth a line over a million frames.
class ErrorsOnly : public engine::LogSink {
public:
    explicit ErrorsOnly(std::ostream& to) : out(to) {}
    void Write(engine::LogLevel level, std::string_view text) override {
        if (level == engine::LogLevel::Error && reported++ < kMostLines) out << "error: " << text << "\n";
    }

private:
    static constexpr int kMostLines = 20;
    std::ostream& out;
    int reported = 0;
};

// What the soak sets up around its runtime, undone on the way out: the log sinks, and a fresh
// data folder of this process (so the soak starts from no progress and leaves nothing) unless
// the caller named one.
class SoakSetting {
public:
    SoakSetting(const ShellOptions& options, std::ostream& err) : errors(err) {
        engine::Log::AddSink(&errors);
        if (!options.logFile.empty()) {
            story = options.logFile == "-" ? engine::StreamSink::Stdout() : engine::StreamSink::File(options.logFile);
            if (story) engine::Log::AddSink(story.get());
        }
        dataDir = options.dataDir;
        if (dataDir.empty()) {
            std::error_code ec;
            scratch = std::filesystem::temp_directory_path(ec) / ("topout-soak-" + std::to_string(getpid()));
            std::filesystem::create_directories(scratch, ec);
            dataDir = ec ? "" : scratch.string();
        }
    }
    ~SoakSetting() {
        engine::Log::RemoveSink(&errors);
        if (story) engine::Log::RemoveSink(story.get());
        std::error_code ec;
        if (!scratch.empty()) std::filesystem::remove_all(scratch, ec);
    }
    SoakSetting(const SoakSetting&) = delete;
    SoakSetting& operator=(const SoakSetting&) = delete;

    bool logOpen(const ShellOptions& options) const { return options.logFile.empty() || story; }
    std::string dataDir;

private:
    ErrorsOnly errors;
    std::unique_ptr<engine::LogSink> story;
    std::filesystem::path scratch;
};

} // namespace

int RunSoak(const ShellOptions& options, std::ostream& out, std::ostream& err) {
    // A climb of each route in turn: long enough for the intro and a good many moves.
    constexpr long kClimbFrames = 900;
    // Leaving a climb: the pause menu opens this long before its end, and half of it later
    // the climb is left.
    constexpr long kLeaveFrames = 120;
    // Memory may grow this much past the first lap of the routes (allocator slack, caches).
    constexpr long kRssSlackKb = 16 * 1024;

    const SoakSetting setting(options, err);
    if (!setting.logOpen(options)) {
        err << "--log: cannot open '" << options.logFile << "' for writing\n";
        return 2;
    }
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.dataDir = setting.dataDir;
    runtimeOptions.contentDir = options.contentDir;
    runtimeOptions.assetsDir = PackagedAssetsDir();
    runtimeOptions.seed = options.seed;
    runtimeOptions.deterministicFiles = true;
    engine::Runtime rt(runtimeOptions);
    rt.input.screenSize = options.size;
    topout::Metadata catalogue;
    std::string problem;
    if (!topout::ContentManager::ReadCatalogue(rt.resources(), catalogue, problem) || catalogue.routes.empty()) {
        err << "soak: no routes to climb: " << (problem.empty() ? "the catalogue lists none" : problem) << "\n";
        return 1;
    }
    RandomKeys keys(options.seed);
    rt.SetPlatform(&keys);
    scenes::RegisterScenes(rt);
    scenes::SkipTutorial(rt);
    scenes::RequestRoute(rt, catalogue.routes.front().routeID);
    rt.LoadSceneNow(scenes::kStartScene);

    const size_t lap = catalogue.routes.size();
    const auto began = std::chrono::steady_clock::now();
    long rssStart = 0, rssLimit = 0;
    size_t handlersStart = 0, handlersMost = 0, handlersLimit = 0, climbs = 1;
    std::string violation;
    for (long frame = 1; frame <= *options.soak && violation.empty(); ++frame) {
        rt.Frame(1.0 / 60);
        if (frame == 1) topout::ProgressManager::UnlockAll(); // every jump and area open
        violation = ClimberProblem(rt);
        if (!violation.empty()) {
            violation = "frame " + std::to_string(frame) + ": " + violation;
            break;
        }
        // Every other climb ends with the player leaving for the menus, whose pages then
        // come back on before the next climb starts from there.
        const long intoClimb = frame % kClimbFrames;
        if (climbs % 2 == 1 && intoClimb == kClimbFrames - kLeaveFrames) PressControl(rt, "pauseBtn");
        if (climbs % 2 == 1 && intoClimb == kClimbFrames - kLeaveFrames / 2) PressControl(rt, "backBtn");
        if (intoClimb != 0) continue;
        // The end of a climb: the counts are taken at the same point of every climb.
        const size_t handlers = topout::EventManager::HandlerCount();
        const long rss = ResidentKb();
        handlersMost = std::max(handlersMost, handlers);
        if (climbs == lap) {
            rssStart = rss;
            rssLimit = rss + kRssSlackKb;
            handlersStart = handlersMost;
            // A climb leaves a page or two subscribed that another did not.
            handlersLimit = handlersMost + handlersMost / 4;
        } else if (climbs > lap && handlers > handlersLimit) {
            violation = "frame " + std::to_string(frame) + ": the bus holds " + std::to_string(handlers) +
                        " handlers, at most " + std::to_string(handlersStart) + " in the first lap of the routes";
        } else if (kMemoryTells && climbs > lap && rssStart > 0 && rss > rssLimit) {
            violation = "frame " + std::to_string(frame) + ": resident memory " + std::to_string(rss) +
                        " kB, it was " + std::to_string(rssStart) + " kB after the first lap";
        }
        const topout::RouteMetadata& next = catalogue.routes[climbs++ % lap];
        if (topout::ContentManager* content = topout::ContentManager::instance()) content->currentArea = next.sceneID;
        topout::RaiseStartSequence(next.routeID);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    rt.SetPlatform(nullptr);
    if (!violation.empty()) {
        err << "soak: " << violation << "\n";
        return 1;
    }
    char figures[64];
    std::snprintf(figures, sizeof figures, "%.1f", seconds);
    out << "soak frames=" << *options.soak << " seed=" << options.seed << " climbs=" << climbs
        << " seconds=" << figures << " rss_kb_lap=" << rssStart << " rss_kb_end=" << ResidentKb()
        << " handlers_lap=" << handlersStart << " handlers_end=" << topout::EventManager::HandlerCount()
        << " handlers_max=" << handlersMost << "\n";
    return 0;
}

} // namespace app
