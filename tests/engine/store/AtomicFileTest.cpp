/*
 * Checks file writes that either replace the target whole or leave the folder as it was, reads
 * that report failure, and the sweeping of files left by processes that are gone. Each test works
 * in its own temporary folder and compares real files on disk. The sweep tests build file names
 * from two process ids, this process's own and one too high to exist, since the id in a name
 * decides whether its writer may still be at work.
 */
#include "engine/store/AtomicFile.h"

#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace engine {
namespace {

using store_test::Entries;
using store_test::ReadRaw;
using store_test::TempDir;
using store_test::WriteRaw;

TEST(AtomicFileTest, WriteCreatesFoldersReplacesContentAndLeavesNoTemporaryFiles) {
    TempDir tmp;
    const std::string path = tmp / "saves/slot1/progress.json";
    // The first text is the longer one, so writing over it in place without shortening the file
    // would leave its tail behind "second".
    ASSERT_TRUE(WriteFileAtomic(path, "first, and longer than the second"));
    ASSERT_TRUE(WriteFileAtomic(path, "second"));
    EXPECT_EQ(ReadRaw(path), "second");
    EXPECT_EQ(Entries(tmp.path() / "saves/slot1"), std::vector<std::string>{"progress.json"});

    std::string text;
    ASSERT_TRUE(ReadWholeFile(path, text));
    EXPECT_EQ(text, "second");
}

TEST(AtomicFileTest, BinaryContentSurvivesTheRoundTrip) {
    TempDir tmp;
    // The length is passed because the bytes hold a zero; built from the pointer alone, the string
    // would end after 'a'.
    const std::string bytes("a\0b\r\n\xff", 6);
    ASSERT_TRUE(WriteFileAtomic(tmp / "blob", bytes));
    std::string text = "stale";
    ASSERT_TRUE(ReadWholeFile(tmp / "blob", text));
    EXPECT_EQ(text, bytes);
    // text still holds the six bytes here, so an empty file must count as a successful read that
    // clears it.
    ASSERT_TRUE(WriteFileAtomic(tmp / "empty", ""));
    ASSERT_TRUE(ReadWholeFile(tmp / "empty", text));
    EXPECT_EQ(text, "");
}

TEST(AtomicFileTest, FailedWriteReportsWhyAndKeepsTheFolderClean) {
    TempDir tmp;
    WriteRaw(tmp / "blocker", "a file where a folder should be");
    std::string error;
    // A regular file cannot be the parent of inside.json, so the write has no folder to go into,
    // and the message has to name the path.
    EXPECT_FALSE(WriteFileAtomic(tmp / "blocker/inside.json", "x", &error));
    EXPECT_NE(error.find("blocker"), std::string::npos) << error;

    // The target is a folder: the write must not replace it, nor leave its temporary behind.
    std::filesystem::create_directories(tmp.path() / "folder");
    error.clear();
    EXPECT_FALSE(WriteFileAtomic(tmp / "folder", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(tmp.path() / "folder"));
    EXPECT_EQ(Entries(tmp.path()), (std::vector<std::string>{"blocker", "folder"}));

    EXPECT_FALSE(WriteFileAtomic("", "x", &error));
}

TEST(AtomicFileTest, StaleTemporaryFilesOfGoneWritersAreSweptAndNothingElse) {
    TempDir tmp;
    // Above any process id the kernel hands out: that writer is gone.
    const std::string gone = std::to_string(1L << 23), self = std::to_string(::getpid());
    // A swept name is a .json, .json.bad2 or .png name followed by .tmp, the dead process id, a
    // dash and a number.
    const std::string stale[] = {"saveGameJson.json.tmp" + gone + "-0", "saveGameJson.json.bad2.tmp" + gone + "-1",
                                 "shot.png.tmp" + gone + "-3"};
    // Each name misses at least one condition: a writer that is gone, a .tmp part with a process
    // id, a number after the dash, a name before .tmp, a recognised ending, or a place directly in
    // the folder.
    const std::string kept[] = {"settings.json.tmp" + self + "-5",  // this process is writing it
                                "settings.json.tmp1-0",             // process 1 always runs
                                "saveGameJson.json", "notes.tmp", "a.tmp" + gone, "a.tmp" + gone + "-x",
                                ".tmp" + gone + "-1",
                                // another program's files, and anything below the folder
                                "index.db.tmp" + gone + "-1", "a.json.badx.tmp" + gone + "-1",
                                "replays/r.json.tmp" + gone + "-12", "Documents/x.json.tmp" + gone + "-1"};
    for (const std::string& name : stale)
        WriteRaw(tmp / name, "half a save");
    for (const std::string& name : kept)
        WriteRaw(tmp / name, "x");
    EXPECT_EQ(RemoveStaleTempFiles(tmp.path().string()), 3);
    for (const std::string& name : stale)
        EXPECT_FALSE(FileExists(tmp / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(FileExists(tmp / name)) << name;
    EXPECT_EQ(RemoveStaleTempFiles(tmp / "missing"), 0);
}

TEST(AtomicFileTest, PartsOfKilledRecordingsAreRemovedBesideTheTargetOnly) {
    TempDir tmp;
    const std::string gone = std::to_string(1L << 23), self = std::to_string(::getpid());
    const std::string target = tmp / "run.wav";
    EXPECT_EQ(PartPathFor(target), target + ".part" + self);
    // A part with no process id at all counts as stale, unlike a .tmp name without one.
    const std::string stale[] = {"run.wav.part", "run.wav.part" + gone};
    const std::string kept[] = {"run.wav.part" + self,  // this process records it now
                                "run.wav.part1",        // process 1 always runs
                                "run.wav", "run.wav.partial", "other.wav.part" + gone, "sub/run.wav.part"};
    for (const std::string& name : stale)
        WriteRaw(tmp / name, "half a recording");
    for (const std::string& name : kept)
        WriteRaw(tmp / name, "x");
    EXPECT_EQ(RemoveStaleParts(target), 2);
    for (const std::string& name : stale)
        EXPECT_FALSE(FileExists(tmp / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(FileExists(tmp / name)) << name;
    EXPECT_EQ(RemoveStaleParts(tmp / "missing/run.wav"), 0);
}

TEST(AtomicFileTest, ReadAndExistsOnMissingFilesAndFolders) {
    TempDir tmp;
    // text starts filled to show that a failed read empties it instead of leaving old content for
    // the caller to mistake for the file's.
    std::string text = "stale", error;
    EXPECT_FALSE(ReadWholeFile(tmp / "missing.json", text, &error));
    EXPECT_EQ(text, "");
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
    EXPECT_FALSE(ReadWholeFile(tmp.path().string(), text, &error));
    EXPECT_FALSE(ReadWholeFile("", text));

    WriteRaw(tmp / "here.json", "{}");
    EXPECT_TRUE(FileExists(tmp / "here.json"));
    EXPECT_FALSE(FileExists(tmp / "missing.json"));
    EXPECT_FALSE(FileExists(tmp.path().string()));
    EXPECT_FALSE(FileExists(""));
}

} // namespace
} // namespace engine
