/*
 * Writes settings through one store and reads them back through a second one on the same file, so
 * a test sees what reached the disk and not what the first store still holds in memory. The tests
 * flush before they open the second store, since a reader finds only what has been written. Others
 * plant a broken file or an impossible path first, then check the values, the files left in the
 * folder and the captured log lines together. The fixture gives each test its own folder and log.
 */
#include "engine/store/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using store_test::Entries;
using store_test::ReadRaw;
using store_test::TempDir;
using store_test::WriteRaw;

class SettingsStoreTest : public ::testing::Test {
protected:
    TempDir tmp;
    // Built from tmp, so it must stay declared below it: members are initialised in the order of
    // their declaration.
    std::string path = tmp / SettingsStore::kFileName;
    ScopedLogCapture log;
};

TEST_F(SettingsStoreTest, ValuesSurviveANewStoreOnTheSameFile) {
    {
        SettingsStore store(path);
        store.SetInt("musicVolume", 3);
        store.SetInt("musicVolume", 8);  // overwrite
        // The lowest int is written as a difference because 2147483648 does not fit an int, and a
        // minus in front of it would give a wider type.
        store.SetInt("lowest", -2147483647 - 1);
        store.SetString("lastRoute", "routes/right_left_right");
        store.SetString("name", "Zoë \"the \\ cat\"\n");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        store.Flush();
    }
    SettingsStore again(path);
    EXPECT_EQ(again.GetInt("musicVolume"), 8);
    EXPECT_EQ(again.GetInt("lowest"), -2147483647 - 1);
    EXPECT_EQ(again.GetString("lastRoute"), "routes/right_left_right");
    EXPECT_EQ(again.GetString("name"), "Zoë \"the \\ cat\"\n");
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(again.GetInt("gone", 5), 5);
    EXPECT_FALSE(again.dirty());
    EXPECT_TRUE(log.sink.Lines().empty());
    // A single entry means that the save left no helper file behind and that the load set nothing
    // aside as bad.
    EXPECT_EQ(Entries(tmp.path()), std::vector<std::string>{SettingsStore::kFileName});
}

TEST_F(SettingsStoreTest, FileLayoutIsOneSectionPerType) {
    SettingsStore store(path);
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.Flush();
    const std::string text = ReadRaw(path);
    EXPECT_NE(text.find('\n'), std::string::npos) << "pretty printed";
    // Both sides are parsed, so the check holds whatever the indentation or the order of the
    // members.
    EXPECT_EQ(nlohmann::json::parse(text), nlohmann::json::parse(R"({"ints":{"a":1},"strings":{"b":"x"}})"));
}

TEST_F(SettingsStoreTest, TypeMismatchReadsAsDefaultAndSettingMovesTheKey) {
    SettingsStore store(path);
    store.SetString("k", "text");
    EXPECT_EQ(store.GetInt("k", 7), 7);
    // A key lives under one type at a time: storing the number drops the text, and the reopened
    // store finds only the number too.
    store.SetInt("k", 4);
    EXPECT_EQ(store.GetString("k", "dflt"), "dflt");
    EXPECT_EQ(store.GetInt("k"), 4);
    store.Flush();

    SettingsStore again(path);
    EXPECT_EQ(again.GetInt("k"), 4);
    EXPECT_EQ(again.GetString("k", "dflt"), "dflt");
}

// A text that must be one of a few: missing reads as the first choice; any other text, or a
// number, reads as the first too and is told once per key however often it is read, and the
// stored value is left as it was.
TEST_F(SettingsStoreTest, AChoiceThatIsNoneOfItsChoicesIsToldOnceAndReadsAsTheFirst) {
    SettingsStore store("");
    store.SetString("Timers", "1.5");
    store.SetString("Motion", "yes");
    store.SetInt("Text", 1);
    struct Case {
        const char* key;
        const char* read;
        int warnings;
    };
    const Case cases[] = {{"Missing", "1", 0}, {"Timers", "1.5", 0}, {"Motion", "1", 1}, {"Text", "1", 1}};
    for (const Case& c : cases) {
        // With three reads per key, a warning given on each read would be counted as 3 instead of
        // 1.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(store.GetChoice(c.key, {"1", "1.5", "2"}), c.read) << c.key;
        int told = 0;
        // The space after the key ends the match, so a line about a longer key with the same
        // beginning is not counted.
        for (const auto& line : log.sink.Lines())
            told += line.text.starts_with(std::string("settings: ") + c.key + " ") ? 1 : 0;
        EXPECT_EQ(told, c.warnings) << c.key;
    }
    EXPECT_TRUE(log.sink.Contains("settings: Motion \"yes\" is not one of \"1\", \"1.5\", \"2\"; it is \"1\""));
    EXPECT_EQ(store.GetString("Motion"), "yes");
}

TEST_F(SettingsStoreTest, DeleteAllIsPersisted) {
    {
        SettingsStore store(path);
        store.SetInt("a", 1);
        store.SetString("b", "x");
        store.Flush();
        // Both keys are on disk by now. If this did not mark the store dirty, FlushIfDirty would
        // write nothing and the second store would find them again.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        store.FlushIfDirty();
    }
    SettingsStore again(path);
    EXPECT_FALSE(again.HasKey("a"));
    EXPECT_FALSE(again.HasKey("b"));
}

