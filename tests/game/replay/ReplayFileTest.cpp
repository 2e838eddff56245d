/*
 * Tests recorded climbs from text to stored file. Parsing checks the shape of the text and the
 * range of its values; a second check then holds the climb against a route, either by cells and
 * animation names alone or by walking every step through the climbing rules. The store keeps one
 * best climb for a route and sets broken files aside. Each layer reports its refusal as text, and
 * the tests compare that text, so changing a message means changing it here too.
 */
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/DataFolder.h"
#include "game/content/ContentRecords.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayStore.h"
#include "tests/game/climbing/ClimbWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace topout {
namespace {

namespace fs = std::filesystem;

// Read in binary so that the bytes come back unchanged on every platform. A file that cannot be
// opened gives an empty text.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Marks the step as having a command but leaves direction and jump size at their defaults. The
// tests for broken texts search for those written defaults.
ReplayMove Step(float at, engine::Vector3 from, engine::Vector3 to, const char* animation, int part = 0) {
    ReplayMove step;
    step.timeDelta = at;
    step.startPosHands = from;
    step.endPosHands = to;
    step.activeBodyPart = part;
    step.animation = animation;
    step.hasCommand = true;
    return step;
}

RouteRuntime Route() {
    RouteRuntime route;
    route.routeID = "short_line";
    // Three columns and four rows: x runs from 0 to 2 and y from 0 to 3, so (1, 3) is still on the
    // wall and (1, 4) is off it.
    route.holds.dimensions = {3, 4};
    route.holds.holdArrayFlat = {0, 4, 0, 0, 7, 0, 0, 4, 0, 0, 6, 0};
    return route;
}

// The moves and the time are free figures, not counted from the three steps, so the store tests
// can rank climbs by any pair they like. The last step carries the climb's whole time.
ReplayFile Climb(int moves, float time) {
    ReplayFile climb;
    climb.routeID = "short_line";
    // Ties the climb to the holds of this route; with any other fingerprint it would be taken for
    // a climb made on different holds.
    climb.content = RouteFingerprint(Route());
    climb.moves = moves;
    climb.time = time;
    climb.steps = {Step(3, {1, 1, 0}, {1, 1, 0}, "rest_0-1"), Step(0, {1, 1, 0}, {1, 2, 0}, "move_up"),
                   Step(time, {1, 2, 0}, {1, 3, 0}, "top", 1)};
    return climb;
}

// Exactly the names that Climb uses, so any other name stands for an animation the game does not
// have.
bool Known(const std::string& name) { return name == "rest_0-1" || name == "move_up" || name == "top"; }

// The cells and names alone, without the rules' walk.
ReplayCheck ByCells() {
    ReplayCheck check;
    check.knownAnimation = Known;
    return check;
}

TEST(ReplayFile, ReadsBackWhatItWrites) {
    const ReplayFile climb = Climb(2, 1.5f);
    ReplayFile read;
    std::string error;
    ASSERT_TRUE(ParseReplay(WriteReplay(climb), read, error)) << error;
    EXPECT_EQ(read.routeID, climb.routeID);
    EXPECT_EQ(read.content, climb.content);
    // Fatal on failure, since the lines below index into the steps.
    ASSERT_EQ(read.steps.size(), 3u);
    EXPECT_EQ(read.steps[2].endPosHands, (engine::Vector3{1, 3, 0}));
    EXPECT_EQ(read.steps[2].activeBodyPart, 1);
    EXPECT_EQ(read.steps[1].animation, "move_up");
    EXPECT_TRUE(ReplayFitsRoute(read, Route(), ByCells(), error)) << error;
}

TEST(ReplayFile, RefusesBrokenAndHostileTexts) {
    const std::string good = WriteReplay(Climb(2, 1.5f));
    // Changes the first match only, which is why most errors below name step 0. The searched text
    // must match the writer's output to the letter, number format included: if it is not found,
    // replace throws std::out_of_range.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Some cases are less plain than they look. 1e300 is a fine double but too large for a float,
    // so it counts as not finite. The last case opens an extra object around the steps, and the
    // brace added at the end keeps the text valid JSON, so that the wrong type is what gets
    // reported.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"", "not JSON"},
        {good.substr(0, good.size() / 2), "not JSON"},
        {"[1, 2]", "document: expected an object"},
        {replaced("\"version\":2,\"oldestReader\":1", "\"version\":3,\"oldestReader\":3"),
         "version 3 is not one this game reads"},
        {replaced("\"version\":2,\"oldestReader\":1", "\"version\":0"), "version 0 is not one this game reads"},
        {replaced("\"jumpSize\":1", "\"jumpSize\":\"1\""), "step 0.jumpSize: expected a number"},
        {replaced("\"jumpSize\":1", "\"jumpSize\":1000000000"), "step 0.jumpSize: expected 1, 2 or 3"},
        {replaced("\"direction\":{\"x\":0.0,\"y\":0.0}", "\"direction\":{\"x\":1.0,\"y\":1.0}"), "step 0.direction: expected none or one of left, up, right, down"},
        {replaced("\"activeBodyPart\":0", "\"activeBodyPart\":99"), "step 0.activeBodyPart: expected 0 (hands) or 1 (feet)"},
        {replaced("\"x\":1.0", "\"x\":0.5"), "step 0.startPosHands.x: expected a whole number"},
        {replaced("\"timeDelta\":3.0", "\"timeDelta\":1e300"), "step 0.timeDelta: expected a finite number"},
        {replaced("\"animation\":\"move_up\"", "\"animation\":7"), "step 1.animation: expected a text"},
        {replaced("\"steps\":[", "\"steps\":{\"a\":[") + "}", "steps: expected an array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Filled with recognisable values beforehand, so that a parser which wrote into the record
        // before it had checked the whole text would be caught.
        ReplayFile read = Climb(9, 9);
        std::string error;
        EXPECT_FALSE(ParseReplay(c.text, read, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(read.moves, 9) << "a refused text leaves the record alone";
    }
}

TEST(ReplayFile, ARouteItDoesNotFitIsNamedByStep) {
    std::string error;
    ReplayFile offWall = Climb(2, 1);
    // The route has four rows, so y = 4 is the first row above the wall.
    offWall.steps[2].endPosHands = {1, 4, 0};
    EXPECT_FALSE(ReplayFitsRoute(offWall, Route(), ByCells(), error));
    EXPECT_EQ(error, "step 2: a cell off the wall");
    ReplayFile unknown = Climb(2, 1);
    unknown.steps[1].animation = "moonwalk";
    EXPECT_FALSE(ReplayFitsRoute(unknown, Route(), ByCells(), error));
    EXPECT_EQ(error, "step 1: unknown animation \"moonwalk\"");
    ReplayFile other = Climb(2, 1);
    other.routeID = "elsewhere";
    EXPECT_FALSE(ReplayFitsRoute(other, Route(), ByCells(), error));
    ReplayFile single = Climb(2, 1);
    // One step is too few for a climb, even when that step is sound in itself.
    single.steps.resize(1);
    EXPECT_FALSE(ReplayFitsRoute(single, Route(), ByCells(), error));
    // A changed route gives another fingerprint.
    RouteRuntime changed = Route();
    changed.holds.holdArrayFlat[1] = 3;
    EXPECT_NE(RouteFingerprint(changed), RouteFingerprint(Route()));
}

// A tiny hold right of the start (a fall), a jump of two up, the feet down and up again, then the
// top: a climb as a file of the first layout writes it.

RouteRuntime FallAndJump() {
    // Rows are listed from the top down: the first is y = 4 with the top hold at (1, 4), and the
    // fourth is y = 1 with the start at (1, 1) and the tiny hold at (2, 1).
    std::vector<std::string> rows = {". 6 .", ". 4 .", ". 4 .", ". 7 1", ". 4 ."};
    return climb_test::MakeRoute(rows, {}, "fall_and_jump");
}

// Steps count from 0, and the tests below edit them by number: 1 reaches for the tiny hold, 2 is
// the fall, 3 the jump from (1, 1) to (1, 3), 4 and 5 move the feet, 6 goes up to (1, 4) and 7
// tops out. No step has a command, and the fingerprint is a placeholder that SetUp fills in.
const char* const kVersionOne = R"({"version":1,"routeID":"fall_and_jump","content":"FINGERPRINT","moves":2,"time":7.2,
"steps":[
{"timeDelta":4.5,"startPosHands":{"x":1,"y":1},"endPosHands":{"x":1,"y":1},"activeBodyPart":0,"animation":"rest_0-1","holdTimerCurrent":1,"holdTimerMax":1,"showTimer":false},
{"timeDelta":0,"startPosHands":{"x":1,"y":1},"endPosHands":{"x":2,"y":1},"activeBodyPart":0,"animation":"a4","holdTimerCurrent":1,"holdTimerMax":1,"showTimer":false},
{"timeDelta":3.1,"startPosHands":{"x":2,"y":1},"endPosHands":{"x":2,"y":1},"activeBodyPart":0,"animation":"falling","holdTimerCurrent":0,"holdTimerMax":3,"showTimer":false},
{"timeDelta":5.6,"startPosHands":{"x":1,"y":1},"endPosHands":{"x":1,"y":3},"activeBodyPart":0,"animation":"dyno_vert_2","holdTimerCurrent":1,"holdTimerMax":1,"showTimer":false},
{"timeDelta":6.1,"startPosHands":{"x":1,"y":3},"endPosHands":{"x":1,"y":3},"activeBodyPart":1,"animation":"b5_reverse","holdTimerCurrent":1,"holdTimerMax":1,"showTimer":false},
{"timeDelta":6.4,"startPosHands":{"x":1,"y":3},"endPosHands":{"x":1,"y":3},"activeBodyPart":1,"animation":"b5","holdTimerCurrent":1,"holdTimerMax":1,"showTimer":false},
{"timeDelta":6.7,"startPosHands":{"x":1,"y":3},"endPosHands":{"x":1,"y":4},"activeBodyPart":0,"animation":"a5_reverse","holdTimerCurrent":1,"holdTimerMax":1,"showTimer":false},
{"timeDelta":7.2,"startPosHands":{"x":1,"y":4},"endPosHands":{"x":1,"y":4},"activeBodyPart":0,"animation":"top_0-2","holdTimerCurrent":1,"holdTimerMax":1,"showTimer":false}
]})";

// Sets up a real grid for the route, so that each step can be followed through the rules. The
// parts point at one another and all live in the fixture, so none outlives what it points to.
class ReplayRules : public ::testing::Test {
protected:
    void SetUp() override {
        mapping.colorMappings = climb_test::StandardMapping();
        creator.holdMapping = &mapping;
        grid.gridCreator = &creator;
        grid.CreatePointsFromGymData(route);
        check.grid = &grid;
        check.stances = &stances;
        std::string text = kVersionOne;
        // 11 is the length of the placeholder. Computing the fingerprint here keeps the text valid
        // if the way it is calculated changes.
        text.replace(text.find("FINGERPRINT"), 11, RouteFingerprint(route));
        std::string error;
        // A fatal failure in SetUp keeps the test body from running on a half-filled climb.
        ASSERT_TRUE(ParseReplay(text, climb, error)) << error;
    }

