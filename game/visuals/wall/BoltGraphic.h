#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Graphic.h"

namespace topout {

class WallGraphic;

// One bolt hole of the wall: a small dark ring with its threaded hollow. Bolts stay where they
// were put, so each reads its place once, at its first drawing: there are hundreds of them.
class BoltGraphic : public engine::Graphic {
public:
    BoltGraphic();

    // Bolts of the field beyond the wall's edges are not drawn: there is no plywood there.
    const WallGraphic* wall = nullptr;

    void Draw(engine::DrawContext& context) override;
    // A bolt never changes; only the wall's edges decide whether it shows.
    bool Still() const override { return true; }
    uint64_t Look() const override;

private:
    bool placed = false;
    engine::Vector3 where;
};

} // namespace topout
