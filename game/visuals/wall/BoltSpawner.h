#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace topout {

class GridData;

// The bolt holes of the wall: a copy of the bolt at every cell of a fixed field of 40 columns
// (x from -10 to 29), from the row under the route up to its top row. The bolts are its
// children.
class BoltSpawner : public engine::Component {
public:
    // Makes a new root object; set by content.
    std::function<engine::GameObject*(engine::Runtime&)> bolt;
    GridData* gridData = nullptr;

    static constexpr int kFirstColumn = -10;
    static constexpr int kColumns = 40;
    static constexpr int kFirstRow = -1;

    // A route started again in the same scene gets one field, not two: the previous bolts go.
    void SpawnBolts();

private:
    std::vector<engine::Ref<engine::GameObject>> bolts;
};

} // namespace topout
