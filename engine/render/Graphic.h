#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
class ShapeBuilder;
class TextRenderer;
class TextureStore;

// What a graphic draws with during a frame. `shapes` writes into `list` and starts every
// graphic with no transform; positions are screen pixels, top-left origin, y down.
struct DrawContext {
    DrawList& list;
    ShapeBuilder& shapes;
    TextRenderer& text;
    TextureStore& textures;
    Vector2 screenSize;
};

// A component that draws. Each frame the renderer asks every active, enabled graphic of the
// loaded scenes to draw, lowest sorting order first (furthest back); graphics of one order
// draw in the order their objects were made (the persistent scene's before the active one's).
class Graphic : public Component {
public:
    int sortingOrder = 0;
    virtual void Draw(DrawContext& context) = 0;
};

} // namespace engine
