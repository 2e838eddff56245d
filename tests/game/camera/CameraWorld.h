#pragma once

#include "engine/core/Log.h"
#include "tests/engine/input/QueuedInput.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "game/camera/CameraManager.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/content/ClimbingData.h"
#include "game/core/EventManager.h"
#include "tests/game/BusKey.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Its own namespace: the tests of other folders may have helpers with the same names.
namespace camera_test {

using test_support::QueuedInput;

// A runtime at 60 frames a second with the bus, the camera cue manager, the shared climbing
// records and a log capture.
class CameraWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // The packaged content, for the catalogue and the route files.
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions options;
        options.assetsDir = TOPOUT_ASSETS_DIR;
        return options;
    }

    engine::ScopedLogCapture log;
    engine::Runtime rt{Options()};
    QueuedInput device;
    topout::MoveData& moveData = rt.Asset<topout::MoveData>("MoveData");
    topout::PositionData& positions = rt.Asset<topout::PositionData>("PositionData");
    topout::ClimbingData& climbing = rt.Asset<topout::ClimbingData>("ClimbingData");

    CameraWorld() {
        rt.SetPlatform(&device);
        engine::GameObject& bus = rt.CreateObject("Bus");
        bus.AddComponent<topout::EventManager>();
        bus.AddComponent<topout::CameraManager>();
    }
    ~CameraWorld() override { rt.SetPlatform(nullptr); }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            rt.Frame(kFrame);
    }
    // Whole frames covering `seconds`.
    void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }

    static void Trigger(const flow_test::BusKey& event, const std::string& payload) {
        topout::EventManager::TriggerKey(event.text, payload);
    }
    void Queue(std::function<void(engine::Input&)> action) { device.next.push_back(std::move(action)); }

    // A climbing camera object tagged "MainCamera" at `position`, with a perspective lens.
    engine::GameObject& CameraObject(engine::Vector3 position, const std::string& name = "Main Camera") {
        engine::GameObject& object = rt.CreateObject(name);
        object.tag = "MainCamera";
        object.transform().localPosition = position;
        auto& camera = object.AddComponent<engine::Camera>();
        camera.orthographic = false;
        return object;
    }

    void SetRoute(engine::Vector2 dimensions) {
        auto route = std::make_shared<topout::RouteRuntime>();
        route->dimensions = dimensions;
        climbing.routeRuntime = route;
    }
};

} // namespace camera_test