    RouteRuntime route = FallAndJump();
    HoldMappingTable mapping;
    RouteToGridCreator creator;
    GridData grid;
    std::vector<engine::Vector2> stances = ClimbingTuning{}.validSecondaryRelatives;
    ReplayCheck check;
    ReplayFile climb;
};

TEST_F(ReplayRules, AClimbOfTheFirstLayoutIsFollowedThroughTheRulesAndSoIsItsSecondLayoutCopy) {
    std::string error;
    EXPECT_EQ(climb.version, 1);
    EXPECT_FALSE(climb.steps[1].hasCommand);
    EXPECT_TRUE(ReplayFitsRoute(climb, route, check, error)) << error;

    // Written again it is of this game's layout; a step given its command keeps it, the others
    // still name none.
    ReplayFile again;
    ReplayFile withCommands = climb;
    withCommands.steps[1].hasCommand = true;
    // Step 1 takes the hands from (1, 1) to (2, 1), so right is the command that makes it. A
    // command that leads elsewhere would have the climb refused.
    withCommands.steps[1].direction = engine::Vector3::Right();
    ASSERT_TRUE(ParseReplay(WriteReplay(withCommands), again, error)) << error;
    EXPECT_EQ(again.version, ReplayFile::kVersion);
    EXPECT_TRUE(again.steps[1].hasCommand);
    EXPECT_EQ(again.steps[1].direction, engine::Vector3::Right());
    EXPECT_FALSE(again.steps[4].hasCommand);
    EXPECT_TRUE(ReplayFitsRoute(again, route, check, error)) << error;
}

TEST_F(ReplayRules, AStepTheRulesRefuseIsNamed) {
    const engine::Vector3 kRight = engine::Vector3::Right();
    struct Case {
        const char* name;
        std::function<void(ReplayFile&)> edit;
        std::string error;
    };
    // Each edit breaks one thing in a climb that is otherwise accepted, but the step named is the
    // one where the walk notices. A jump cut short to (1, 2) passes as step 3 and fails at step 4,
    // which begins on (1, 3). The copied top step is refused for where it begins, as the hands are
    // still on (1, 1).
    const Case cases[] = {
        {"teleport", [](ReplayFile& r) { r.steps[6].startPosHands = {2, 3, 0}; },
         "step 6: begins with the hands on (2, 3), but they are on (1, 3)"},
        {"not put back after the fall", [](ReplayFile& r) { r.steps[3].startPosHands = {2, 1, 0}; },
         "step 3: begins with the hands on (2, 1), but the fall put them back on (1, 1)"},
        {"bare cell", [](ReplayFile& r) { r.steps[1].endPosHands = {0, 1, 0}; },
         "step 1: hands left from (1, 1) is refused: not climbable at (0, 1)"},
        {"a jump too short", [](ReplayFile& r) { r.steps[3].endPosHands = {1, 2, 0}; },
         "step 4: begins with the hands on (1, 3), but they are on (1, 2)"},
        {"a jump off the wall", [](ReplayFile& r) { r.steps[3].endPosHands = {1, 5, 0}; },
         "step 3: a cell off the wall"},
        {"feet the stance cannot make", [](ReplayFile& r) { r.steps[4].animation = "b5"; },
         "step 4: \"b5\" from (1, 3) to (1, 3) is no move"},
        {"top in the middle", [](ReplayFile& r) { r.steps.insert(r.steps.begin() + 1, r.steps[7]); },
         "step 1: begins with the hands on (1, 4)"},
        {"top-out off the top",
         [](ReplayFile& r) {
             // Edited before the erase, which turns step 7 into step 6. With the last move up gone
             // the hands really are on (1, 3), so the start agrees and only the kind of hold is
             // left to refuse.
             r.steps[7].startPosHands = {1, 3, 0};
             r.steps.erase(r.steps.begin() + 6);
         },
         "step 6: tops out on (1, 3), which is no top hold"},
        {"a step after the top", [](ReplayFile& r) { r.steps.push_back(r.steps[4]); },
         "step 8: a step after the top"},
        {"a command that does not make the step",
         [kRight](ReplayFile& r) {
             // Steps of the first layout have no command, so this flag must be set for the
             // direction to be looked at. Right from (1, 3) leads to the bare cell (2, 3), while
             // the step itself goes up.
             r.steps[6].hasCommand = true;
             r.steps[6].direction = kRight;
         },
         "step 6: hands right from (1, 3) is refused: not climbable at (2, 3)"},
        {"another route", [](ReplayFile& r) { r.routeID = "elsewhere"; }, "made on route \"elsewhere\""},
        {"a route changed since", [](ReplayFile& r) { r.content = "0000000000000000"; },
         "made on other holds of \"fall_and_jump\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayFile edited = climb;
        c.edit(edited);
        std::string error;
        EXPECT_FALSE(ReplayFitsRoute(edited, route, check, error));
        // Compares only the beginning, so a case may leave out the end of a long message.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
    }
}

class ReplayStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random name gives every test a folder of its own, so neither an earlier run nor one
        // beside it can leave a climb there.
        dir = fs::temp_directory_path() / ("topout-replays-" + std::to_string(std::random_device{}()));
        engine::RuntimeOptions options;
        options.dataDir = dir.string();
        options.deterministicFiles = true;
        rt = std::make_unique<engine::Runtime>(options);
    }
    void TearDown() override {
        // The runtime goes first, so nothing is still using the folder when it is deleted.
        rt.reset();
        fs::remove_all(dir);
    }
    ReplayFile Kept() {
        // Waits for pending writes, so that the load sees what was just kept. If nothing can be
        // loaded, a default record is returned.
        rt->dataFolder().Drain();
        ReplayFile kept;
        replay_store::Load(replay_store::PathOf("short_line"), kept);
        return kept;
    }
    fs::path dir;
    std::unique_ptr<engine::Runtime> rt;
};

