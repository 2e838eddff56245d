/*
 * Drives the progress record through recorded climbs, loads, saves and resets, and checks memory,
 * the log, the player's messages and the exact bytes of the save file. Reads and saves are queued,
 * so a test runs a frame before it looks at their results. A save merges memory with what the file
 * holds by then, and a load adds to memory rather than replacing it. Much of the code covers files
 * that are broken, locked, linked or no files at all, where the rule is that neither the player's
 * file nor the record in memory is lost.
 */
#include "engine/store/SettingsStore.h"
#include "tests/game/content/ContentWorld.h"

#include <filesystem>

#include <sys/stat.h>

namespace topout {
namespace {

using content_test::ContentWorld;
using content_test::LinesStartingWith;
using content_test::Mentions;
using store_test::ReadRaw;

// Areas listed out of threshold order: the unlock messages follow the catalogue, not the
// thresholds.
constexpr const char* kCatalogue = R"({
  "routes": [
    {"routeID": "a", "sceneID": "Alpine", "displayName": "A", "grade": 1, "moveGoals": [12, 9, 7]},
    {"routeID": "b", "sceneID": "Alpine", "displayName": "B", "grade": 2, "moveGoals": [12, 9, 7]},
    {"routeID": "c", "sceneID": "Alpine", "displayName": "C", "grade": 3, "moveGoals": [12, 9, 7]},
    {"routeID": "count_your_steps", "sceneID": "Alpine", "moveGoals": [5, 4, 3]},
    {"routeID": "lost", "sceneID": "Nowhere", "moveGoals": [5, 4, 3]}
  ],
  "areas": [
    {"sceneID": "AutumnLake", "displayName": "Autumn Lake", "unlockPoints": 0},
    {"sceneID": "Alpine", "displayName": "Alpine", "unlockPoints": 0},
    {"sceneID": "Seven", "displayName": "Seven Seas", "unlockPoints": 7},
    {"sceneID": "Six", "displayName": "Six Peaks", "unlockPoints": 6}
  ]
})";

// Six parallel lists, where entry i of each belongs to the route at levels[i], on one line that
// ends in a newline.
constexpr const char* kEmptySave =
    "{\"levels\":[],\"stars\":[],\"attempts\":[],\"bestMoves\":[],\"sends\":[],\"flashes\":[]}\n";

class ProgressTest : public ContentWorld {
protected:
    void SetUp() override { Start(kCatalogue); }
};

// Route a topped in 9 moves meets the goals 12 and 9 but not 7, so it has two stars. Route b was
// only fallen from: three attempts, no stars, and 99999 as the best of a route never topped.
TEST_F(ProgressTest, SaveFileIsTheCompactRecordInFirstRecordedOrder) {
    Top("a", 9);
    // Each update asks for a save, so four are issued before the single frame below.
    for (int i = 0; i < 3; ++i)
        Fall("b");
    Frame();
    EXPECT_EQ(SaveText(),
              "{\"levels\":[\"a\",\"b\"],\"stars\":[2,0],\"attempts\":[1,3],\"bestMoves\":[9,99999],"
              "\"sends\":[true,false],\"flashes\":[true,false]}\n");
    EXPECT_FALSE(LinesStartingWith(log.sink, "saving didnt work"))
        << "one queue: overlapping saves never collide";
}

