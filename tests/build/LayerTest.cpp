// The layers only look down: engine below platform and game, game below scenes, app on top.
// Subsystems of the game include each other without cycles, so any one of them can be read (and
// tested) with only what it stands on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string from;  // source file, relative to the tree
    std::string to;    // included header, as written
    int line;
};

// Walks the five layer folders and keeps quoted includes; names in angle brackets never match, so
// headers included that way play no part. Lines count from 1, since the counter goes up before the
// match. A layer folder that doesn't exist makes the directory iterator throw rather than yield
// nothing.
std::vector<Include> ProjectIncludes(const fs::path& root) {
    // Group 1 is the path between the quotes. The backslash before the last quote keeps the
    // group's closing parenthesis and that quote from ending the raw string early.
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> found;
    for (const char* top : {"engine", "platform", "game", "scenes", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            std::string text;
            int number = 0;
            while (std::getline(in, text)) {
                ++number;
                std::smatch match;
                if (std::regex_search(text, match, includeLine))
                    found.push_back({fs::relative(entry.path(), root).generic_string(), match[1], number});
            }
        }
    }
    return found;
}

std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

std::string Folder(const std::string& path) { return fs::path(path).parent_path().generic_string(); }

// game/<subsystem>, whatever subfolder a file sits in.
std::string Subsystem(const std::string& path) {
    // "game/a/b/x.h" is cut at the second slash to "game/a". A file directly in game has no second
    // slash, so its whole path counts as a subsystem of its own.
    const auto second = path.find('/', path.find('/') + 1);
    return path.substr(0, second);
}

// What each layer may include besides itself.
bool Allowed(const std::string& from, const std::string& to) {
    const std::string a = TopFolder(from);
    const std::string b = TopFolder(to);
    if (b == "engine") return true;
    if (a == "engine") return false;
    // One folder has to lie above the other or be the same: platform/a/x.cpp may include
    // platform/a/b/y.h and platform/z.h, but not platform/c/w.h.
    if (a == "platform") return Folder(from).rfind(Folder(to), 0) == 0 || Folder(to).rfind(Folder(from), 0) == 0;
    if (a == "game") return b == "game";
    if (a == "scenes") return b == "game" || b == "scenes";
    return a == "app" && b != "tests" && b != "bench";
}

} // namespace

TEST(Layers, NoSourceIncludesALayerAboveIt) {
    const fs::path root = TOPOUT_SOURCE_DIR;
    const auto includes = ProjectIncludes(root);
    // With no includes found, the loop below would check nothing and pass.
    ASSERT_FALSE(includes.empty());
    for (const auto& inc : includes) {
        EXPECT_TRUE(fs::exists(root / inc.to)) << inc.from << ":" << inc.line << " includes " << inc.to
                                               << ", which is not a path from the top of the tree";
        EXPECT_TRUE(Allowed(inc.from, inc.to)) << inc.from << ":" << inc.line << " reaches up to " << inc.to;
    }
}

TEST(Layers, GameFoldersIncludeEachOtherWithoutCycles) {
    const fs::path root = TOPOUT_SOURCE_DIR;
    std::map<std::string, std::set<std::string>> edges;
    for (const auto& inc : ProjectIncludes(root)) {
        if (TopFolder(inc.from) != "game" || TopFolder(inc.to) != "game") continue;
        if (Subsystem(inc.from) != Subsystem(inc.to)) edges[Subsystem(inc.from)].insert(Subsystem(inc.to));
    }
    std::map<std::string, int> state;  // 1 on the current path, 2 done
    std::vector<std::string> path;
    // Depth-first walk in which meeting a folder still on the current path closes a cycle. It is a
    // std::function so that the lambda can call itself.
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        // Indexing adds an empty entry for a folder that includes nothing. Inserting into a
        // std::map leaves its iterators valid, so the outer loop over edges can go on.
        for (const auto& next : edges[folder]) {
            if (state[next] == 1) {
                std::string cycle;
                // With a, b, c on the path and b next, this starts at b and the message reads "b
                // -> c -> b".
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) cycle += *it + " -> ";
                ADD_FAILURE() << "include cycle: " << cycle << next;
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[folder] = 2;
    };
    for (const auto& [folder, _] : edges)
        if (state[folder] == 0) visit(folder);
}
