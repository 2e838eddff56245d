#include "game/visuals/wall/BoltSpawner.h"

#include "engine/scene/Runtime.h"
#include "game/climbing/grid/GridData.h"

#include <algorithm>

namespace topout {

void BoltSpawner::SpawnBolts() {
    if (!gridData || !bolt) return;
    engine::Runtime& rt = engine::Runtime::Current();
    for (const auto& old : bolts)
        if (engine::GameObject* object = old.Get()) rt.Destroy(*object);
    bolts.clear();
    // A height no route can have (the grid build refuses it) must not flood the scene.
    const float top = std::min(gridData->gridDimensions.y, static_cast<float>(kMaxRouteHeight));
    for (int x = kFirstColumn; x < kFirstColumn + kColumns; ++x)
        for (int y = kFirstRow; static_cast<float>(y) < top; ++y) {
            engine::GameObject* copy = bolt(rt);
            if (!copy) continue;
            copy->SetParent(&gameObject());
            copy->transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
            copy->transform().localEulerAngles = engine::Vector3::Zero();
            bolts.push_back(copy->ref());
        }
}

} // namespace topout
