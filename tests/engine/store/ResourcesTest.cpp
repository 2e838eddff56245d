/*
 * Checks lookup of .json resources by name, without the ending, across a content folder and a
 * packaged assets folder, where a content file hides the packaged one of the same name. SetUp lays
 * out both trees for every test, and a Resources object is then built on them, or with an empty
 * path to leave a folder out. Loading gives the text or nothing, and listing merges the names of
 * both folders.
 */
#include "engine/store/Resources.h"

#include "engine/core/Log.h"
#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace engine {
namespace {

using store_test::TempDir;
using store_test::WriteRaw;

class ResourcesTest : public ::testing::Test {
protected:
    TempDir tmp;
    std::string content = tmp / "content";
    std::string assets = tmp / "assets";
    ScopedLogCapture log;

    // slab lies in both folders to show the override, right_left_right and overhang in one each;
    // readme.txt has the wrong ending, and secret.json sits just above both roots, where ../secret
    // would lead.
    void SetUp() override {
        WriteRaw(assets + "/routes/right_left_right.json", "packaged rlr");
        WriteRaw(assets + "/routes/slab.json", "packaged slab");
        WriteRaw(assets + "/routes/readme.txt", "not a route");
        WriteRaw(assets + "/routes/nested/deep.json", "one level down");
        WriteRaw(assets + "/tuning.json", "packaged tuning");
        WriteRaw(content + "/routes/slab.json", "modded slab");
        WriteRaw(content + "/routes/overhang.json", "modded overhang");
        WriteRaw(tmp / "secret.json", "outside the roots");
    }
};

TEST_F(ResourcesTest, ContentFolderOverridesTheAssetsFileByFile) {
    Resources res(content, assets);
    EXPECT_EQ(res.LoadText("routes/slab"), "modded slab");
    EXPECT_EQ(res.LoadText("routes/right_left_right"), "packaged rlr");
    EXPECT_EQ(res.LoadText("routes/overhang"), "modded overhang");
    EXPECT_EQ(res.LoadText("routes/nested/deep"), "one level down");
    EXPECT_EQ(res.LoadText("tuning"), "packaged tuning");
    EXPECT_EQ(res.LoadText("routes/missing"), std::nullopt);
    EXPECT_EQ(res.LoadText("routes/readme"), std::nullopt) << "only .json files are resources";
    EXPECT_TRUE(log.sink.Lines().empty()) << "a missing resource is the caller's to report";
}

// A file the player pointed at that cannot be read is told as it is, never swapped for the
// packaged one of the same name.
TEST_F(ResourcesTest, AContentFileThatCannotBeReadNamesWhyAndIsNotReplacedByThePackagedOne) {
    std::filesystem::create_directories(content + "/routes/right_left_right.json");
    // /dev/zero never ends, and opening a pipe for reading normally blocks until a writer comes,
    // so the kind of file has to be checked before its content is read; without that the test
    // could hang instead of failing.
    std::filesystem::create_symlink("/dev/zero", content + "/tuning.json");
    ASSERT_EQ(::mkfifo((content + "/routes/pipe.json").c_str(), 0600), 0);
    // With this, every case but routes/missing has a readable packaged twin, so a silent fallback
    // would return text.
    WriteRaw(assets + "/routes/pipe.json", "packaged pipe");
    Resources res(content, assets);
    const std::pair<const char*, std::string> cases[] = {
        {"routes/right_left_right", "'" + content + "/routes/right_left_right.json' is a folder"},
        {"tuning", "'" + content + "/tuning.json' is not a regular file"},
        {"routes/pipe", "'" + content + "/routes/pipe.json' is not a regular file"},
        {"routes/missing", "not found"},
    };
    for (const auto& [name, why] : cases) {
        std::string problem;
        EXPECT_EQ(res.LoadText(name, &problem), std::nullopt) << name;
        EXPECT_EQ(problem, why) << name;
    }
}

TEST_F(ResourcesTest, WithoutAContentFolderOnlyTheAssetsCount) {
    Resources res("", assets);
    EXPECT_EQ(res.contentDir(), "");
    EXPECT_EQ(res.assetsDir(), assets);
    EXPECT_EQ(res.LoadText("routes/slab"), "packaged slab");
    EXPECT_EQ(res.LoadText("routes/overhang"), std::nullopt);
    EXPECT_EQ(Resources("", "").LoadText("tuning"), std::nullopt);
}

TEST_F(ResourcesTest, UnsafeNamesAreRefusedWithOneLine) {
    Resources res(content, assets);
    // a..b is refused although it climbs nowhere: two dots in a row are enough.
    const char* refused[] = {"../secret", "routes/../../secret", "/etc/hostname", "routes\\slab", "", "a..b"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        // Emptied for each name, so the count of one belongs to this name alone.
        log.sink.Clear();
        EXPECT_EQ(res.LoadText(name), std::nullopt);
        ASSERT_EQ(log.sink.Lines().size(), 1u);
        EXPECT_EQ(log.sink.Lines()[0].level, LogLevel::Error);
    }
    log.sink.Clear();
    EXPECT_TRUE(res.List("../assets").empty());
    EXPECT_EQ(log.sink.Lines().size(), 1u);
}

TEST_F(ResourcesTest, ListMergesBothFoldersSortedWithoutDuplicates) {
    Resources res(content, assets);
    EXPECT_EQ(res.List("routes"), (std::vector<std::string>{"overhang", "right_left_right", "slab"}));
    EXPECT_EQ(res.List("routes/nested"), std::vector<std::string>{"deep"});
    // An empty name lists the top of both folders, though LoadText refuses it; the routes folder
    // itself is not listed.
    EXPECT_EQ(res.List(""), std::vector<std::string>{"tuning"});
    EXPECT_TRUE(res.List("nowhere").empty());
    EXPECT_EQ(Resources("", assets).List("routes"), (std::vector<std::string>{"right_left_right", "slab"}));
    EXPECT_TRUE(log.sink.Lines().empty());
}

} // namespace
} // namespace engine