TEST_F(SettingsStoreTest, FlushIfDirtyWritesOnlyAfterARealChange) {
    SettingsStore store(path);
    store.FlushIfDirty();
    EXPECT_FALSE(FileExists(path));

    store.SetInt("a", 1);
    EXPECT_TRUE(store.dirty());
    store.FlushIfDirty();
    EXPECT_TRUE(FileExists(path));
    EXPECT_FALSE(store.dirty());

    // Setting the same value, or deleting what is not there, changes nothing.
    store.SetInt("a", 1);
    store.DeleteKey("missing");
    EXPECT_FALSE(store.dirty());
    // Moving a key to the other type counts as a change, although no key is added.
    store.SetString("a", "now a text");
    EXPECT_TRUE(store.dirty());
}

TEST_F(SettingsStoreTest, BrokenFileIsLoggedKeptAsBadAndTheStoreStartsEmpty) {
    // The texts fail for different reasons: nothing to parse, cut short, a root or section of the
    // wrong kind, a value of the wrong type, a number out of range, or one key under both types.
    // Two range cases sit one past the ends of int, which are 2147483647 and -2147483648. The
    // third, 18446744073709551615, would turn into -1, a valid int, if it were read as a signed
    // 64-bit number.
    const char* broken[] = {
        "",
        "{\"ints\": {\"a\": 1",
        "[1, 2]",
        R"({"ints": []})",
        R"({"strings": {"a": 3}})",
        R"({"ints": {"a": "3"}})",
        R"({"ints": {"a": 1.5}})",
        R"({"ints": {"a": 2147483648}})",
        R"({"ints": {"a": -2147483649}})",
        R"({"ints": {"a": 18446744073709551615}})",
        R"({"ints": {"a": 1}, "strings": {"a": "x"}})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        log.sink.Clear();
        // Otherwise the second round would find this name taken, and its text would be kept under
        // another one.
        std::filesystem::remove(path + ".bad");
        WriteRaw(path, text);
        SettingsStore store(path);
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_EQ(log.sink.Lines().size(), 1u);
        EXPECT_EQ(log.sink.Lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.sink.Lines()[0].text.find(path), std::string::npos) << log.sink.Lines()[0].text;
        EXPECT_EQ(ReadRaw(path + ".bad"), text);
        EXPECT_FALSE(FileExists(path));

        // The next save starts a healthy file and leaves the rescued one alone.
        store.SetInt("b", 2);
        store.Flush();
        EXPECT_EQ(SettingsStore(path).GetInt("b"), 2);
        EXPECT_EQ(ReadRaw(path + ".bad"), text);
    }
}

TEST_F(SettingsStoreTest, TwoBrokenFilesAreBothKeptAndOneThatCannotBeKeptIsLeftAlone) {
    WriteRaw(path, "broken one");
    SettingsStore first(path);
    first.SetInt("a", 1);
    first.Flush();
    WriteRaw(path, "broken two");
    SettingsStore second(path);
    EXPECT_EQ(ReadRaw(path + ".bad"), "broken one");
    EXPECT_EQ(ReadRaw(path + ".bad2"), "broken two");

    std::filesystem::remove(path + ".bad");
    std::filesystem::create_directories(path + ".bad");  // no copy can be written there
    WriteRaw(path, "broken three");
    // Drops the warnings of the first two stores, so the line counted below is the third one's.
    log.sink.Clear();
    SettingsStore third(path);
    ASSERT_EQ(log.sink.Lines().size(), 1u);
    EXPECT_NE(log.sink.Lines()[0].text.find("it could not be kept aside"), std::string::npos);
    third.SetInt("a", 2);
    // The file still holds the only copy of the broken text, so this flush must not replace it.
    third.Flush();
    EXPECT_EQ(ReadRaw(path), "broken three");
    EXPECT_EQ(third.GetInt("a"), 2) << "kept in memory";
}

TEST_F(SettingsStoreTest, UnknownMembersAndMissingSectionsAreFine) {
    WriteRaw(path, R"({"version": 2, "ints": {"a": 1}})");
    SettingsStore store(path);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_TRUE(log.sink.Lines().empty());
}

TEST_F(SettingsStoreTest, EmptyPathKeepsValuesInMemoryOnly) {
    SettingsStore store("");
    store.SetInt("a", 1);
    store.Flush();
    EXPECT_EQ(store.GetInt("a"), 1);
    // A flush with nowhere to write still clears the dirty mark.
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(log.sink.Lines().empty());
}

TEST_F(SettingsStoreTest, InvalidUtf8IsSavedWithoutFailing) {
    SettingsStore store(path);
    // The byte 0xff never occurs in valid UTF-8. Only the key is checked after reloading: the text
    // need not come back byte for byte.
    store.SetString("name", "bad \xff byte");
    store.Flush();
    EXPECT_TRUE(log.sink.Lines().empty());
    SettingsStore again(path);
    EXPECT_TRUE(again.HasKey("name"));
    EXPECT_TRUE(log.sink.Lines().empty());
}

TEST_F(SettingsStoreTest, FailedSaveIsOneErrorLine) {
    WriteRaw(tmp / "blocker", "");
    // The parent of this path is a plain file, so no settings file can be made in it and the save
    // has to fail. Opening the store there logs nothing, as the single line counted below is an
    // error from the save.
    SettingsStore store(tmp / "blocker/settings.json");
    store.SetInt("a", 1);
    store.FlushIfDirty();
    store.FlushIfDirty();  // no retry until something changes again
    ASSERT_EQ(log.sink.Lines().size(), 1u);
    EXPECT_EQ(log.sink.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(store.GetInt("a"), 1);
}

} // namespace
} // namespace engine
