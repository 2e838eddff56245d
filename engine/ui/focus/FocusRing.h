#pragma once

namespace engine {

struct UiBox;
struct UiPaint;

// The ring around the control that has the keyboard's focus: `box` is the control's own box
// (screen pixels) and `radius` its corner radius in screen pixels; the ring follows the shape a
// little outside it, at the paint's alpha.
void DrawFocusRing(UiPaint& paint, const UiBox& box, float radius);

} // namespace engine
