#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

#include <functional>
#include <vector>

namespace test_support {

// Devices report at the start of a frame, after the input state has settled the last one; this
// platform applies what a test queued for the next frame at exactly that point.
class QueuedInput : public engine::Platform {
public:
    std::vector<std::function<void(engine::Input&)>> next;
    void PollInput(engine::Input& input, double) override {
        auto actions = std::move(next);
        next.clear();
        for (auto& action : actions) action(input);
    }
    void Present(const engine::DrawList&, const engine::TextureStore&) override {}
};

} // namespace test_support
