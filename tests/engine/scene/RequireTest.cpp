/*
 * Checks that components waking with a null field log one warning per object name, not one per
 * object, in a run. A small component runs the check in Awake and keeps the result, and the
 * captured log is compared whole, so an extra line fails the test too.
 */
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Require.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks its one field when it wakes, as the climbing components check their channels.
class NeedsChannel : public Component {
public:
    const int* channel = nullptr;
    bool wired = false;

protected:
    void Awake() override { wired = Require(*this, channel, "channel"); }
};

TEST(RequireTest, AMissingFieldIsOneWarningPerRunHoweverOftenItIsPlaced) {
    Runtime rt;
    ScopedLogCapture log;
    const int channel = 0;
    NeedsChannel* wired = nullptr;
    {
        Runtime::Batch batch(rt); // wakes once its field is set
        wired = &rt.CreateObject("Wired").AddComponent<NeedsChannel>();
        wired->channel = &channel;
    }
    // All four leave channel null; the three sharing the name Mover give one line between them.
    for (int scene = 0; scene < 3; ++scene) rt.CreateObject("Mover").AddComponent<NeedsChannel>();
    rt.CreateObject("Other").AddComponent<NeedsChannel>();

    std::vector<std::string> lines;
    for (const auto& line : log.sink.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Mover: channel is not wired", "Other: channel is not wired"}));
    EXPECT_EQ(log.sink.Lines().front().level, LogLevel::Warning);
    EXPECT_TRUE(wired->wired);
}

} // namespace
} // namespace engine
