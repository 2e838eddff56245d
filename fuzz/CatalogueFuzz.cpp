// The catalogue: whatever it holds, reading it never fails badly, and what the game would write
// back reads again to the same text.
#include "fuzz/FuzzKit.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    topout::Metadata catalogue;
    std::string error;
    if (!topout::ParseMetadata(fuzz::Text(data, size), catalogue, error)) return 0;
    const std::string written = topout::WriteMetadata(catalogue);
    topout::Metadata again;
    fuzz::Require(topout::ParseMetadata(written, again, error), "a written catalogue does not read back");
    fuzz::Require(topout::WriteMetadata(again) == written, "a written catalogue reads back changed");
    return 0;
}
