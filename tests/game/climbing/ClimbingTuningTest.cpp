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

void ExpectSame(const ClimbingTuning& a, const ClimbingTuning& b) {
    EXPECT_FLOAT_EQ(a.difficultyConstant, b.difficultyConstant);
    EXPECT_FLOAT_EQ(a.jumpThresholdStep1, b.jumpThresholdStep1);
    EXPECT_FLOAT_EQ(a.jumpThresholdStep2, b.jumpThresholdStep2);
    EXPECT_FLOAT_EQ(a.moveTime, b.moveTime);
    EXPECT_EQ(a.validSecondaryRelatives, b.validSecondaryRelatives);
    EXPECT_EQ(a.movementType, b.movementType);
    EXPECT_FLOAT_EQ(a.landThreshold, b.landThreshold);
    EXPECT_FLOAT_EQ(a.speedMultiplier, b.speedMultiplier);
    const auto lengths = [](const topout::ClimberClipLengths& c) {
        return std::vector<float>{c.move, c.dyno, c.reject, c.top, c.altTop, c.rest, c.falling, c.landing};
    };
    EXPECT_EQ(lengths(a.clipLengths), lengths(b.clipLengths));
}

TEST(Tuning, PackagedFileMatchesTheBuiltInValues) {
    std::ifstream in(std::string(TOPOUT_ASSETS_DIR) + "/tuning.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ClimbingTuning read;
    read.moveTime = 99;
    std::string error;
    ASSERT_TRUE(topout::ParseTuning(text.str(), read, error)) << error;
    ExpectSame(read, ClimbingTuning{});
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
    EXPECT_EQ(tuning.validSecondaryRelatives, (std::vector<Vector2>{{0, -1}}));
    EXPECT_FLOAT_EQ(tuning.jumpThresholdStep2, 0.6f);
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

TEST(Tuning, ApplyHandsTheValuesToTheirRecords) {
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
