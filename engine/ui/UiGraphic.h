#pragma once

#include "engine/render/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class DrawList;

// Cuts drawing to a screen rectangle, within any cut already in force, until it goes out of
// scope (scroll views, straight fills).
class ScopedUiClip {
public:
    ScopedUiClip(DrawList& list, const UiBox& box);
    ~ScopedUiClip();
    ScopedUiClip(const ScopedUiClip&) = delete;
    ScopedUiClip& operator=(const ScopedUiClip&) = delete;

private:
    DrawList& target;
    bool had;
    int previous[4];
};

// What an interface graphic draws with: the frame's tools, its rectangle in screen pixels
// (top-left origin), the screen pixels per reference pixel, and the alpha of the canvas groups
// above it.
struct UiPaint {
    DrawContext& context;
    UiBox box;
    float scale = 1;
    float alpha = 1;
    // The smallest words drawn into it so far, in screen pixels; 0 while it has none.
    float smallestWords = 0;
};

// An interface element that draws inside its RectTransform's rectangle. Under a canvas the
// canvas draws it in tree order; outside any canvas it draws itself like any graphic, at
// `sortingOrder`, with the reference screen fitted into the window. Without a RectTransform
// there is nothing to draw into, and it draws nothing.
class UiGraphic : public Graphic {
public:
    UiGraphic();

    void Draw(DrawContext& context) final;
    // The canvas's walk: `groupAlpha` and `clip` (screen pixels; none when null) gathered above.
    void DrawInCanvas(DrawContext& context, float groupAlpha, const UiBox* clip);

protected:
    virtual void DrawUi(UiPaint& paint) = 0;

private:
    void Render(DrawContext& context, float groupAlpha, const UiBox* clip);
};

// The product of the alphas of the enabled canvas groups on the object and above it.
float GroupAlpha(const GameObject& object);
// False when an enabled canvas group on the object or above it is not interactable: controls
// below it show as disabled.
bool GroupsInteractable(const GameObject& object);

} // namespace engine
