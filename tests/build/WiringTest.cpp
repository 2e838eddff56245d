// Every bus event the game declares is raised somewhere and heard somewhere, and so is every
// channel; a channel is listened to in one place, and the game names events and channels by
// their declarations, never by the text of their keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = TOPOUT_SOURCE_DIR;

// A source file without its line comments, so a comment naming an event counts for nothing.
std::string Code(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream code;
    for (std::string line; std::getline(in, line);)
        code << line.substr(0, line.find("//")) << '\n';
    return code.str();
}

// The game's own sources (tests excluded), by path relative to the tree.
std::map<std::string, std::string> GameSources() {
    std::map<std::string, std::string> sources;
    for (const char* top : {"engine", "platform", "game", "scenes", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
            const auto ext = entry.path().extension();
            if (ext == ".h" || ext == ".cpp") sources[fs::relative(entry.path(), kRoot).generic_string()] = Code(entry.path());
        }
    }
    return sources;
}

std::vector<std::string> Declared(const std::string& header, const std::regex& declaration) {
    const std::string code = Code(kRoot / header);
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), declaration); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

// How often each name captured by `pattern` (its first group) occurs, over all files.
std::map<std::string, int> Named(const std::map<std::string, std::string>& sources, const std::string& pattern) {
    const std::regex re(pattern);
    std::map<std::string, int> named;
    for (const auto& [path, code] : sources)
        for (auto it = std::sregex_iterator(code.begin(), code.end(), re); it != std::sregex_iterator(); ++it)
            ++named[(*it)[1]];
    return named;
}

// The files in which `pattern` occurs.
std::vector<std::string> FilesWith(const std::map<std::string, std::string>& sources, const std::string& pattern) {
    const std::regex re(pattern);
    std::vector<std::string> files;
    for (const auto& [path, code] : sources)
        if (std::regex_search(code, re)) files.push_back(path);
    return files;
}

class Wiring : public ::testing::Test {
protected:
    std::map<std::string, std::string> sources = GameSources();
};

TEST_F(Wiring, EveryDeclaredEventIsRaisedAndHeard) {
    const auto events = Declared("game/core/EventManager.h", std::regex(R"(static constexpr BusEvent<\w+> (\w+)\{)"));
    ASSERT_FALSE(events.empty()) << "no declarations found: has the bus header moved?";
    auto raised = Named(sources, R"(TriggerEvent\(\s*(?:topout::)?EventManager::(\w+))");
    auto heard = Named(sources, R"(\bSubscribe(?:Once)?\(\s*(?:topout::)?EventManager::(\w+))");
    for (const std::string& event : events) {
        EXPECT_GT(raised[event], 0) << event << " is heard but never raised";
        EXPECT_GT(heard[event], 0) << event << " is raised but never heard";
    }
}

TEST_F(Wiring, EveryDeclaredChannelIsRaisedAndWiredInOnePlace) {
    const auto channels = Declared("game/core/Channels.h", std::regex(R"(inline constexpr ChannelName (\w+)\{)"));
    ASSERT_FALSE(channels.empty()) << "no declarations found: has the channel header moved?";
    // A raiser is given the channel's asset; what the channel does is the one Listen list.
    auto given = Named(sources, R"(\bChannel\(\s*\w+\s*,\s*channels::(\w+)\s*\))");
    auto listened = Named(sources, R"(\bListen\(\s*\w+\s*,\s*\w+\s*,\s*channels::(\w+))");
    for (const std::string& channel : channels) {
        EXPECT_GT(given[channel], 0) << channel << " is given to no raiser";
        EXPECT_EQ(listened[channel], 1) << channel << " must be listened to in exactly one place";
    }
}

TEST_F(Wiring, TheGameNamesEventsAndChannelsOnlyByTheirDeclarations) {
    for (const std::string& path : FilesWith(sources, R"(\b(Subscribe|SubscribeOnce|UnSubscribe|Trigger)Key\s*\()"))
        EXPECT_TRUE(path.starts_with("game/core/")) << path << " raises or hears an event by its key text";
    for (const std::string& path : FilesWith(sources, R"(\b(BusEvent<\w+>|ChannelName)\s*[({]\s*")"))
        EXPECT_TRUE(path == "game/core/EventManager.h" || path == "game/core/Channels.h")
            << path << " makes an event or a channel of its own";
    for (const std::string& path : FilesWith(sources, R"(Asset<\s*(topout::)?GameEvent\s*>)"))
        EXPECT_TRUE(path.starts_with("game/core/") || path == "scenes/Wiring.cpp")
            << path << " fetches a channel by a name of its own";
}

} // namespace
