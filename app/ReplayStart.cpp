#include "app/ReplayStart.h"

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentRecords.h"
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
    scenes::RequestRoute(runtime, replay.routeID);
    // A replay is watched, not climbed: no lessons over it.
    scenes::SkipTutorial(runtime);
    file = path;
    pending = true;
    return true;
}

bool ReplayStart::Frame(std::ostream& err) {
    if (!pending) return true;
    topout::ReplayDirector* director = topout::ReplayDirector::Active();
    // The climb has begun once the recorder records it.
    if (!director || !director->recorder || !director->recorder->recording) return true;
    pending = false;
    std::string error;
    if (!director->PlayFile(replay, error)) {
        err << "--play-replay: " << file << ": " << error << "\n";
        engine::Log::Info("replay " + file + " refused: " + error);
        return false;
    }
    engine::Log::Info("playing the replay " + file);
    const topout::ClimbingData* climbing = director->climbingData;
    if (climbing && climbing->routeRuntime && topout::RouteFingerprint(*climbing->routeRuntime) != replay.content)
        engine::Log::Info("the replay " + file + " was made on other holds of " + replay.routeID);
    return true;
}

} // namespace app