TEST_F(ProgressTest, AttemptsBestMovesStarsSendAndFlash) {
    Top("a", 9);
    EXPECT_EQ(ProgressManager::GetMoves("a"), 9);
    EXPECT_EQ(ProgressManager::GetStars("a"), 2);
    EXPECT_TRUE(ProgressManager::IsSend("a"));
    EXPECT_TRUE(ProgressManager::IsFlash("a"));
    Top("a", 7);
    EXPECT_EQ(ProgressManager::GetMoves("a"), 7);
    EXPECT_EQ(ProgressManager::GetStars("a"), 3);
    // Eight moves alone would earn two stars, and neither the best of 7 nor the three stars may
    // drop. The attempt is still counted, which makes three.
    Top("a", 8);
    EXPECT_EQ(ProgressManager::GetMoves("a"), 7) << "a worse top keeps the best";
    EXPECT_EQ(ProgressManager::GetStars("a"), 3) << "play never lowers the stars";
    EXPECT_EQ(progress().levelAttempts.Get("a", 0), 3);

    // A fall before the first top rules the flash out for good.
    Fall("b");
    Top("b", 12);
    EXPECT_EQ(progress().levelAttempts.Get("b", 0), 2);
    EXPECT_TRUE(ProgressManager::IsSend("b"));
    EXPECT_FALSE(ProgressManager::IsFlash("b"));
    EXPECT_EQ(ProgressManager::GetStars("b"), 1);

    // A first top shown the way by a hint counts, stars and send, but is no flash; a later top
    // without one cannot make it a flash either.
    Top("count_your_steps", 3, true);
    EXPECT_EQ(ProgressManager::GetStars("count_your_steps"), 3);
    EXPECT_TRUE(ProgressManager::IsSend("count_your_steps"));
    EXPECT_FALSE(ProgressManager::IsFlash("count_your_steps"));
    Top("count_your_steps", 3);
    EXPECT_FALSE(ProgressManager::IsFlash("count_your_steps"));

    // No record: the neutral answers.
    EXPECT_EQ(ProgressManager::GetStars("c"), 0);
    EXPECT_EQ(ProgressManager::GetMoves("c"), 99999);
    EXPECT_FALSE(ProgressManager::IsSend("c"));
    EXPECT_FALSE(ProgressManager::IsFlash("c"));
    // Asking about a route must not create a record for it, or mere look-ups would end up in the
    // save file.
    EXPECT_FALSE(progress().levelStars.Contains("c"));
}

TEST_F(ProgressTest, NewStarsAnnounceProgressAndUnlocksInCatalogueOrder) {
    Top("a", 7); // 0 -> 3
    Top("b", 9); // 3 -> 5
    journal->entries.clear();
    // The total goes from 5 to 7, which passes both 6 and 7. Seven Seas is announced first because
    // the catalogue lists it first, and the progress event comes before either message.
    Top("c", 9); // 5 -> 7: both thresholds crossed at once
    EXPECT_EQ(journal->entries,
              (std::vector<std::string>{"PROGRESS_UPDATE:PROGRESS_UPDATE", "MESSAGE:You unlocked Seven Seas",
                                        "MESSAGE:You unlocked Six Peaks"}));
    journal->entries.clear();
    Top("c", 7); // 7 -> 8: nothing new to unlock
    EXPECT_EQ(journal->entries, std::vector<std::string>{"PROGRESS_UPDATE:PROGRESS_UPDATE"});

    // No new star: no events, but the attempt is still saved.
    journal->entries.clear();
    Frame();
    // Eleven moves are worth one star against the three already held, so nothing rises. It is the
    // third attempt on c, after the tops in 9 and 7.
    Top("c", 11);
    EXPECT_TRUE(journal->entries.empty());
    Frame();
    EXPECT_NE(SaveText().find("\"attempts\":[1,1,3]"), std::string::npos) << SaveText();
}

TEST_F(ProgressTest, StarTotalsAreasAndTutorial) {
    Top("a", 7);
    Top("b", 9);
    Top("lost", 3); // 3 stars outside every area list
    // 3 for a, 2 for b and 3 for lost make 8. A star counts towards the total even when its route
    // belongs to no existing area.
    EXPECT_EQ(progress().GetTotalStars(), 8);
    // The first number is stars earned and the second stars possible: 3 + 2 of 4 routes times 3.
    // An area that does not exist gives zeros.
    EXPECT_EQ(progress().StarsForArea("Alpine"), engine::Vector2(5, 12));
    EXPECT_EQ(progress().StarsForArea("Nowhere"), engine::Vector2(0, 0));
    // The threshold of 7 is met by the overall total of 8; Alpine's own 5 stars would not be
    // enough.
    EXPECT_TRUE(progress().IsAreaUnlocked("Seven"));
    EXPECT_FALSE(progress().IsAreaUnlocked("seven")) << "identifiers are case-sensitive";

    // The tutorial is done after the first recorded attempt, even a fall.
    EXPECT_FALSE(ProgressManager::TutorialDone());
    Fall("count_your_steps");
    EXPECT_TRUE(ProgressManager::TutorialDone());
}

