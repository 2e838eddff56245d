// What runs is what is placed: every component and data asset the game defines is made somewhere
// a player reaches (a scene, the shell, or game code that builds objects at run time), so no
// behaviour lives only in its tests. The few that stay unplaced are named here and, with the
// reason, in docs/architecture.md.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Left unplaced on purpose; docs/architecture.md says why.
const std::set<std::string> kUnplaced = {};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every .h and .cpp under the folders, read whole.
std::map<std::string, std::string> Sources(const fs::path& root, std::initializer_list<const char*> tops) {
    std::map<std::string, std::string> files;
    for (const char* top : tops)
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (ext == ".h" || ext == ".cpp")
                files[fs::relative(entry.path(), root).generic_string()] = ReadAll(entry.path());
        }
    return files;
}

TEST(Placed, EveryComponentAndDataAssetOfTheGameIsMadeWhereAPlayerReachesIt) {
    const fs::path root = TOPOUT_SOURCE_DIR;
    const auto game = Sources(root, {"game"});
    const auto reachable = Sources(root, {"game", "scenes", "app"});

    // Class -> its base, for every class of the game with one public base.
    static const std::regex declaration(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+([\w:]+))");
    std::map<std::string, std::string> baseOf;
    for (const auto& [path, text] : game)
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
            baseOf[(*it)[1]] = (*it)[2];
    auto isKind = [&](std::string name) {
        for (int depth = 0; depth < 16 && baseOf.count(name); ++depth) {
            name = baseOf[name];
            if (name.starts_with("engine::")) name = name.substr(8);
            if (name == "Component" || name == "Graphic" || name == "DataAsset") return true;
        }
        return false;
    };
    std::set<std::string> bases;
    for (const auto& [name, base] : baseOf)
        bases.insert(base.starts_with("topout::") ? base.substr(8) : base);

    static const std::regex making(R"((?:AddComponent|Asset)<(?:topout::)?(\w+)>)");
    std::set<std::string> made;
    for (const auto& [path, text] : reachable)
        for (std::sregex_iterator it(text.begin(), text.end(), making), end; it != end; ++it)
            made.insert((*it)[1]);

    for (const auto& [name, base] : baseOf) {
        // A base class is placed through the classes built on it.
        if (!isKind(name) || bases.count(name)) continue;
        const bool placed = made.count(name) > 0;
        if (kUnplaced.count(name))
            EXPECT_FALSE(placed) << name << " is placed now: take it off the unplaced lists";
        else
            EXPECT_TRUE(placed) << name << " is made by no scene and no game code: place it or remove it";
    }
}

} // namespace
