// The settings file: whatever is on disk, the store opens (a broken file moved aside), answers,
// and what it writes opens again with the same values.
#include "fuzz/FuzzKit.h"
#include "engine/store/SettingsStore.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// The folder of this run, gone when the run ends. In memory where there is a RAM disk: every
// write syncs the disk, which would slow the run to a crawl.
struct Scratch {
    std::filesystem::path dir =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("topout-fuzz-settings-" + std::to_string(getpid()));
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Scratch scratch;
    const std::filesystem::path& dir = scratch.dir;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    const std::string path = (dir / engine::SettingsStore::kFileName).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    int volume = 0;
    std::string scene;
    {
        engine::SettingsStore store(path);
        volume = store.GetInt("musicVolume", 8);
        scene = store.GetString("lastLoadedScene", "");
        store.SetString("lastRoute", "routes/right_left_right");
        store.Flush();
    }
    engine::SettingsStore again(path);
    fuzz::Require(again.GetInt("musicVolume", 8) == volume, "an int setting changed over a write");
    fuzz::Require(again.GetString("lastLoadedScene", "") == scene, "a text setting changed over a write");
    fuzz::Require(again.GetString("lastRoute") == "routes/right_left_right", "a setting written was lost");
    return 0;
}
