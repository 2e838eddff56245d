#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace topout {

class GameEvent;

// Follows one channel while enabled and answers it with its response list.
class GameEventListener : public engine::Component {
public:
    GameEvent* gameEvent = nullptr;
    std::vector<std::function<void()>> response;

    void OnEventRaised();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace topout
