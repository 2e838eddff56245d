// The layers only look down: engine below platform and game, game below scenes, app on top.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string from;  // source file, relative to the tree
    std::string to;    // included header, as written
    int line;
};

std::vector<Include> ProjectIncludes(const fs::path& root) {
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


// What each layer may include besides itself.
bool Allowed(const std::string& from, const std::string& to) {
    const std::string a = TopFolder(from);
    const std::string b = TopFolder(to);
    if (b == "engine") return true;
    if (a == "engine") return false;
    if (a == "platform") return Folder(from).rfind(Folder(to), 0) == 0 || Folder(to).rfind(Folder(from), 0) == 0;
    if (a == "game") return b == "game";
    if (a == "scenes") return b == "game" || b == "scenes";
    return a == "app" && b != "tests" && b != "bench";
}

} // namespace

TEST(Layers, NoSourceIncludesALayerAboveIt) {
    const fs::path root = TOPOUT_SOURCE_DIR;
    const auto includes = ProjectIncludes(root);
    ASSERT_FALSE(includes.empty());
    for (const auto& inc : includes) {
        EXPECT_TRUE(fs::exists(root / inc.to)) << inc.from << ":" << inc.line << " includes " << inc.to
                                               << ", which is not a path from the top of the tree";
        EXPECT_TRUE(Allowed(inc.from, inc.to)) << inc.from << ":" << inc.line << " reaches up to " << inc.to;
    }
}
