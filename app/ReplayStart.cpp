/*
 * Turns a replay file into a run that plays itself. Prepare does the refusing up front: it reads
 * and parses the file, checks the route and then the steps, and only after that asks for a climb
 * of the route. Frame then waits until that climb is being recorded, hands the parsed replay to
 * the director once, and later marks the end of the playback.
 */
#include "app/ReplayStart.h"

#include "engine/core/Log.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Runtime.h"
#include "game/animation/figure/ClimberClips.h"
#include "engine/store/AtomicFile.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentRecords.h"
#include "game/editor/RouteCheck.h"
#include "game/replay/ReplayDirector.h"
#include "game/replay/Replayer.h"
#include "scenes/Scenes.h"

#include <ostream>

namespace app {

bool ReplayStart::Prepare(engine::Runtime& runtime, const std::string& path, std::ostream& err) {
    std::string text, error;
    if (!engine::ReadWholeFile(path, text, &error, engine::kMaxReplayBytes)) {
        err << "--play-replay: " << path << ": cannot be read (" << error << ")\n";
        return false;
    }
    if (!topout::ParseReplay(text, replay, error)) {
        err << "--play-replay: " << path << ": " << error << "\n";
        return false;
    }
    if (std::string problem = scenes::CheckRoute(runtime, replay.routeID); !problem.empty()) {
        err << "--play-replay: " << path << ": " << problem << "\n";
        return false;
    }
    // Every step through the climbing rules, and its animation among the climber's, before
    // anything runs, so a refused replay leaves nothing behind.
    if (!FitsRules(runtime, error)) {
        err << "--play-replay: " << path << ": " << error << "\n";
        return false;
    }
    scenes::RequestRoute(runtime, replay.routeID);
    // A replay is watched, not climbed: no lessons over it.
    scenes::SkipTutorial(runtime);
    // Kept because Frame names the file in its own messages, after Prepare has returned.
    file = path;
    pending = true;
    return true;
}

bool ReplayStart::FitsRules(engine::Runtime& runtime, std::string& error) const {
    topout::RouteContent content;
    if (!topout::ContentManager::ReadRouteFile(runtime.resources(), replay.routeID, content, error))
        return false;
    topout::SolverRules rules;
    // The rules are loaded with jumps on, whatever area the route belongs to.
    if (!topout::LoadSolverRules(runtime.resources(), true, rules, error)) return false;
    topout::RouteRuntime route = content.routeData;
    route.holds = content.holdsData;
    topout::HoldMappingTable mapping;
    mapping.colorMappings = rules.holdMapping;
    topout::RouteToGridCreator creator;
    creator.holdMapping = &mapping;
    topout::GridData grid;
    grid.gridCreator = &creator;
    // The grid points to the creator and the creator to the mapping, so both links are set before
    // the points are made, and these locals have to outlive the check below.
    grid.CreatePointsFromGymData(route);
    // The climber's states are known before its scene is built.
    const auto states = topout::BuildClimberController(topout::ClimberClipLengths{});
    topout::ReplayCheck check;
    check.grid = &grid;
    check.stances = &rules.stances;
    check.knownAnimation = [&states](const std::string& name) { return states->FindState(name) != nullptr; };
    return topout::ReplayFitsRoute(replay, route, check, error);
}

namespace {
// The last step stays on the wall this long before the playback ends.
constexpr float kEndAfter = 1;
} // namespace

bool ReplayStart::Frame(std::ostream& err) {
    topout::ReplayDirector* director = topout::ReplayDirector::Active();
    // This test stands before the pending one because playing becomes true only after pending is
    // cleared; further down it would not be reached. isOver keeps the end from being logged again
    // on later frames.
    if (playing && !isOver && director && director->SecondsSinceFileEnded() >= kEndAfter) {
        isOver = true;
        engine::Log::Info("replay end: " + topout::DescribeReplayEnd(replay.steps));
    }
    if (!pending) return true;
    // The climb has begun once the recorder records it.
    if (!director || !director->recorder || !director->recorder->recording) return true;
    // Cleared before PlayFile, so the replay is handed over once, even when it is refused.
    pending = false;
    std::string error;
    if (!director->PlayFile(replay, error)) {
        err << "--play-replay: " << file << ": " << error << "\n";
        engine::Log::Info("replay " + file + " refused: " + error);
        return false;
    }
    engine::Log::Info("playing the replay " + file);
    playing = true;
    return true;
}

} // namespace app