TEST_F(ReplayStoreTest, TheBestClimbIsKeptFewerMovesFirstThenLessTime) {
    // Moves decide before time. After 5 moves in 10 s, 6 moves in 1 s lose and an equal climb
    // changes nothing; 5 moves in 8 s win, and then 4 moves win although they take 20 s.
    EXPECT_TRUE(replay_store::KeepIfBetter(Climb(5, 10)));
    EXPECT_EQ(Kept().moves, 5);
    EXPECT_FALSE(replay_store::KeepIfBetter(Climb(6, 1))) << "more moves, however quick";
    EXPECT_FALSE(replay_store::KeepIfBetter(Climb(5, 10))) << "a tie is no better";
    EXPECT_TRUE(replay_store::KeepIfBetter(Climb(5, 8)));
    EXPECT_EQ(Kept().time, 8);
    EXPECT_TRUE(replay_store::KeepIfBetter(Climb(4, 20)));
    EXPECT_EQ(Kept().moves, 4);
    // Made on other holds, the kept climb gives way to any climb of the route as it is now.
    ReplayFile stale = Climb(1, 1);
    stale.content = "other";
    EXPECT_TRUE(replay_store::KeepIfBetter(stale));
    // Nine moves would lose to the one move now kept, but that climb carries another fingerprint
    // and the two are not ranked against each other.
    EXPECT_TRUE(replay_store::KeepIfBetter(Climb(9, 9)));
    EXPECT_EQ(Kept().moves, 9);
}

