/*
 * Checks that a stored quality setting decides which groups of scene objects are active, and that
 * the resulting tier is written back and passed to the device. Each case builds its own runtime,
 * so neither settings nor object states carry over, then runs a single frame and compares the
 * outcome with a table row.
 */
#include "game/visuals/quality/QualityToggler.h"
#include "engine/platform/DeviceCaps.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <optional>

namespace topout {
namespace {

// The stored tier at the start of a scene decides which of its four kinds of objects show.
TEST(QualityTogglerTest, TheStoredTierShowsItsObjectsAndIsStoredAgain) {
    struct Case {
        std::optional<int> stored;
        int tier;
        bool high, mid, replacementMid, replacementLow;
    };
    // No setting gives tier 0, and so does 7, which is out of range. Tier 1 shows the mid objects
    // together with their mid replacements; tier 2 shows no replacements.
    const Case cases[] = {
        {std::nullopt, 0, false, false, false, true},
        {0, 0, false, false, false, true},
        {1, 1, false, true, true, false},
        {2, 2, true, true, false, false},
        {7, 0, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "no setting");
        engine::Runtime rt;
        if (c.stored) rt.settings().SetInt("Quality", *c.stored);
        engine::GameObject& high = rt.CreateObject("high");
        engine::GameObject& mid = rt.CreateObject("mid");
        engine::GameObject& midStandIn = rt.CreateObject("midStandIn");
        engine::GameObject& lowStandIn = rt.CreateObject("lowStandIn");
        {
            // The inner block closes the batch before the frame runs, with all four lists already
            // filled.
            engine::Runtime::Batch batch(rt);
            auto& toggler = rt.CreateObject("Quality").AddComponent<QualityToggler>();
            toggler.highQualityObjects = {high.ref()};
            toggler.midQualityObjects = {mid.ref()};
            toggler.replacementsMid = {midStandIn.ref()};
            toggler.replacementsLow = {lowStandIn.ref()};
        }
        rt.Frame(1.0 / 60);
        EXPECT_EQ(high.activeSelf(), c.high);
        EXPECT_EQ(mid.activeSelf(), c.mid);
        EXPECT_EQ(midStandIn.activeSelf(), c.replacementMid);
        EXPECT_EQ(lowStandIn.activeSelf(), c.replacementLow);
        // The fallback -1 matches no tier, so a setting that was never written cannot pass for
        // tier 0.
        EXPECT_EQ(rt.settings().GetInt("Quality", -1), c.tier);
        EXPECT_EQ(rt.device().qualityLevel(), c.tier);
    }
}

} // namespace
} // namespace topout
