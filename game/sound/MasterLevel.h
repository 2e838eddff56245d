#pragma once

#include "engine/scene/Component.h"

namespace topout {

// How loud the whole mix plays. A handheld's small speakers and earbuds are listened to louder
// than a desktop's, so there the master is lifted; the mixer's limiter keeps the peaks whole.
class MasterLevel : public engine::Component {
public:
    float desktop = 1;
    float handheld = 1;

protected:
    void Update() override;

private:
    bool applied = false;
};

} // namespace topout
