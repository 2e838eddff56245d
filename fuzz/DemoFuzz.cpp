// The showcase sequence, checked against the packaged catalogue: any text reads or fails with a
// message, and a sequence it accepts ends with the closing stop and names catalogue routes.
#include "engine/store/AtomicFile.h"
#include "fuzz/FuzzKit.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "game/demo/DemoSequence.h"

#include <algorithm>

namespace {

// Built on the first call and kept for the whole run, so later inputs cost only their own parse; a
// packaged file that does not read aborts there, before any input is judged.
const topout::Metadata& Catalogue() {
    static const topout::Metadata catalogue = [] {
        topout::Metadata read;
        std::string text, error;
        fuzz::Require(engine::ReadWholeFile(std::string(TOPOUT_ASSETS_DIR) + "/metadataFile.json", text, &error) &&
                          topout::ParseMetadata(text, read, error),
                      "the packaged catalogue does not read");
        return read;
    }();
    return catalogue;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const topout::Metadata& catalogue = Catalogue();
    std::vector<topout::RouteNavData> sequence;
    std::string problem;
    if (!topout::ParseDemoSequence(fuzz::Text(data, size), catalogue, "Island_Scene", sequence, problem)) {
        fuzz::Require(!problem.empty(), "a refused sequence gives no reason");
        return 0;
    }
    // The emptiness test comes first because back() on an empty vector is undefined.
    fuzz::Require(!sequence.empty() && sequence.back().routeName == topout::RouteNavData::kEndDemo,
                  "an accepted sequence does not end with the closing stop");
    // The last stop is left out, having just been matched against the closing marker: with three
    // stops, indices 0 and 1 are looked up. Writing i + 1 < size() also avoids size() - 1, which
    // would wrap round on an empty vector.
    for (size_t i = 0; i + 1 < sequence.size(); ++i)
        fuzz::Require(std::any_of(catalogue.routes.begin(), catalogue.routes.end(),
                                  [&](const topout::RouteMetadata& r) { return r.routeID == sequence[i].routeName; }),
                      "an accepted sequence names a route the catalogue does not have");
    return 0;
}
