// A replay file: read, walked through the rules on a packaged route as the game checks it before playing,
// and written back, which must read again to the same text.
#include "fuzz/FuzzKit.h"
#include "game/climbing/ClimbingTuning.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "game/replay/ReplayFile.h"

#include <fstream>
#include <iterator>

namespace {

const topout::RouteRuntime& PackagedRoute() {
    static const topout::RouteRuntime route = [] {
        std::ifstream in(TOPOUT_ASSETS_DIR "/routes/right_left_right.json");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        topout::RouteContent content;
        std::string error;
        fuzz::Require(topout::ParseRouteContent(text, content, error), "the packaged route");
        topout::RouteRuntime r = content.routeData;
        r.holds = content.holdsData;
        return r;
    }();
    return route;
}

// The packaged route's grid under the packaged hold mapping, and the stances of the default
// tuning: what the game walks a replay's steps on.
const topout::ReplayCheck& PackagedCheck() {
    static topout::HoldMappingTable mapping;
    static topout::RouteToGridCreator creator;
    static topout::GridData grid;
    static const std::vector<engine::Vector2> stances = topout::ClimbingTuning{}.validSecondaryRelatives;
    static const topout::ReplayCheck check = [] {
        std::ifstream in(TOPOUT_ASSETS_DIR "/holdMapping.json");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        fuzz::Require(topout::ParseHoldMapping(text, mapping.colorMappings, error), "the packaged hold mapping");
        creator.holdMapping = &mapping;
        grid.gridCreator = &creator;
        grid.CreatePointsFromGymData(PackagedRoute());
        topout::ReplayCheck c;
        c.grid = &grid;
        c.stances = &stances;
        c.knownAnimation = [](const std::string& name) { return name.size() < 16; };
        return c;
    }();
    return check;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    topout::ReplayFile replay;
    std::string error;
    if (!topout::ParseReplay(fuzz::Text(data, size), replay, error)) return 0;
    topout::ReplayFitsRoute(replay, PackagedRoute(), PackagedCheck(), error);
    const std::string written = topout::WriteReplay(replay);
    topout::ReplayFile again;
    fuzz::Require(topout::ParseReplay(written, again, error), "a written replay does not read back");
    fuzz::Require(topout::WriteReplay(again) == written, "a written replay reads back changed");
    return 0;
}
