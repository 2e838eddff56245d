#pragma once

#include "engine/core/VectorText.h"
#include "tests/engine/input/QueuedInput.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/core/GameEventListener.h"
#include "game/input/Steering.h"

#include <functional>
#include <string>
#include <vector>

// Its own namespace: the tests of other folders may have helpers with the same names.
namespace input_test {

using test_support::QueuedInput;

// A runtime with a persistent bus, the shared move record of a free climber, the steering that
// delivers the devices' commands, and a journal of what reaches the move channels:
// "move hands|feet <direction> j<jumpSize>" for the command channel, "cancel" for the jump
// display's.
class InputRig {
public:
    static constexpr double kFrame = 1.0 / 60;

    engine::Runtime rt;
    engine::ScopedLogCapture log;
    QueuedInput platform;
    topout::MoveData& moveData = rt.Asset<topout::MoveData>("MoveData");
    topout::PositionData& positionData = rt.Asset<topout::PositionData>("PositionData");
    topout::GameEvent& commandEvent = rt.Asset<topout::GameEvent>("Command");
    topout::GameEvent& cancelEvent = rt.Asset<topout::GameEvent>("JumpCancel");
    topout::Steering* steering = nullptr;
    std::vector<std::string> journal;

    InputRig() {
        rt.SetPlatform(&platform);
        engine::GameObject& bus = rt.CreateObject("Bus");
        bus.AddComponent<topout::EventManager>();
        rt.DontDestroyOnLoad(bus);
        moveData.positionData = &positionData;
        moveData.Unblock(topout::MoveBlock::Intro);
        {
            engine::Runtime::Batch batch(rt);
            steering = &rt.CreateObject("Steering").AddComponent<topout::Steering>();
            steering->moveData = &moveData;
            steering->commandEvent = &commandEvent;
            steering->jumpCancelEvent = &cancelEvent;
        }
        engine::GameObject& listeners = rt.CreateObject("Listeners");
        Listen(listeners, commandEvent, [this] { journal.push_back(Command("move")); });
        Listen(listeners, cancelEvent, [this] { journal.push_back("cancel"); });
    }

    // A device read by the rig's steering, on an object of its own.
    template <class Device> Device& AddDevice(const std::string& name) {
        auto& device = rt.CreateObject(name).AddComponent<Device>();
        steering->devices.push_back(&device);
        return device;
    }

    std::string Command(const std::string& label) const {
        return label + (moveData.activeBodyPart == topout::MoveData::kHands ? " hands " : " feet ") +
               engine::ToText(moveData.moveDirection) + " j" + std::to_string(moveData.jumpSize);
    }

    // One frame; `action` is applied to the input state as the frame begins.
    void Step(std::function<void(engine::Input&)> action = {}) {
        if (action) platform.next.push_back(std::move(action));
        rt.Frame(kFrame);
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            Step();
    }

    int Count(const std::string& entry) const {
        int n = 0;
        for (const std::string& e : journal)
            n += e == entry;
        return n;
    }
    // The journal's commands alone.
    std::vector<std::string> Commands() const {
        std::vector<std::string> commands;
        for (const std::string& e : journal)
            if (e.rfind("move ", 0) == 0) commands.push_back(e);
        return commands;
    }
    int CountCommands() const {
        int n = 0;
        for (const std::string& e : journal)
            n += e.rfind("move ", 0) == 0;
        return n;
    }

private:
    static void Listen(engine::GameObject& object, topout::GameEvent& channel,
                       std::function<void()> response) {
        engine::Runtime::Batch batch(object.runtime());
        auto& listener = object.AddComponent<topout::GameEventListener>();
        listener.gameEvent = &channel;
        listener.response.push_back(std::move(response));
    }
};

} // namespace input_test
