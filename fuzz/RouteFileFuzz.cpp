// A route file, read and built into the grid the climb is played on, with the packaged hold
// mapping; then written back, which must read again to the same text. The route reader, with
// and without an author's repairs: a repaired route is whole, and a second repair mends nothing.
#include "fuzz/FuzzKit.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "game/content/RouteFileCheck.h"

#include <fstream>
#include <iterator>

namespace {

topout::HoldMappingTable& PackagedMapping() {
    // Lives until the program ends, so the pointer each input's creator takes to it stays valid.
    static topout::HoldMappingTable mapping = [] {
        topout::HoldMappingTable table;
        std::ifstream in(TOPOUT_ASSETS_DIR "/holdMapping.json");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        fuzz::Require(topout::ParseHoldMapping(text, table.colorMappings, error), "the packaged hold mapping");
        return table;
    }();
    return mapping;
}

// Reads the same text twice: first without a fix list, where a refusal is a fair result and only
// an accepted route is checked, then with one, where a text past repair ends the check.
void CheckTheReader(const std::string& text) {
    topout::RouteContent read;
    std::string error;
    if (topout::ReadRouteText(text, "", read, error))
        fuzz::Require(topout::CheckRouteContent(read, error), "the reader let through a route the check refuses");
    std::vector<std::string> fixes;
    topout::RouteContent repaired;
    if (!topout::ReadRouteText(text, "", repaired, error, &fixes)) return;
    const auto size = repaired.routeData.dimensions;
    // Each side is widened before multiplying, so the product is not worked out in int. A negative
    // side would become a huge count, but the range check below aborts before the count is used.
    const size_t cells = static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
    fuzz::Require(size.x >= 1 && size.y >= 1 && size.x <= topout::kMaxRouteWidth && size.y <= topout::kMaxRouteHeight,
                  "a repaired route has a size no route has");
    fuzz::Require(repaired.holdsData.holdArrayFlat.size() == cells && repaired.holdsData.lockArrayFlat.size() == cells,
                  "a repaired route's lists do not fit its size");
    topout::RouteContent again;
    // The list from the first repair is passed in again, so the loop below passes only if every
    // entry left in it, from either read, starts with the prefix.
    fuzz::Require(topout::ReadRouteText(topout::WriteRouteContent(repaired), "", again, error, &fixes),
                  "a repaired route does not read back");
    for (const std::string& fix : fixes)
        fuzz::Require(fix.rfind("still: ", 0) == 0, "a second repair mended something");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    // Comes before the parse, so texts that ParseRouteContent refuses still reach the reader.
    CheckTheReader(text);
    topout::RouteContent content;
    std::string error;
    if (!topout::ParseRouteContent(text, content, error)) return 0;
    topout::RouteToGridCreator creator;
    creator.holdMapping = &PackagedMapping();
    topout::GridData grid;
    grid.gridCreator = &creator;
    topout::RouteRuntime route = content.routeData;
    route.holds = content.holdsData;
    grid.CreatePointsFromGymData(route);
    // Every look-up stays safe, on the grid and off it.
    const int w = grid.climbablePoints.width(), h = grid.climbablePoints.height();
    // Starts one cell before the grid. Up to 16 cells a side the step is 1 and both outside edges
    // are visited; above that it is an eighth of the side, so 100 rows give -1, 11, 23 and so on
    // to 95, nine rows instead of 102.
    for (int y = -1; y <= h; y += h > 16 ? h / 8 : 1)
        for (int x = -1; x <= w; x += w > 16 ? w / 8 : 1) {
            const engine::Vector3 cell{static_cast<float>(x), static_cast<float>(y), 0};
            grid.GetPointAt(cell);
            grid.GetLockAt(cell);
            grid.PointIsClimbable(cell);
        }

    const std::string written = topout::WriteRouteContent(content);
    topout::RouteContent again;
    fuzz::Require(topout::ParseRouteContent(written, again, error), "a written route does not read back");
    // Compares the two written texts and not the input, whose layout may differ from the writer's.
    fuzz::Require(topout::WriteRouteContent(again) == written, "a written route reads back changed");
    return 0;
}