TEST_F(ReplayStoreTest, ABrokenFileIsSetAsideAndARouteIdThatIsNotAPlainNameIsRefused) {
    const std::string path = replay_store::PathOf("short_line");
    // Nothing has been kept yet, so the folder may not exist, and the stream below would not
    // create it.
    fs::create_directories(fs::path(path).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it.
    std::ofstream(path) << "{\"version\":1,";
    engine::ScopedLogCapture log;
    ReplayFile kept;
    EXPECT_FALSE(replay_store::Load(path, kept));
    EXPECT_TRUE(fs::exists(path + ".bad"));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(log.sink.Contains("replay " + path + " is broken (not JSON); it is kept as " + path + ".bad"));
    // The next top is kept as if there had been none.
    EXPECT_TRUE(replay_store::KeepIfBetter(Climb(7, 7)));
    // Kept also drains the writes here, so the good file is finished before the second broken text
    // goes over it.
    EXPECT_EQ(Kept().moves, 7);
    // A second broken file is kept beside the first, which stays as it was.
    std::ofstream(path) << "[1, 2";
    EXPECT_FALSE(replay_store::Load(path, kept));
    EXPECT_EQ(ReadText(path + ".bad"), "{\"version\":1,");
    EXPECT_EQ(ReadText(path + ".bad2"), "[1, 2");
    EXPECT_TRUE(log.sink.Contains("replay " + path + " is broken (not JSON); it is kept as " + path + ".bad2"));
    EXPECT_TRUE(replay_store::KeepIfBetter(Climb(7, 7)));

    // Names with separators or dots could lead out of the replay folder or to another file in it.
    // They get an empty path, and a climb that carries one is not stored.
    for (const char* id : {"", "../save", "a/b", "..", "x.json", "name with space", "C:\\x"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(replay_store::IsPlainName(id));
        EXPECT_EQ(replay_store::PathOf(id), "");
        ReplayFile hostile = Climb(1, 1);
        hostile.routeID = id;
        EXPECT_FALSE(replay_store::KeepIfBetter(hostile));
    }
    EXPECT_TRUE(replay_store::IsPlainName("right_left_right"));
    // Counting the folder's entries shows that the refused names left nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "replays"), fs::directory_iterator{}), 3)
        << "only short_line.json and its two broken copies";
}

} // namespace
} // namespace topout
