#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Graphic.h"

namespace engine {

enum class DeviceKind;
class GameObject;
class Transform;
struct UiBox;

// The root of a screen-space interface. Its elements are laid out in reference pixels (a
// portrait 1080 x 1920 screen by default) and scaled to the window, so a layout made once
// reads the same on a phone, a tablet and a desktop window; elements anchored to an edge stay
// on that edge whatever the window's shape.
//
// The canvas draws its whole tree itself, parents before children and siblings in order, so an
// element's children always lie over it; canvas groups fade and scroll views clip the branches
// below them on the way.
class Canvas : public Graphic {
public:
    // Fit: the whole reference screen fits inside the window (the smaller of the two ratios);
    // the longer side of the window gets more room. MatchWidth / MatchHeight follow one side.
    enum class ScaleMode { Fit, MatchWidth, MatchHeight };

    Vector2 referenceResolution{1080, 1920};
    // The reference used while the window is wider than tall, when set (zero: none). A phone on
    // its side lays its pages out on a landscape reference, so its buttons and text keep the
    // size they have upright instead of shrinking to fit a portrait page into a short screen.
    Vector2 wideReference{};
    ScaleMode scaleMode = ScaleMode::Fit;

    Canvas();

    // A handheld's canvases take the landscape reference (1920 x 1080) on a wide screen; a
    // desktop window keeps one reference and gives a wide window more room instead.
    void FollowDevice(DeviceKind device);

    // The reference in force for this window.
    Vector2 Reference(Vector2 screenSize) const;
    // Screen pixels per reference pixel.
    float ScaleFactor(Vector2 screenSize) const;
    // The canvas in reference pixels: the window divided by the scale factor.
    Vector2 Size(Vector2 screenSize) const;

    // The canvas an element belongs to: the nearest one on it or above it; nullptr when none.
    static Canvas* Of(const GameObject& object);
    // The scale of elements outside any canvas: the reference screen fitted into the window.
    static float DefaultScale(Vector2 screenSize);

    void Draw(DrawContext& context) override;

protected:
    // Control rectangles follow the window before the next frame's pointer ray cast.
    void LateUpdate() override;

private:
    void DrawTree(Transform& node, DrawContext& context, float alpha, const UiBox* clip);
};

} // namespace engine
