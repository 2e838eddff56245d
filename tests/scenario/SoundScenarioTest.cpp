// Whole runs recorded with --record-audio: what a player hears of a climb, and what the sound
// switches leave of it.

#include "app/Shell.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace scenario_test {
namespace {

// The packaged first route: its 16-move shortest climb, as keys.
constexpr const char* kRightLeftRight = "right up w up d left w up w up right a w up w up";
constexpr double kFirstCommand = 4.5;
constexpr int kRate = 48000;

struct Recording {
    int exitCode = -1;
    std::string bytes;
    std::vector<int16_t> samples; // interleaved stereo
    double Rms(double from, double seconds) const {
        const auto first = static_cast<size_t>(from * kRate) * 2, count = static_cast<size_t>(seconds * kRate) * 2;
        double sum = 0;
        for (size_t i = first; i < first + count && i < samples.size(); ++i) sum += double(samples[i]) * samples[i];
        return std::sqrt(sum / static_cast<double>(count)) / 32768;
    }
};

uint32_t Le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

// `a` minus `b`, sample by sample: what one run played that the other did not.
Recording Difference(const Recording& a, const Recording& b) {
    Recording d;
    for (size_t i = 0; i < std::min(a.samples.size(), b.samples.size()); ++i)
        d.samples.push_back(static_cast<int16_t>(a.samples[i] - b.samples[i]));
    return d;
}

class SoundScenario : public ::testing::Test {
protected:
    Recording Record(const std::string& run, const std::string& keys, double seconds, const std::string& settings = "",
                     const std::string& device = "desktop") {
        const fs::path dir = folder / run;
        Timeline input;
        // A handheld climbs by swipes, a desktop by keys.
        const double end = keys.empty()            ? kFirstCommand
                           : device == "handheld" ? input.Swipes(kFirstCommand, keys)
                                                  : input.Taps(kFirstCommand, keys);
        input.Quit(std::max(end, seconds));
        WriteFile(dir / "input.txt", input.Text());
        if (!settings.empty()) WriteFile(dir / "data" / "settings.json", settings);
        const fs::path wav = dir / "run.wav";
        // What runs killed while recording left: gone with the next recording.
        WriteFile(dir / "run.wav.part", "half");
        WriteFile(dir / ("run.wav.part" + std::to_string(1L << 23)), "half");
        std::ostringstream out, err;
        Recording r;
        r.exitCode = app::RunShell({"--headless", "--no-draw", "--data-dir", (dir / "data").string(), "--log",
                                    (dir / "log.txt").string(), "--route", "right_left_right", "--no-tutorial", "--device", device, "--input",
                                    (dir / "input.txt").string(), "--record-audio", wav.string()},
                                   out, err);
        EXPECT_EQ(r.exitCode, 0) << err.str();
        r.bytes = ReadFile(wav);
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find("run.wav.part"), std::string::npos) << "a part left behind: " << entry.path();
        if (r.bytes.size() < 44) return r;
        r.samples.resize((r.bytes.size() - 44) / 2);
        std::memcpy(r.samples.data(), r.bytes.data() + 44, r.samples.size() * 2);
        return r;
    }

    ScratchFolder folder;
};

TEST_F(SoundScenario, AClimbIsHeardAfterEveryMoveAndAfterTheTopTheSameEveryRun) {
    const double seconds = 18;
    const Recording climb = Record("climb", kRightLeftRight, seconds);
    ASSERT_GT(climb.bytes.size(), 44u);

    // A 16-bit stereo PCM file at the mixer's rate, as long as the run.
    const std::string& b = climb.bytes;
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le(b, 20, 2), 1u);
    EXPECT_EQ(Le(b, 22, 2), 2u);
    EXPECT_EQ(Le(b, 24, 4), 48000u);
    EXPECT_EQ(Le(b, 34, 2), 16u);
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(Le(b, 40, 4), b.size() - 44);
    EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(climb.samples.size(), static_cast<size_t>(seconds * kRate * 2));
    EXPECT_GT(climb.Rms(1, 2), 0.005) << "the place and the music are heard before the climb";

    EXPECT_EQ(Record("again", kRightLeftRight, seconds).bytes, climb.bytes) << "headless runs mix in game time";

    // Without the moves the place and the music are the same, so what is left is the climb.
    const Recording effects = Difference(climb, Record("still", "", seconds));
    EXPECT_LT(effects.Rms(0, kFirstCommand), 1e-6) << "nothing of the climb before its first move";
    for (int move = 0; move < 16; ++move) {
        const double at = kFirstCommand + move * Timeline::kGap;
        EXPECT_GT(effects.Rms(at, 0.4), 0.005) << "move " << move;
    }
    // The last move tops out; the cheer follows 1.5 s after the top.
    const double top = kFirstCommand + 15 * Timeline::kGap;
    EXPECT_LT(effects.Rms(top + 0.9, 0.4), 0.001) << "a pause before the cheer";
    EXPECT_GT(effects.Rms(top + 1.6, 0.8), 0.005) << "the cheer";
}

TEST_F(SoundScenario, EachClimberHasItsOwnVoice) {
    std::vector<Recording> climbers;
    for (int character = 0; character < 3; ++character)
        climbers.push_back(Record("climber" + std::to_string(character), kRightLeftRight, 12,
                                  R"({"ints":{"characterSelected":)" + std::to_string(character) + "}}"));
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            ASSERT_EQ(climbers[a].samples.size(), climbers[b].samples.size());
            EXPECT_GT(Difference(climbers[a], climbers[b]).Rms(kFirstCommand, 6), 0.001)
                << "climbers " << a << " and " << b << " sound alike";
        }
}

TEST_F(SoundScenario, AHandheldPlaysTheMixFiveDecibelsLouderWithoutClipping) {
    const Recording desk = Record("desk", kRightLeftRight, 12);
    const Recording hand = Record("hand", kRightLeftRight, 12, "", "handheld");
    ASSERT_EQ(desk.samples.size(), hand.samples.size());
    // The same place, music and climb, louder.
    for (double from : {1.0, 2.5, 6.0, 9.0})
        EXPECT_NEAR(20 * std::log10(hand.Rms(from, 1) / desk.Rms(from, 1)), 5, 0.5) << "from " << from << " s";
    int16_t peak = 0;
    for (int16_t s : hand.samples) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
    EXPECT_LT(peak, static_cast<int16_t>(0.8 * 32767)) << "the peaks stay under the limiter's knee";
}

TEST_F(SoundScenario, WithSoundOffOnlyTheMusicIsHeard) {
    const Recording music = Record("music", kRightLeftRight, 12, R"({"strings":{"Sound":"False","Music":"True"}})");
    const Recording none = Record("none", kRightLeftRight, 12, R"({"strings":{"Sound":"False","Music":"False"}})");
    EXPECT_GT(music.Rms(1, 10), 0.005) << "the music plays";
    ASSERT_EQ(none.samples.size(), music.samples.size());
    // Only the music's switch differs between the two: no move, cloth, ambience or noise was heard.
    EXPECT_EQ(none.Rms(0, 12), 0.0);
}

} // namespace
} // namespace scenario_test
