#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace topout {

class GridData;

// The bolt holes of the wall: a copy of the bolt at every cell of a fixed field of 40 columns
// (x from -10 to 29), from the row under the route up to its top row. The bolts are its
// children. Only the rows near the camera's view have their bolts: a tall route would
// otherwise fill the scene with objects nobody sees; rows are added and dropped as the view
// moves, at most `kRowsPerFrame` added a frame, the middle of the view first, so a tall wall
// coming close is bolted over a few frames.
class BoltSpawner : public engine::Component {
public:
    // Makes a new root object; set by content.
    std::function<engine::GameObject*(engine::Runtime&)> bolt;
    GridData* gridData = nullptr;

    static constexpr int kFirstColumn = -10;
    static constexpr int kColumns = 40;
    static constexpr int kFirstRow = -1;
    // Rows beyond the edges of the view that have their bolts too.
    static constexpr int kRowMargin = 4;
    static constexpr int kRowsPerFrame = 64;

    // A route started again in the same scene gets one field, not two: the previous bolts go.
    void SpawnBolts();

    // After the cameras, so the rows follow where the view stands this frame.
    int UpdateOrder() const override { return engine::update_order::kCamera + 1; }

protected:
    void LateUpdate() override;

private:
    void FollowView();
    void SpawnRow(int y);
    void DropRow(std::vector<engine::Ref<engine::GameObject>>& row);

    int rowsEnd = kFirstRow;  // one past the route's top row
    std::map<int, std::vector<engine::Ref<engine::GameObject>>> rows;
};

} // namespace topout
