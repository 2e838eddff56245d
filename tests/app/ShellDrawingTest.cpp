/*
 * Runs the whole shell inside the test process and checks what a drawing run leaves behind: PNG
 * files, a line of timings, log lines and the exit status. The tests go through RunHeadless, which
 * points the data folder and the log into a temporary folder and empties the two captured streams;
 * they then read the streams, the log file and the pictures. Status 2 stands for a refused command
 * line, 1 for output that was asked for and could not be written.
 */
#include "app/Shell.h"

#include "engine/render/Picture.h"
#include "tests/engine/render/PngReader.h"
#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

// Headless runs of the whole program that draw: screenshots and frame timings.
class ShellDrawingTest : public ::testing::Test {
protected:
    // The fixed flags go in front of the test's own. Both streams are emptied first, so after a
    // second run in one test they hold that run's text alone.
    int RunHeadless(std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--data-dir", dir / "data", "--log", dir / "log.txt"});
        out.str("");
        err.str("");
        return RunShell(args, out, err);
    }
    std::string Script(const std::string& text) {
        std::ofstream(dir / "input.txt") << text;
        return dir / "input.txt";
    }
    std::string Log() {
        // A log that does not exist reads as an empty string, so a search for a wanted line fails
        // the test in the ordinary way.
        std::ifstream in(dir / "log.txt");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    store_test::TempDir dir;
    std::ostringstream out, err;
};

TEST_F(ShellDrawingTest, ShotsAndTheExitScreenshotArePicturesOfTheScreen) {
    const std::string script = Script("0.1 shot " + (dir / "early.png") + "\n0.2 quit\n");
    ASSERT_EQ(RunHeadless({"--size", "200x120", "--input", script, "--screenshot", dir / "last.png"}), 0)
        << err.str();
    const std::string log = Log();
    EXPECT_NE(log.find("shot " + (dir / "early.png") + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find("shot " + (dir / "last.png") + "\n"), std::string::npos) << log;
    for (const char* name : {"early.png", "last.png"}) {
        engine::Picture picture;
        ASSERT_TRUE(render_test::ReadPng(dir / name, picture)) << name;
        EXPECT_EQ(picture.width, 200) << name;
        EXPECT_EQ(picture.height, 120) << name;
        // Something is on screen: at least the sky, lighter at the bottom.
        EXPECT_NE(picture.At(100, 0), picture.At(100, 119)) << name;
        // The pixel's top eight bits must all be set: 255 after the shift by 24.
        EXPECT_EQ(picture.At(100, 60) >> 24, 255u) << name;
    }
}

TEST_F(ShellDrawingTest, StatsAreOneLineOnStandardOutputAndStayOutOfTheLog) {
    ASSERT_EQ(RunHeadless({"--frames", "12", "--stats"}), 0) << err.str();
    const std::regex line(
        R"(frames=12 update_us_p50=\d+ update_us_p99=\d+ draw_us_p50=\d+ draw_us_p99=\d+ renderer=software first_frame_ms=\d+ rss_peak_kb=\d+\n)");
    EXPECT_TRUE(std::regex_match(out.str(), line)) << out.str();
    EXPECT_EQ(Log().find("frames="), std::string::npos);

    // A run stopped by its timeline counts the frames it ran.
    const std::string script = Script("0.05 quit\n");
    // Headless time moves a sixtieth of a second per frame, so a quit at 0.05 s leaves 0.05 x 60 =
    // 3 frames.
    ASSERT_EQ(RunHeadless({"--input", script, "--stats", "--no-draw"}), 0) << err.str();
    EXPECT_EQ(out.str().rfind("frames=3 update_us_p50=", 0), 0u) << out.str();
}

// A timeline's shot is a warning; the picture asked for on the command line failing fails the run.
TEST_F(ShellDrawingTest, WithoutDrawingScreenshotsAreWarningsAndTheLastFrameAskedForIsAFailedRun) {
    const std::string script = Script("0 shot " + (dir / "a.png") + "\n");
    ASSERT_EQ(RunHeadless({"--no-draw", "--frames", "2", "--input", script, "--screenshot", dir / "b.png"}),
              1);
    // The exact match also shows that the timeline's shot adds nothing to the error stream.
    EXPECT_EQ(err.str(), "--screenshot: " + (dir / "b.png") + " was not written: nothing is drawn (--no-draw)\n");
    const std::string log = Log();
    EXPECT_NE(log.find("warning: shot " + (dir / "a.png") + ": nothing is drawn (--no-draw)"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("warning: shot " + (dir / "b.png") + ": nothing is drawn (--no-draw)"),
              std::string::npos)
        << log;
    EXPECT_FALSE(std::filesystem::exists(dir / "a.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "b.png"));
}

TEST_F(ShellDrawingTest, AScreenshotOrARecordingThatCannotBeWrittenExitsWithOne) {
    // A folder already holding the name makes the write fail, whatever rights the test runs with.
    std::filesystem::create_directories(dir / "taken.png");
    EXPECT_EQ(RunHeadless({"--frames", "2", "--screenshot", dir / "taken.png"}), 1);
    EXPECT_NE(err.str().find("--screenshot: " + (dir / "taken.png") + " was not written: "), std::string::npos)
        << err.str();
    err.str("");
    std::filesystem::create_directories(dir / "taken.wav");
    EXPECT_EQ(RunHeadless({"--frames", "2", "--record-audio", dir / "taken.wav"}), 1);
    EXPECT_EQ(err.str(), "--record-audio: " + (dir / "taken.wav") + " could not be written\n");
}

TEST_F(ShellDrawingTest, ScreenshotMustBeAPngName) {
    // A wrong ending is an error in the command line, hence 2 and not the 1 of a failed write.
    EXPECT_EQ(RunHeadless({"--frames", "1", "--screenshot", dir / "last.jpg"}), 2);
    EXPECT_NE(err.str().find("--screenshot: expected a .png file name, got '" + (dir / "last.jpg") + "'"),
              std::string::npos)
        << err.str();
}

} // namespace
} // namespace app
