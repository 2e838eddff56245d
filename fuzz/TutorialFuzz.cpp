// The lesson file: any text reads or fails with a message, never throws, and a route it keeps
// is one it did not also give up on.
#include "fuzz/FuzzKit.h"
#include "game/tutorial/TutorialPath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    topout::TutorialContent content;
    std::string error;
    if (!topout::ParseTutorialContent(fuzz::Text(data, size), content, error)) {
        fuzz::Require(!error.empty(), "a refused lesson file gives no reason");
        return 0;
    }
    for (const auto& [routeID, route] : content.routes)
        for (const topout::TutorialPath& path : route.paths)
            fuzz::Require(path.statusArray.size() == path.positionArray.size(), "a path's cells and marks differ");
    return 0;
}
