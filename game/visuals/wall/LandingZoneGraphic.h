#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Graphic.h"

namespace engine {
class BoxCollider;
}

namespace topout {

class WallGraphic;

// The padded landing mat at the foot of the wall: a dark blue slab whose top lies level with
// the wall's foot and reaches towards the camera, sewn in sections. Its object carries the tag
// "LandingZone", which is what a fall's ray cast looks for.
class LandingZoneGraphic : public engine::Graphic {
public:
    LandingZoneGraphic();

    static constexpr const char* kTag = "LandingZone";

    // World units: the mat runs from `left` to `right`, its top at `top`, from the wall (z = 0)
    // out to z = -depth, `thickness` deep. With a wall it follows the wall instead: as wide
    // as the wall and `overhang` more each side, its top at the wall's foot.
    float left = -2.5f;
    float right = 6.5f;
    float top = -1.5f;
    float depth = 1.4f;
    float thickness = 1.2f;
    const WallGraphic* wall = nullptr;
    float overhang = 0.6f;
    // The area's light on the mat (multiplied); white: none.
    engine::Color light{1, 1, 1, 1};
    // Kept to the mat's box, so falls find the ground.
    engine::BoxCollider* collider = nullptr;

    // The box the mat fills, for a collider.
    engine::Vector3 BoundsMin() const;
    engine::Vector3 BoundsMax() const;

    void Draw(engine::DrawContext& context) override;
    // The mat lies still below the wall; its extent and light are its look.
    bool Still() const override { return true; }
    uint64_t Look() const override;

protected:
    void Update() override;

private:
    struct Span {
        float left, right, top;
    };
    Span Extent() const;
};

} // namespace topout
