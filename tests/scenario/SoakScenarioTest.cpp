#include "app/Shell.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace scenario_test {
namespace {

struct SoakRun {
    int exitCode = 0;
    std::string out, err;
};

SoakRun Soak(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    SoakRun run;
    run.exitCode = app::RunShell(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Two laps and more of the packaged routes: the handler count and the memory are checked
// against the first lap, and the climber after every frame.
TEST(SoakScenarioTest, ThePackagedRoutesStandTwoLapsOfRandomKeys) {
    const SoakRun run = Soak({"--soak", "20000", "--seed", "3"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("soak frames=20000 seed=3 climbs=23 ", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

// A start hold on the bottom row would leave the feet under the wall: the route is refused when
// its file is read, so no climb ever starts on it.
TEST(SoakScenarioTest, ARouteThatWouldPutTheClimberOffTheGridIsNeverClimbed) {
    ScratchFolder folder;
    WriteContent(folder / "content", {{"low_start", "Alpine", {"060", "040", "040", "070"}, {5, 4, 3}}});
    const SoakRun run = Soak({"--soak", "2000", "--content", (folder / "content").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("climber off the grid"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("route low_start cannot be played: routes/low_start.json: holdsData.holdArrayFlat[1]: "
                           "the start hold is on the lowest row"),
              std::string::npos)
        << run.err;
}

TEST(SoakScenarioTest, ABadFrameCountIsRefused) {
    const SoakRun run = Soak({"--soak", "lots"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(Lines(run.err).front(), "--soak: expected a whole number of frames, got 'lots'");
}

} // namespace
} // namespace scenario_test
