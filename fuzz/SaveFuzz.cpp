// The save file: any text reads or fails with a message, and a save the game writes reads back
// to the same record.
#include "fuzz/FuzzKit.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    topout::SaveGame save;
    std::string error;
    if (!topout::ParseSaveGame(fuzz::Text(data, size), save, error)) return 0;
    const std::string written = topout::WriteSaveGame(save);
    topout::SaveGame again;
    fuzz::Require(topout::ParseSaveGame(written, again, error), "a written save does not read back");
    fuzz::Require(topout::WriteSaveGame(again) == written, "a written save reads back changed");
    return 0;
}
