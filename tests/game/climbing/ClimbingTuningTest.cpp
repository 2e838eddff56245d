/*
 * Turns JSON text into a ClimbingTuning with ParseTuning and checks what comes back, then checks
 * that ApplyTuning hands the values to the climbing records. Input falls into three groups. Text
 * of the wrong shape returns false with a message and leaves the struct untouched, a value outside
 * its range returns true with one logged warning and the built-in value, and an absent member
 * keeps what the struct already held. A default-constructed ClimbingTuning stands for the built-in
 * values, so changing a default, a range or a message means changing the tables here as well.
 */
#include "engine/core/Log.h"
#include "game/climbing/ClimbingTuning.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace climb_test {
namespace {

using engine::Vector2;
using topout::ClimbingTuning;

// The comparison is written out field by field, so a field added to ClimbingTuning needs its own
// line here before the tests notice it.
void ExpectSame(const ClimbingTuning& a, const ClimbingTuning& b) {
    EXPECT_FLOAT_EQ(a.difficultyConstant, b.difficultyConstant);
    EXPECT_FLOAT_EQ(a.jumpThresholdStep1, b.jumpThresholdStep1);
    EXPECT_FLOAT_EQ(a.jumpThresholdStep2, b.jumpThresholdStep2);
    EXPECT_FLOAT_EQ(a.moveTime, b.moveTime);
    EXPECT_EQ(a.validSecondaryRelatives, b.validSecondaryRelatives);
    EXPECT_EQ(a.movementType, b.movementType);
    EXPECT_FLOAT_EQ(a.landThreshold, b.landThreshold);
    EXPECT_FLOAT_EQ(a.speedMultiplier, b.speedMultiplier);
    // Flattening the struct lets one EXPECT_EQ cover the eight lengths, but with exact float
    // equality, not the small tolerance of EXPECT_FLOAT_EQ.
    const auto lengths = [](const topout::ClimberClipLengths& c) {
        return std::vector<float>{c.move, c.dyno, c.reject, c.top, c.altTop, c.rest, c.falling, c.landing};
    };
    EXPECT_EQ(lengths(a.clipLengths), lengths(b.clipLengths));
}

TEST(Tuning, PackagedFileMatchesTheBuiltInValues) {
    // A file that cannot be opened leaves the text empty and throws nothing, so check the path
    // first if the parse below fails.
    std::ifstream in(std::string(TOPOUT_ASSETS_DIR) + "/tuning.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ClimbingTuning read;
    // 99 differs from the built-in 0.35, so the comparison passes only if the file itself supplies
    // moveTime.
    read.moveTime = 99;
    std::string error;
    ASSERT_TRUE(topout::ParseTuning(text.str(), read, error)) << error;
    ExpectSame(read, ClimbingTuning{});
    // ExpectSame would still pass if the file and the built-in list changed together, so the
    // number of stances is pinned separately.
    EXPECT_EQ(read.validSecondaryRelatives.size(), 8u);
}

TEST(Tuning, AbsentMembersKeepTheirValuesAndOthersAreLeftAlone) {
    ClimbingTuning tuning;
    std::string error;
    ASSERT_TRUE(topout::ParseTuning(
        R"({"difficultyConstant": 12, "validSecondaryRelatives": [{"x": 0, "y": -1}], "cameraShake": true})",
        tuning, error))
        << error;
    EXPECT_FLOAT_EQ(tuning.difficultyConstant, 12);
    // A list in the text replaces the built-in stances as a whole and is not appended to them,
    // hence one entry and not nine.
    EXPECT_EQ(tuning.validSecondaryRelatives, (std::vector<Vector2>{{0, -1}}));
    EXPECT_FLOAT_EQ(tuning.jumpThresholdStep2, 0.6f);
    // Parsing again into the same struct builds on the first result: dyno and landing change, move
    // stays at its built-in 1, and the 12 from the first text survives even the empty object
    // further down.
    ASSERT_TRUE(topout::ParseTuning(R"({"speedMultiplier": 1.5, "clipLengths": {"dyno": 3, "landing": 2}})", tuning,
                                    error))
        << error;
    EXPECT_FLOAT_EQ(tuning.speedMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(tuning.clipLengths.dyno, 3);
    EXPECT_FLOAT_EQ(tuning.clipLengths.landing, 2);
    EXPECT_FLOAT_EQ(tuning.clipLengths.move, 1);
    ASSERT_TRUE(topout::ParseTuning("{}", tuning, error));
    EXPECT_FLOAT_EQ(tuning.difficultyConstant, 12);
}

TEST(Tuning, AMemberOfTheWrongTypeIsNamedAndChangesNothing) {
    // Some rows put a good value before the bad one, such as difficultyConstant 5 ahead of a null
    // threshold. The good value must not stick either, so nothing may be written to the caller's
    // struct until the whole text has been checked.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"moveTime": "slow"})", "tuning: \"moveTime\" must be a number"},
        {R"({"difficultyConstant": 5, "jumpThresholdStep1": null})",
         "tuning: \"jumpThresholdStep1\" must be a number"},
        {R"({"movementType": 1.5})", "tuning: \"movementType\" must be a whole number"},
        {R"({"validSecondaryRelatives": {"x": 0}})",
         "tuning: \"validSecondaryRelatives\" must be an array of {\"x\":..,\"y\":..}"},
        {R"({"validSecondaryRelatives": [{"x": 0, "y": -1}, {"x": 1}]})",
         "tuning: \"validSecondaryRelatives\"[1].y must be a number"},
        {R"({"validSecondaryRelatives": [3]})", "tuning: \"validSecondaryRelatives\"[0] must be an object"},
        {R"({"speedMultiplier": true})", "tuning: \"speedMultiplier\" must be a number"},
        {R"({"clipLengths": 2})", "tuning: \"clipLengths\" must be an object of seconds by clip kind"},
        {R"({"clipLengths": {"move": 0.8, "altTop": "long"}})", "tuning: \"clipLengths.altTop\" must be a number"},
        {"[1, 2]", "tuning: must be an object of named values"},
        {"{\"moveTime\": ", "tuning: not valid JSON"},
    };
    for (const auto& [text, message] : cases) {
        ClimbingTuning tuning;
        std::string error;
        EXPECT_FALSE(topout::ParseTuning(text, tuning, error)) << text;
        EXPECT_EQ(error, message);
        ExpectSame(tuning, ClimbingTuning{});
    }
}

TEST(Tuning, AValueOutsideItsRangeIsOneWarningAndTheBuiltInValueIsUsed) {
    // 1e39 and 1e300 do not fit in a float, whose largest value is about 3.4e38, so the value has
    // to be checked and printed before it is narrowed. The two jump thresholds are judged as a
    // pair: 0.7 alone clashes with the built-in 0.6, and both go back. One bad stance discards the
    // whole list, including the good {0, -1} before it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"clipLengths": {"rest": 1e39}})",
         "tuning.json: \"clipLengths.rest\" is 1e+39, expected 0.05 to 10; the built-in 3 is used"},
        {R"({"clipLengths": {"landing": 1e6}})",
         "tuning.json: \"clipLengths.landing\" is 1000000.0, expected 0.05 to 10; the built-in 1.5 is used"},
        {R"({"moveTime": 0})", "tuning.json: \"moveTime\" is 0, expected 0.05 to 10; the built-in 0.35 is used"},
        {R"({"difficultyConstant": -4})",
         "tuning.json: \"difficultyConstant\" is -4, expected 0.1 to 1000; the built-in 10 is used"},
        {R"({"speedMultiplier": 1e-30})",
         "tuning.json: \"speedMultiplier\" is 1e-30, expected 0.1 to 10; the built-in 1 is used"},
        {R"({"landThreshold": 1e300})",
         "tuning.json: \"landThreshold\" is 1e+300, expected 0.1 to 100; the built-in 2 is used"},
        {R"({"jumpThresholdStep1": 0.7})",
         "tuning.json: \"jumpThresholdStep1\" 0.7 is not below \"jumpThresholdStep2\" 0.6; the built-in 0.3 and "
         "0.6 are used"},
        {R"({"movementType": 7})", "tuning.json: \"movementType\" is 7, expected 0 or 1; the built-in 0 is used"},
        {R"({"validSecondaryRelatives": [{"x": 0, "y": -1}, {"x": 1e39, "y": 0}]})",
         "tuning.json: \"validSecondaryRelatives[1]\" is {\"x\":1e+39,\"y\":0}, expected whole cells from -3 to 3; the "
         "built-in list of stances is used"},
        {R"({"validSecondaryRelatives": []})",
         "tuning.json: \"validSecondaryRelatives\" is [], expected at least one stance; the built-in list of stances "
         "is used"},
    };
    for (const auto& [text, warning] : cases) {
        // A new capture for each case keeps the count of one line limited to that case's parse.
        engine::ScopedLogCapture log;
        ClimbingTuning tuning;
        std::string error;
        EXPECT_TRUE(topout::ParseTuning(text, tuning, error)) << text << ": " << error;
        // This has to be an ASSERT because the next two checks index the first line.
        ASSERT_EQ(log.sink.Lines().size(), 1u) << text;
        EXPECT_EQ(log.sink.Lines()[0].level, engine::LogLevel::Warning);
        EXPECT_EQ(log.sink.Lines()[0].text, warning);
        ExpectSame(tuning, ClimbingTuning{});
    }
    // The values beside a wrong one are still read.
    ClimbingTuning tuning;
    std::string error;
    // Only the clip length at fault falls back. A wrong type, by contrast, rejects the whole text.
    ASSERT_TRUE(topout::ParseTuning(R"({"clipLengths": {"rest": 1e39, "dyno": 4}, "moveTime": 0.5})", tuning, error));
    EXPECT_FLOAT_EQ(tuning.clipLengths.dyno, 4);
    EXPECT_FLOAT_EQ(tuning.moveTime, 0.5f);
}