// Stars are worked out from a route's goals, and a route outside the catalogue has none. Only that
// part of the update is left out.
TEST_F(ProgressTest, StarsOfARouteMissingFromTheCatalogueAreNotUpdated) {
    Top("ghost", 1);
    EXPECT_TRUE(log.sink.Contains("could not update stars"));
    EXPECT_EQ(ProgressManager::GetStars("ghost"), 0);
    EXPECT_TRUE(ProgressManager::IsSend("ghost")) << "the rest of the record is kept";
}

TEST_F(ProgressTest, FirstLoadCreatesTheFileAndKeepsWhatIsInMemory) {
    ProgressManager::LoadProgress();
    EXPECT_EQ(log.sink.Count("Progress File does not exist"), 1);
    Frame();
    EXPECT_EQ(SaveText(), kEmptySave);

    Fall("a");
    Frame();
    // With the file gone but a record in memory, the load must write that record out again instead
    // of treating the missing file as empty progress.
    std::filesystem::remove(SavePath());
    ProgressManager::LoadProgress();
    Frame();
    EXPECT_NE(SaveText().find("\"levels\":[\"a\"]"), std::string::npos) << SaveText();
}

TEST_F(ProgressTest, TheFirstLoadFillsTheRecordAndKeepsWhatWasRecordedBeforeIt) {
    Fall("c");
    // The unknown member "extra" does not stop the read, but the next save leaves it out.
    WriteSave("{\"levels\":[\"b\",\"a\"],\"stars\":[1,3],\"attempts\":[4,1],\"bestMoves\":[11,7],"
              "\"sends\":[true,true],\"flashes\":[false,true],\"extra\":1}\n");
    ProgressManager::LoadProgress();
    EXPECT_FALSE(progress().levelAttempts.Contains("a")) << "the read completes in a later frame";
    Frame();
    EXPECT_EQ(ProgressManager::GetStars("a"), 3);
    // Memory keeps what it had first and appends the file's routes, giving c, b, a. The saved file
    // does the reverse and starts from its own order, giving b, a, c.
    EXPECT_EQ(progress().levelAttempts.Keys(), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(ProgressManager::GetMoves("b"), 11);
    EXPECT_TRUE(ProgressManager::IsFlash("a"));
    Fall("c");
    Frame();
    EXPECT_EQ(SaveText(),
              "{\"levels\":[\"b\",\"a\",\"c\"],\"stars\":[1,3,0],\"attempts\":[4,1,2],"
              "\"bestMoves\":[11,7,99999],\"sends\":[true,true,false],\"flashes\":[false,true,false]}\n");
}

// A full disk: the save fails, the player is told the progress is kept until a save works, and
// the next scene reads the file again. That stale file must not take the climb back.
TEST_F(ProgressTest, AReloadAfterAFailedSaveKeepsWhatMemoryHasAndTheNextSaveWritesIt) {
    WriteSave("{\"levels\":[\"a\"],\"stars\":[1],\"attempts\":[2],\"bestMoves\":[12],"
              "\"sends\":[true],\"flashes\":[false]}\n");
    ProgressManager::LoadProgress();
    Frame();
    // A folder on the lock's path makes every save fail until it is removed, while the save file
    // can still be read.
    std::filesystem::create_directories(SavePath() + ".lock");  // no save can be written now
    Top("a", 7);
    Top("b", 9);
    Frame();
    EXPECT_EQ(journal->Count("MESSAGE:Your progress could not be saved; it is kept until a save works"), 1);
    ProgressManager::LoadProgress();  // the next scene
    Frame();
    EXPECT_EQ(ProgressManager::GetStars("a"), 3);
    EXPECT_EQ(ProgressManager::GetMoves("a"), 7);
    // The file's 2 attempts plus the top in this session make 3. Taking the stale file's value
    // would give 2, and adding the two records together would count attempts twice.
    EXPECT_EQ(*progress().levelAttempts.Find("a"), 3);
    EXPECT_TRUE(ProgressManager::IsFlash("b"));
    std::filesystem::remove(SavePath() + ".lock");
    // One more fall triggers a save that carries everything held back: a's better top as well as
    // both attempts on b. Route b stays a flash because its first attempt was a top, while a was
    // no flash in the file and cannot become one.
    Fall("b");
    Frame();
    EXPECT_EQ(SaveText(), "{\"levels\":[\"a\",\"b\"],\"stars\":[3,2],\"attempts\":[3,2],\"bestMoves\":[7,9],"
                          "\"sends\":[true,true],\"flashes\":[false,true]}\n");
}

// Another game on the same data folder saved since we read the file: each keeps the other's tops.
TEST_F(ProgressTest, ASaveWritesOursIntoWhatAnotherGameSavedMeanwhile) {
    WriteSave("{\"levels\":[\"a\"],\"stars\":[1],\"attempts\":[1],\"bestMoves\":[12],"
              "\"sends\":[true],\"flashes\":[true]}\n");
    ProgressManager::LoadProgress();
    Frame();
    // The other game fell twice on a, then topped b and a.
    WriteSave("{\"levels\":[\"a\",\"b\"],\"stars\":[2,3],\"attempts\":[4,1],\"bestMoves\":[9,5],"
              "\"sends\":[true,true],\"flashes\":[true,true]}\n");
    // Attempts merge by what was added here: we read 1 and now have 2, so 1 is added to the other
    // game's 4, giving 5. Stars take the higher of 2 and 1, and best moves the lower of 9 and 12.
    Top("a", 12);
    Fall("c");
    Frame();
    EXPECT_EQ(SaveText(), "{\"levels\":[\"a\",\"b\",\"c\"],\"stars\":[2,3,0],\"attempts\":[5,1,1],"
                          "\"bestMoves\":[9,5,99999],\"sends\":[true,true,false],\"flashes\":[true,true,false]}\n");
    // What the other game did shows here too.
    EXPECT_EQ(ProgressManager::GetStars("b"), 3);
    // A save also brings the merged result back into memory, so no separate load is needed.
    EXPECT_EQ(ProgressManager::GetMoves("a"), 9);
}
// A top with slower hold timers counts as any top (stars and all) and marks the route in a list
// of its own; another game's marks are kept beside ours, and a file without the list still reads.
TEST_F(ProgressTest, AnAssistedTopKeepsItsStarsAndIsMarkedBesideAnotherGamesMarks) {
    WriteSave("{\"levels\":[\"b\"],\"stars\":[1],\"attempts\":[1],\"bestMoves\":[12],"
              "\"sends\":[true],\"flashes\":[true]}\n");
    ProgressManager::LoadProgress();
    Frame();
    EXPECT_FALSE(ProgressManager::IsAssisted("b"));
    // Rewritten after our load, so the mark on b can only reach memory through the merge done by
    // the next save.
    WriteSave("{\"levels\":[\"b\"],\"stars\":[1],\"attempts\":[1],\"bestMoves\":[12],"
              "\"sends\":[true],\"flashes\":[true],\"assisted\":[\"b\"]}\n");
    // The last argument marks the climb as assisted. Seven moves on a first attempt still earn
    // three stars and a flash.
    ProgressManager::UpdateProgress(Route("a"), 7, true, false, true);
    Frame();
    EXPECT_EQ(ProgressManager::GetStars("a"), 3);
    EXPECT_TRUE(ProgressManager::IsFlash("a"));
    EXPECT_TRUE(ProgressManager::IsAssisted("a"));
    EXPECT_TRUE(ProgressManager::IsAssisted("b"));
    EXPECT_EQ(SaveText(), "{\"levels\":[\"b\",\"a\"],\"stars\":[1,3],\"attempts\":[1,1],\"bestMoves\":[12,7],"
                          "\"sends\":[true,true],\"flashes\":[true,true],\"assisted\":[\"b\",\"a\"]}\n");
    // A fall is no top: nothing is marked.
    ProgressManager::UpdateProgress(Route("c"), 3, false, false, true);
    EXPECT_FALSE(ProgressManager::IsAssisted("c"));
}

// The second text also becomes part of the test's name, so it must differ between entries.
struct BrokenSave {
    const char* text;
    const char* why;
};

class BrokenSaveTest : public ContentWorld, public ::testing::WithParamInterface<BrokenSave> {
protected:
    void SetUp() override { Start(kCatalogue); }
};

TEST_P(BrokenSaveTest, IsKeptAsideAndMemoryStays) {
    const std::string broken = GetParam().text;
    // Gives memory something to lose, so that a broken file which wiped the record would be
    // noticed.
    Fall("a");
    Frame();
    WriteSave(broken);
    log.sink.Clear();
    ProgressManager::LoadProgress();
    // The second frame lets file work that follows the read finish before the copy is looked for.
    Frame(2);
    EXPECT_EQ(LinesStartingWith(log.sink, "couldn't read json stream: "), 1);
    EXPECT_TRUE(Mentions(log.sink, "the file is kept as " + SavePath() + ".bad"));
    ASSERT_TRUE(std::filesystem::exists(SavePath() + ".bad"));
    EXPECT_EQ(ReadRaw(SavePath() + ".bad"), broken) << "kept byte for byte";
    EXPECT_EQ(progress().levelAttempts.Keys(), std::vector<std::string>{"a"}) << "memory is kept";
    // The next save replaces the broken file; the copy stays.
    Fall("a");
    Frame();
    // Two falls, two attempts: nothing from the broken text is merged in, and the file can be
    // written again because a copy exists.
    EXPECT_NE(SaveText().find("\"attempts\":[2]"), std::string::npos);
    EXPECT_EQ(ReadRaw(SavePath() + ".bad"), broken);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, BrokenSaveTest,
    ::testing::Values(BrokenSave{"{\"levels\":[\"a\"", "cut short"}, BrokenSave{"", "empty"},
                      BrokenSave{"{\"levels\":[\"a\"],\"stars\":[\"three\"]}", "wrong type"},
                      BrokenSave{"[1,2]", "not an object"},
                      // values without the names of their routes are not empty progress
                      BrokenSave{"{\"levels\":null,\"stars\":[3],\"attempts\":[1],\"bestMoves\":[9],"
                                 "\"sends\":[true],\"flashes\":[true]}",
                                 "levels null"},
                      BrokenSave{"{\"level\":[\"a\"],\"stars\":[3],\"attempts\":[1],\"bestMoves\":[9],"
                                 "\"sends\":[true],\"flashes\":[true]}",
                                 "levels misspelt"},
                      BrokenSave{"{\"stars\":[3],\"attempts\":[1]}", "levels missing"}),
    [](const auto& info) {
        // Google Test allows only letters, digits and underscores in these names, so "cut short"
        // becomes "cut_short".
        std::string name = info.param.why;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(ProgressTest, OneBrokenFileIsKeptOnceAndAnotherDoesNotReplaceIt) {
    WriteSave("broken one");
    ProgressManager::LoadProgress();
    Frame();
    ProgressManager::LoadProgress(); // the same file again, e.g. title page then route controller
    Frame(2);
    // Each load complains, but the copies below show that reading the same broken file twice uses
    // up just one place.
    EXPECT_EQ(LinesStartingWith(log.sink, "couldn't read json stream: "), 2);
    WriteSave("broken two");
    ProgressManager::LoadProgress();
    Frame(2);
    EXPECT_EQ(ReadRaw(SavePath() + ".bad"), "broken one");
    EXPECT_EQ(ReadRaw(SavePath() + ".bad2"), "broken two");
    EXPECT_FALSE(std::filesystem::exists(SavePath() + ".bad3"));
}

// A save can be valid JSON and still have lists that do not fit together. Entries are read by
// index across all the lists, and loading stops at the first index that fails, keeping what came
// before it.
TEST_F(ProgressTest, AnEntryThatCannotBeReadEndsTheLoadThere) {
    struct Case {
        const char* text;
        std::vector<std::string> kept;
        int starsOfA;
        const char* why;
    };
    // With two stars for three routes, a and b are whole and c fails. In the second case the third
    // entry repeats a, so its 3 stars are not taken and a keeps 1. With levels alone, even the
    // first entry is incomplete.
    const Case cases[] = {
        {"{\"levels\":[\"a\",\"b\",\"c\"],\"stars\":[1,2],\"attempts\":[1,1,1],\"bestMoves\":[9,9,9],"
         "\"sends\":[true,true,true],\"flashes\":[true,true,true]}",
         {"a", "b"},
         1,
         "stars one short"},
        {"{\"levels\":[\"a\",\"b\",\"a\"],\"stars\":[1,2,3],\"attempts\":[1,1,1],\"bestMoves\":[9,9,9],"
         "\"sends\":[true,true,true],\"flashes\":[true,true,true]}",
         {"a", "b"},
         1,
         "a repeated route: its first entry stays"},
        {"{\"levels\":[\"a\"]}", {}, 0, "only the levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one manager and one folder, so each begins from an empty record and lets
        // that save finish before it adds its own route z.
        ProgressManager::Reset();
        Frame();
        Fall("z");
        Frame();
        WriteSave(c.text);
        log.sink.Clear();
        ProgressManager::LoadProgress();
        Frame();
        EXPECT_EQ(LinesStartingWith(log.sink, "couldn't read json stream: "), 1);
        // What memory had stays; the file's routes before the failing entry are added.
        std::vector<std::string> kept = {"z"};
        kept.insert(kept.end(), c.kept.begin(), c.kept.end());
        EXPECT_EQ(progress().levelAttempts.Keys(), kept);
        // Takes the address of each key list, so the loop compares the records' own lists without
        // copying them.
        for (const auto* keys : {&progress().levelStars.Keys(), &progress().levelMoves.Keys(),
                                 &progress().levelSends.Keys(), &progress().levelFlashes.Keys()})
            EXPECT_EQ(*keys, kept) << "all five records keep the same routes";
        EXPECT_EQ(ProgressManager::GetStars("a"), c.starsOfA);
        Frame();
    }
}

// Stars are held to 0 to 3, so the three routes give 3, 0 and 3, or 6 in all; summing the raw
// values first could overflow. Attempts below 1 become 1, and best moves of 0, -3 and 100000 all
// turn into kNoMoves.
TEST_F(ProgressTest, ValuesNoClimbCanGiveAreBroughtIntoRangeOnReadAndAttemptsStopAtTheirLargest) {
    WriteSave("{\"levels\":[\"a\",\"b\",\"c\"],\"stars\":[2147483647,-2147483648,3],"
              "\"attempts\":[2147483647,-5,0],\"bestMoves\":[0,-3,100000],"
              "\"sends\":[true,false,true],\"flashes\":[false,false,true]}");
    ProgressManager::LoadProgress();
    Frame();
    EXPECT_EQ(ProgressManager::GetStars("a"), 3);
    EXPECT_EQ(ProgressManager::GetStars("b"), 0);
    EXPECT_EQ(progress().GetTotalStars(), 6);
    EXPECT_EQ(*progress().levelAttempts.Find("b"), 1);
    EXPECT_EQ(*progress().levelAttempts.Find("c"), 1);
    for (const char* id : {"a", "b", "c"})
        EXPECT_EQ(ProgressManager::GetMoves(id), ProgressManager::kNoMoves) << id;
    // Attempts on a are already at the largest int, so this fall is the one that would overflow.
    Fall("a");
    Frame();
    EXPECT_EQ(*progress().levelAttempts.Find("a"), 2147483647) << "saturates instead of wrapping";
    EXPECT_NE(SaveText().find("\"attempts\":[2147483647,1,1]"), std::string::npos) << SaveText();
}

TEST_F(ProgressTest, ASaveThatIsNoFileIsLeftAloneAndTheGameSaysSo) {
    namespace fs = std::filesystem;
    fs::create_directories(dataDir);
    const std::string pipe = dataDir + "/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Each target would go wrong if simply opened: /dev/zero never ends, a pipe without a writer
    // blocks the reader, and a link to nothing would have its target created by a write. The kind
    // of file therefore has to be known before it is read or written.
    for (const std::string& target : {std::string("/dev/zero"), pipe, dataDir + "/nowhere"}) {
        SCOPED_TRACE(target);
        // Removes the link of the round before, not what it points to.
        fs::remove(SavePath());
        fs::create_symlink(target, SavePath());
        log.sink.Clear();
        ProgressManager::LoadProgress();
        Frame();
        EXPECT_TRUE(Mentions(log.sink, SavePath() + " is not a regular file; it is left as it is"));
        Fall("a");
        Frame();
        EXPECT_TRUE(fs::is_symlink(SavePath())) << "never replaced";
        EXPECT_FALSE(fs::exists(dataDir + "/nowhere"));
    }
    // Three rounds, each with a load and a save, lead to one message: the player is not told again
    // for every attempt.
    EXPECT_EQ(journal->Count("MESSAGE:Your progress file is not a regular file; it is left as it is and progress "
                             "is not saved"),
              1);

}

TEST_F(ProgressTest, ASaveThatIsALinkToAFileIsReadAndWrittenThroughTheLink) {
    namespace fs = std::filesystem;
    const std::string real = dataDir + "/elsewhere/mine.json";
    store_test::WriteRaw(real, kEmptySave);
    // Clears the path for the link; removing a path that does not exist is not an error here.
    fs::remove(SavePath());
    fs::create_symlink(real, SavePath());
    ProgressManager::LoadProgress();
    Frame();
    Fall("a");
    Frame();
    // A save that put a new file in place of the path would turn the link into a plain file and
    // leave the real one out of date.
    EXPECT_TRUE(fs::is_symlink(SavePath()));
    EXPECT_NE(store_test::ReadRaw(real).find("\"levels\":[\"a\"]"), std::string::npos) << store_test::ReadRaw(real);
}

TEST_F(ProgressTest, AFailedSaveIsAWarningTheTellsThePlayerOnceAndMemoryKeepsTheRecord) {
    std::filesystem::create_directories(SavePath()); // a folder where the file should be
    journal->entries.clear();
    Top("a", 9);
    Frame();
    Fall("a");
    Frame();
    // Both failed saves are logged, but the player hears only of the first in an unbroken run of
    // failures.
    EXPECT_EQ(LinesStartingWith(log.sink, "saving didnt work: could not write " + SavePath()), 2);
    for (const auto& line : log.sink.Lines())
        if (line.text.starts_with("saving didnt work: ")) {
            EXPECT_EQ(line.level, engine::LogLevel::Warning);
        }
    EXPECT_EQ(journal->Count("MESSAGE:Your progress could not be saved; it is kept until a save works"), 1);
    EXPECT_EQ(ProgressManager::GetStars("a"), 2);
    // The folder is empty, so remove can delete it and the path is free for a file again.
    std::filesystem::remove(SavePath());
    Fall("a");
    Frame();
    // One top and two falls make 3, including the two attempts whose saves failed.
    EXPECT_NE(SaveText().find("\"attempts\":[3]"), std::string::npos) << "the next save writes it all";
    // A later failure is told again.
    std::filesystem::remove(SavePath());
    std::filesystem::create_directories(SavePath());
    // The successful save in between ended the run of failures, so this one counts as new and
    // raises the message count to 2.
    Fall("a");
    Frame();
    EXPECT_EQ(journal->Count("MESSAGE:Your progress could not be saved; it is kept until a save works"), 2);
}

// Copies are limited to nine names, .bad and .bad2 to .bad9. The tenth broken file pushes out the
// oldest and moves the others down: "broken 1" is gone, "broken 2" becomes .bad and "broken 10"
// takes .bad9.
TEST_F(ProgressTest, ABrokenSaveIsToldOnScreenOnceAndTenBrokenFilesKeepTheNewestNine) {
    for (int n = 1; n <= 10; ++n) {
        WriteSave("broken " + std::to_string(n));
        ProgressManager::LoadProgress();
        Frame(2);
    }
    ProgressManager::LoadProgress();  // the tenth again: already kept
    Frame(2);
    EXPECT_EQ(journal->Count("MESSAGE:Your progress file was damaged; a copy is kept as saveGameJson.json.bad"), 1);
    // Told for the ninth and the tenth file, which both landed on .bad9. The repeated load of the
    // tenth adds no third message.
    EXPECT_EQ(journal->Count("MESSAGE:Your progress file was damaged; a copy is kept as saveGameJson.json.bad9"), 2);
    EXPECT_EQ(ReadRaw(SavePath() + ".bad"), "broken 2");
    EXPECT_EQ(ReadRaw(SavePath() + ".bad9"), "broken 10");
    EXPECT_FALSE(std::filesystem::exists(SavePath() + ".bad10"));
    for (const auto& line : log.sink.Lines())
        if (line.text.starts_with("couldn't read json stream: ")) {
            EXPECT_EQ(line.level, engine::LogLevel::Warning);
        }
}

// While no copy exists, the damaged file is the only trace of the player's progress, so saving
// stays off instead of replacing it.
TEST_F(ProgressTest, ABrokenSaveThatCannotBeKeptIsNeverWrittenOver) {
    WriteSave("broken");
    std::filesystem::create_directories(SavePath() + ".bad");  // a folder where the copy should go
    ProgressManager::LoadProgress();
    Frame(2);
    EXPECT_TRUE(Mentions(log.sink, "no copy of the file could be kept"));
    EXPECT_EQ(journal->Count("MESSAGE:Your progress file was damaged and no copy could be kept; it is left as it "
                             "is and progress is not saved"),
              1);
    // Issues a save that must be refused; the log line below gives the reason, and the text on
    // disk stays untouched.
    Top("a", 9);
    Frame(2);
    EXPECT_EQ(SaveText(), "broken");
    EXPECT_TRUE(Mentions(log.sink, "saving didnt work: " + SavePath() + " could not be read or kept, so it is not "
                                   "replaced"));
}

TEST_F(ProgressTest, ResetClearsSettingsAndProgress) {
    rt->settings().SetInt("musicVolume", 3);
    rt->settings().SetString("lastRoute", "a");
    Top("a", 9);
    // Takes effect in memory at once, settings included; the emptied save file follows with the
    // next frame.
    ProgressManager::Reset();
    EXPECT_FALSE(rt->settings().HasKey("musicVolume"));
    EXPECT_FALSE(rt->settings().HasKey("lastRoute"));
    EXPECT_TRUE(progress().levelAttempts.empty());
    EXPECT_EQ(progress().GetTotalStars(), 0);
    Frame();
    EXPECT_EQ(SaveText(), kEmptySave);
}

TEST_F(ProgressTest, UnlockAllTopsEveryCatalogueRouteSilently) {
    // Two earlier falls show that UnlockAll sets a fixed record instead of adding to one: b ends
    // with 1 attempt, not 3.
    Fall("b");
    Fall("b");
    journal->entries.clear();
    ProgressManager::UnlockAll();
    // The stars jump from 0 to 15, which passes every threshold, yet neither a progress event nor
    // an unlock message may appear.
    EXPECT_TRUE(journal->entries.empty());
    for (const char* id : {"a", "b", "c", "count_your_steps", "lost"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ProgressManager::GetStars(id), 3);
        EXPECT_EQ(ProgressManager::GetMoves(id), 1);
        EXPECT_EQ(progress().levelAttempts.Get(id, 0), 1);
        EXPECT_TRUE(ProgressManager::IsSend(id));
        EXPECT_FALSE(ProgressManager::IsFlash(id));
    }
    EXPECT_TRUE(progress().IsAreaUnlocked("Seven"));
    Frame();
    // b comes first because it already had a record; the others follow in catalogue order, and
    // lost is included although its area does not exist.
    EXPECT_NE(SaveText().find("\"levels\":[\"b\",\"a\",\"c\",\"count_your_steps\",\"lost\"]"),
              std::string::npos);
}

// With the worker thread: many saves issued in one frame, the newest one is on disk.
class ThreadedProgressTest : public ContentWorld {
protected:
    // Turning deterministic files off hands saves to the worker thread instead of tying them to
    // frames.
    void SetUp() override { Start(kCatalogue, /*deterministic=*/false); }
};

TEST_F(ThreadedProgressTest, TheNewestRecordEndsUpOnDisk) {
    for (int i = 0; i < 40; ++i)
        Fall("a");
    // Waits for the queued file work to finish. Reading the file without this would race with the
    // worker.
    rt->dataFolder().Drain();
    // The 40 saves may not overtake each other: an older record written last would leave a smaller
    // number here.
    EXPECT_NE(SaveText().find("\"attempts\":[40]"), std::string::npos) << SaveText();
    EXPECT_FALSE(LinesStartingWith(log.sink, "saving didnt work"));
}

// Without a manager the getters give the same answers as for a route never tried, 0 stars and
// 99999 moves, and an update is dropped. Each of the three calls logs an error.
TEST(ProgressWithoutManager, EveryUseLogsTheMissingManager) {
    engine::Runtime rt;
    engine::ScopedLogCapture log;
    EXPECT_EQ(ProgressManager::GetStars("a"), 0);
    EXPECT_EQ(ProgressManager::GetMoves("a"), 99999);
    ProgressManager::UpdateProgress(RouteRuntime{}, 1, true);
    EXPECT_EQ(log.sink.Count("There needs to be one active ProgressManager in the scene."), 3);
    EXPECT_EQ(log.sink.Lines()[0].level, engine::LogLevel::Error);
}

} // namespace
} // namespace topout
