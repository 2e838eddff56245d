/*
 * Checks how a device's capabilities become a ranking and what the game does with it. CapsInfo
 * rates graphics and processor separately and keeps the answer after the first read. Two
 * components use it: a quality setting, which maps the ranking to a quality level, and an
 * activator, which shows or hides an object. A test that swaps the device after a read has to
 * reset the kept answer before the new device counts. The components are configured inside a batch
 * and judged right after it closes, without running a frame.
 */
#include "engine/core/Log.h"
#include "engine/platform/DeviceCaps.h"
#include "engine/scene/Runtime.h"
#include "game/visuals/quality/CapsActivator.h"
#include "game/visuals/quality/CapsInfo.h"
#include "game/visuals/quality/CapsQualitySetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace topout {
namespace {

// Every test starts from the headless device of a new run and no cached rating, and leaves it so.
class CapsTest : public ::testing::Test {
protected:
    // The rating is reached through static calls and not through the runtime, so a new fixture
    // alone would not clear it.
    void SetUp() override { CapsInfo::Reset(); }
    void TearDown() override { CapsInfo::Reset(); }
    engine::Runtime rt;
};

// Four workers are short of n - 1 = 5, which makes the processor a mixed one: its 6 cores rate
// Low, below the Medium that 4 cores with 3 workers get.
engine::DeviceCaps MixedSixCoreFullGpu() {
    engine::DeviceCaps caps;
    caps.processorCount = 6;
    caps.workerThreads = 4;
    return caps;
}

TEST_F(CapsTest, RatingsOfDevices) {
    struct Case {
        const char* what;
        engine::DeviceCaps caps;
        // The device ranking expected in each row is the lower of the two others: gpu High with
        // cpu Low gives Low.
        CapsRanking gpu, cpu, device;
    };
    std::vector<Case> cases;
    // Default capabilities are the baseline that the other rows change, so a row's result comes
    // from just the fields it sets.
    cases.push_back({"headless device", {}, CapsRanking::High, CapsRanking::High, CapsRanking::High});
    cases.push_back(
        {"6 cores, 4 workers", MixedSixCoreFullGpu(), CapsRanking::High, CapsRanking::Low, CapsRanking::Low});
    {
        engine::DeviceCaps c;
        // A missing graphics feature lowers only the gpu rating; the cpu stays High and the device
        // follows the gpu down to Medium.
        c.geometryShaders = false;
        cases.push_back(
            {"no geometry shaders", c, CapsRanking::Medium, CapsRanking::High, CapsRanking::Medium});
    }
    {
        engine::DeviceCaps c;
        // Both halves have to be raised to get past High, since the lower one decides: ray tracing
        // for the gpu, 32 unmixed cores for the cpu.
        c.rayTracing = true;
        c.processorCount = 32;
        c.workerThreads = 31;
        cases.push_back({"ray tracing, 32 cores", c, CapsRanking::VeryHigh, CapsRanking::VeryHigh,
                         CapsRanking::VeryHigh});
    }
    {
        engine::DeviceCaps c;
        // With two features missing the worse one decides, so the rating does not depend on which
        // is noticed first.
        c.shadows = false;
        c.computeShaders = false;
        cases.push_back({"no shadows wins over no compute", c, CapsRanking::VeryLow, CapsRanking::High,
                         CapsRanking::VeryLow});
    }
    {
        engine::DeviceCaps c;
        c.motionVectors = false;
        c.processorCount = 2;
        c.workerThreads = 1; // exactly n - 1: not mixed
        cases.push_back({"2 cores, 1 worker", c, CapsRanking::Low, CapsRanking::Low, CapsRanking::Low});
    }
    {
        engine::DeviceCaps c;
        c.processorCount = 3;
        // One worker is less than n - 1 = 2, so this is mixed and rates VeryLow, below even the
        // unmixed 2 cores above.
        c.workerThreads = 1;
        cases.push_back(
            {"3 cores, 1 worker", c, CapsRanking::High, CapsRanking::VeryLow, CapsRanking::VeryLow});
    }
    {
        engine::DeviceCaps c;
        c.processorCount = 8;
        c.workerThreads = 2; // mixed does not matter from 8 cores on
        cases.push_back({"8 cores, 2 workers", c, CapsRanking::High, CapsRanking::High, CapsRanking::High});
    }
    {
        engine::DeviceCaps c;
        c.processorCount = 4;
        // Three is exactly n - 1 for 4 cores, so the count is not mixed and rates Medium.
        c.workerThreads = 3;
        cases.push_back(
            {"4 cores, 3 workers", c, CapsRanking::High, CapsRanking::Medium, CapsRanking::Medium});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The two Rate functions work on the capabilities passed in, while Ranking reads the
        // runtime's device and keeps what it finds.
        EXPECT_EQ(CapsInfo::RateGpu(c.caps), c.gpu);
        EXPECT_EQ(CapsInfo::RateCpu(c.caps), c.cpu);
        rt.device() = c.caps;
        // Without this reset every row after the first would be compared with the first row's kept
        // ranking.
        CapsInfo::Reset();
        EXPECT_EQ(CapsInfo::Ranking(), c.device);
    }
}

TEST_F(CapsTest, RatingIsComputedOnceLoggedAndResettable) {
    engine::ScopedLogCapture log;
    rt.device() = MixedSixCoreFullGpu();
    // Reading one half rates both: the single log line already names the gpu as well.
    EXPECT_EQ(CapsInfo::CpuRanking(), CapsRanking::Low);
    EXPECT_EQ(log.sink.Count("CapsInfo.Ranking: gpu High, cpu Low"), 1);

    // The device does not change while the game runs: later reads keep the first answer.
    rt.device() = engine::DeviceCaps{};
    // The new device would rate High, so Low here can only be the kept answer. The gpu is High on
    // both devices and proves nothing by itself.
    EXPECT_EQ(CapsInfo::Ranking(), CapsRanking::Low);
    EXPECT_EQ(CapsInfo::GpuRanking(), CapsRanking::High);
    // Three reads through three different getters share one computation, hence one line.
    EXPECT_EQ(log.sink.Lines().size(), 1u);

    CapsInfo::Reset();
    EXPECT_EQ(CapsInfo::Ranking(), CapsRanking::High);
    EXPECT_TRUE(log.sink.Contains("CapsInfo.Ranking: gpu High, cpu High"));
}

TEST_F(CapsTest, MappingsPickTheHighestRowNotAboveTheDevice) {
    // The rows are out of ranking order on purpose, so taking the first or last usable row would
    // fail.
    const std::vector<CapsQualityMapping> mappings = {
        {"High", CapsRanking::High}, {"Low", CapsRanking::VeryLow}, {"Medium", CapsRanking::Medium}};
    // A Low device may use only the VeryLow row and gets "Low"; a VeryHigh one may use all three
    // and gets the highest, "High".
    const std::vector<std::pair<CapsRanking, std::string>> cases = {{CapsRanking::VeryLow, "Low"},
                                                                    {CapsRanking::Low, "Low"},
                                                                    {CapsRanking::Medium, "Medium"},
                                                                    {CapsRanking::High, "High"},
                                                                    {CapsRanking::VeryHigh, "High"}};
    for (const auto& [device, expected] : cases) {
        std::string level;
        ASSERT_TRUE(CapsQualitySetting::PreferredLevel(mappings, device, level));
        EXPECT_EQ(level, expected) << CapsRankingName(device);
    }
    // Equal rankings keep their authored order.
    std::string level;
    // Both rows are usable and tie, so the earlier one has to win.
    CapsQualitySetting::PreferredLevel({{"First", CapsRanking::Low}, {"Second", CapsRanking::Low}},
                                       CapsRanking::High, level);
    EXPECT_EQ(level, "First");
    // The only row is above the device, so there is no level to prefer and the call reports
    // failure.
    EXPECT_FALSE(CapsQualitySetting::PreferredLevel({{"High", CapsRanking::High}}, CapsRanking::Low, level));
}

TEST_F(CapsTest, LevelIndexFollowsTheReferenceList) {
    const std::vector<std::string> names = {"Low", "Medium", "High"};
    // The first list holds the build's names, the second the reference order; the result is an
    // index into the build's names, or their count when the level is not found.
    EXPECT_EQ(CapsQualitySetting::LevelIndex(names, names, "Medium"), 1u);
    EXPECT_EQ(CapsQualitySetting::LevelIndex(names, names, "High"), 2u);
    // A level the build no longer has: the walk runs off the end.
    EXPECT_EQ(CapsQualitySetting::LevelIndex(names, names, "Ultra"), 3u);
    // "VeryLow" was removed from the build since the table was written: still "High" is found.
    EXPECT_EQ(CapsQualitySetting::LevelIndex(names, {"VeryLow", "Low", "Medium", "High"}, "High"), 2u);
}

TEST_F(CapsTest, QualitySettingSetsTheLevelAtCreation) {
    engine::ScopedLogCapture log;
    rt.device() = MixedSixCoreFullGpu(); // a Low device
    {
        engine::Runtime::Batch batch(rt);
        auto& setting = rt.CreateObject("Quality").AddComponent<CapsQualitySetting>();
        // The fields are filled after AddComponent but before the batch closes, and the level is
        // checked straight afterwards.
        setting.mappings = {
            {"Low", CapsRanking::VeryLow}, {"Medium", CapsRanking::Medium}, {"High", CapsRanking::High}};
        setting.referenceLevels = {"Low", "Medium", "High"};
    }
    // The highest row not above a Low device is the VeryLow one, named "Low", which is index 0.
    EXPECT_EQ(rt.device().qualityLevel(), 0);
    EXPECT_TRUE(log.sink.Contains("CapsQualitySetting: preferred level Low for ranking Low, setting Low"));

    // Without a reference list the build's own names are the reference.
    CapsInfo::Reset();
    rt.device() = engine::DeviceCaps{};
    // Starting from 0 makes the later 1 a change the setting must have made itself.
    rt.device().SetQualityLevel(0);
    {
        engine::Runtime::Batch batch(rt);
        auto& setting = rt.CreateObject("Quality2").AddComponent<CapsQualitySetting>();
        setting.mappings = {{"Low", CapsRanking::VeryLow}, {"Medium", CapsRanking::Medium}};
    }
    // The best row for a High device here is "Medium", index 1, as no row is mapped to High.
    EXPECT_EQ(rt.device().qualityLevel(), 1);
    EXPECT_TRUE(
        log.sink.Contains("CapsQualitySetting: preferred level Medium for ranking High, setting Medium"));
}

TEST_F(CapsTest, QualitySettingWithoutAUsableRowChangesNothing) {
    engine::ScopedLogCapture log;
    for (const char* level : {"Ultra", ""}) {
        engine::Runtime::Batch batch(rt);
        auto& setting = rt.CreateObject("Quality").AddComponent<CapsQualitySetting>();
        setting.mappings.clear();
        // A row is added only for a name with characters in it; otherwise the table stays empty.
        // The two log messages below tell these cases apart.
        if (*level) setting.mappings = {{level, CapsRanking::VeryLow}};
    }
    // Level 2 is what the headless device starts with, so neither pass has touched it.
    EXPECT_EQ(rt.device().qualityLevel(), 2);
    EXPECT_TRUE(log.sink.Contains("CapsQualitySetting: preferred level Ultra is not a quality level"));
    EXPECT_TRUE(log.sink.Contains("CapsQualitySetting: no quality level mapped for ranking High"));
}

TEST_F(CapsTest, ActivatorShowsOrHidesItsTarget) {
    struct Case {
        CapsCondition when;
        CapsRanking ranking;
        CapsRanking device;
        bool shown;
    };
    // The ranking comes before the device in these rows, but ConditionHolds takes the device
    // first. Each condition has one row that holds and one that does not, and a device equal to
    // the ranking fails LessThan but meets AtLeast.
    const std::vector<Case> cases = {
        {CapsCondition::Exactly, CapsRanking::Medium, CapsRanking::High, false},
        {CapsCondition::Exactly, CapsRanking::High, CapsRanking::High, true},
        {CapsCondition::LessThan, CapsRanking::High, CapsRanking::Medium, true},
        {CapsCondition::LessThan, CapsRanking::High, CapsRanking::High, false},
        {CapsCondition::AtLeast, CapsRanking::High, CapsRanking::High, true},
        {CapsCondition::AtLeast, CapsRanking::High, CapsRanking::Medium, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CapsActivator::ConditionHolds(c.when, c.device, c.ranking), c.shown)
            << static_cast<int>(c.when) << " " << CapsRankingName(c.ranking) << " on "
            << CapsRankingName(c.device);

    // On the headless (High) device: an Exactly-Medium activator hides its target; without a
    // target an activator switches its own object.
    engine::Runtime rt;
    engine::GameObject& effect = rt.CreateObject("Effect");
    {
        engine::Runtime::Batch batch(rt);
        auto& activator = rt.CreateObject("Activator").AddComponent<CapsActivator>();
        activator.when = CapsCondition::Exactly;
        activator.ranking = CapsRanking::Medium;
        activator.activate = effect.ref();
    }
    EXPECT_FALSE(effect.activeSelf());
    engine::GameObject& self = rt.CreateObject("Self");
    {
        engine::Runtime::Batch batch(rt);
        auto& activator = self.AddComponent<CapsActivator>();
        activator.when = CapsCondition::LessThan;
        // High is less than VeryHigh, so the condition holds and the object stays active.
        activator.ranking = CapsRanking::VeryHigh;
    }
    EXPECT_TRUE(self.activeSelf());
    engine::GameObject& costly = rt.CreateObject("Costly");
    {
        engine::Runtime::Batch batch(rt);
        // Only the ranking is set: the condition keeps its default, and the High device falls
        // short, so the object switches itself off.
        costly.AddComponent<CapsActivator>().ranking = CapsRanking::VeryHigh; // at least VeryHigh
    }
    EXPECT_FALSE(costly.activeSelf());
}

} // namespace
} // namespace topout