TEST(Tuning, TheBoundsOfARangeAreWithinIt) {
    engine::ScopedLogCapture log;
    ClimbingTuning tuning;
    std::string error;
    // Value and bound must be compared in the same precision. 0.05 as a float is about
    // 0.0500000007, so a double 0.05 tested against a float bound would count as too small.
    ASSERT_TRUE(topout::ParseTuning(
        R"({"speedMultiplier": 0.1, "moveTime": 0.05, "clipLengths": {"rest": 0.05, "dyno": 10}, "difficultyConstant": 0.1})",
        tuning, error))
        << error;
    // The streamed message is evaluated only when the check fails, so indexing the first line does
    // no harm while the log is empty.
    EXPECT_TRUE(log.sink.Lines().empty()) << log.sink.Lines()[0].text;
    EXPECT_FLOAT_EQ(tuning.speedMultiplier, 0.1f);
    EXPECT_FLOAT_EQ(tuning.moveTime, 0.05f);
    EXPECT_FLOAT_EQ(tuning.clipLengths.rest, 0.05f);
    EXPECT_FLOAT_EQ(tuning.clipLengths.dyno, 10);
}

TEST(Tuning, ApplyHandsTheValuesToTheirRecords) {
    // Each value set here differs from its built-in one (7 against 10, 0.2 against 0.3, 0.4
    // against 0.6, 1 against 0), so a copy that was left out would show.
    ClimbingTuning tuning;
    tuning.difficultyConstant = 7;
    tuning.jumpThresholdStep1 = 0.2f;
    tuning.jumpThresholdStep2 = 0.4f;
    tuning.movementType = 1;
    tuning.validSecondaryRelatives = {{0, -1}};
    topout::MoveData move;
    topout::PositionData pos;
    topout::HoldTimerData timers;
    topout::ApplyTuning(tuning, move, pos, timers);
    EXPECT_FLOAT_EQ(timers.difficultyConstant, 7);
    EXPECT_FLOAT_EQ(move.jumpThresholdStep1, 0.2f);
    EXPECT_FLOAT_EQ(move.jumpThresholdStep2, 0.4f);
    EXPECT_EQ(move.movementType, 1);
    EXPECT_EQ(pos.validSecondaryRelatives, tuning.validSecondaryRelatives);
}

} // namespace
} // namespace climb_test
