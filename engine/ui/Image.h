#pragma once

#include "engine/core/Vector.h"
#include "engine/render/TextureId.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// An image widget: a coloured shape (or a texture) filling its RectTransform's rectangle.
// With `type` Filled only `fillAmount` (0 to 1) of it shows: a radial fill is a slice that
// starts at `fillOrigin` and turns clockwise (a timer's face), the straight fills grow from
// their origin's edge.
class Image : public UiGraphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Radial360, Horizontal, Vertical };
    // Radial: where the slice starts. Horizontal: Left or Right edge; vertical: Top or Bottom.
    enum class FillOrigin { Top, Right, Bottom, Left };
    // A star is five-pointed, with a rim a shade darker than its colour.
    enum class Shape { Rectangle, RoundedRectangle, Ellipse, Ring, Star };

    float fillAmount = 0;
    Color color{1, 1, 1, 1};
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Top;
    bool fillClockwise = true;
    Shape shape = Shape::Rectangle;
    // Reference pixels; a radius of half the height or more makes a pill.
    float cornerRadius = 24;
    float ringThickness = 12;
    // A picture instead of a plain shape (Rectangle only); it is tinted by `color`.
    TextureId texture = kWhiteTexture;
    // The same shape under it, down-right, darker: a gentle drop shadow.
    bool dropShadow = false;

protected:
    void DrawUi(UiPaint& paint) override;

private:
    void DrawPicture(UiPaint& paint);
    void DrawShape(UiPaint& paint, const UiBox& box, Color tint);
    void DrawRadial(UiPaint& paint, const UiBox& box, Color tint, float fill);
};

} // namespace engine
