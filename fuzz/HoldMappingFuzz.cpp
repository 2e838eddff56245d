// The hold mapping: any text gives rows or one message; the rows then make the points of a
// small wall of every hold code.
#include "fuzz/FuzzKit.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/content/ContentRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    topout::HoldMappingTable mapping;
    std::string error;
    if (!topout::ParseHoldMapping(fuzz::Text(data, size), mapping.colorMappings, error)) return 0;
    topout::RouteToGridCreator creator;
    creator.holdMapping = &mapping;
    topout::RouteRuntime route;
    route.dimensions = {4, 3};
    route.holds.holdArrayFlat = {0, 1, 2, 3, 4, 5, 6, 7, 8, -1, 99, 2147483647};
    creator.LoadPointsFromRoute(route);
    return 0;
}
