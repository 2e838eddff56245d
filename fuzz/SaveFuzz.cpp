// The save file: any text reads or fails with a message, a save the game writes reads back to
// the same record, and a save merged into itself keeps its shape and names each assisted route
// once.
#include "fuzz/FuzzKit.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "game/content/SaveMerge.h"

#include <unordered_set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    topout::SaveGame save;
    std::string error;
    if (!topout::ParseSaveGame(fuzz::Text(data, size), save, error)) return 0;
    const std::string written = topout::WriteSaveGame(save);
    topout::SaveGame again;
    fuzz::Require(topout::ParseSaveGame(written, again, error), "a written save does not read back");
    fuzz::Require(topout::WriteSaveGame(again) == written, "a written save reads back changed");
    if (!topout::SaveShapeProblem(save).empty()) return 0;
    const topout::SaveGame merged = topout::MergeSaves(save, save, {});
    fuzz::Require(topout::SaveShapeProblem(merged).empty(), "a merged save lost its shape");
    std::unordered_set<std::string> assisted;
    for (const std::string& id : merged.assisted)
        fuzz::Require(assisted.insert(id).second, "a merged save names an assisted route twice");
    return 0;
}
