#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace topout {

class GridData;
class HoldOverlay;

// Keeps the overlays of the wall: idle ones wait in a pool and are used again, the first pooled
// one first; a new copy of the template is made only when no pooled overlay is free (the pool is
// empty, or what it holds is still fading out), and none is ever destroyed. Overlays live below
// this object.
class HoldOverlayManager : public engine::Component {
public:
    std::vector<engine::Ref<HoldOverlay>> overlayPool;
    std::vector<engine::Ref<HoldOverlay>> activeOverlays;
    GridData* grid = nullptr;
    // Makes a new root object carrying a HoldOverlay and its sprite.
    std::function<engine::GameObject*(engine::Runtime&)> overlayTemplate;

    // Nothing for a negative size (bare wall).
    void AddOverlayAtPosition(engine::Vector2 pos, float time, engine::Color color, int holdSize);
    void AddPath(const std::vector<engine::Vector2>& positions, engine::Color col, float time);
    // Fading overlays keep their object active until they are used again.
    void DeactivateAtPosition(engine::Vector2 pos, float time);
    // Hidden at once.
    void DeactivateAll();
    void DissolveAll();
    void BlinkAtPos(engine::Vector2 position, engine::Color col);

    // The size step of the hold at a cell: its code - 1; -1 where there is no point.
    int SizeStepAt(engine::Vector2 cell) const;

private:
    HoldOverlay* TakeOverlay();
};

} // namespace topout
