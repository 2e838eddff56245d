// A share code as a player types or pastes it: refused with a reason, or read into a route the
// game plays, whose own code is the text it came from (one route, one code).
#include "fuzz/FuzzKit.h"
#include "game/content/ContentRecords.h"
#include "game/content/RouteFileCheck.h"
#include "game/content/ShareCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string code = topout::TrimShareCode(fuzz::Text(data, size));
    topout::RouteContent route;
    std::string problem;
    if (!topout::DecodeShareCode(code, "shared", route, problem)) {
        fuzz::Require(!problem.empty(), "a code was refused without a reason");
        return 0;
    }
    fuzz::Require(topout::CheckRouteContent(route, problem), "a code gave a route the game refuses");
    std::string again;
    fuzz::Require(topout::EncodeShareCode(route, again, problem), "a decoded route has no code");
    fuzz::Require(again == code, "a decoded route's code differs from the code it came from");
    return 0;
}
