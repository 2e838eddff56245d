#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <cstring>

namespace engine {

class CameraView;
class DrawList;
class GraphicRegistry;
class ShapeBuilder;
class SpriteCache;
class TextRenderer;
class TextureStore;
struct ScreenRegions;

// What a graphic draws with during a frame. `shapes` writes into `list` and starts every
// graphic with no transform; positions are screen pixels, top-left origin, y down.
struct DrawContext {
    DrawList& list;
    ShapeBuilder& shapes;
    TextRenderer& text;
    TextureStore& textures;
    Vector2 screenSize;
    // Through the main camera, worked out once for the frame.
    const CameraView& view;
    // The parts of the screen the frame's opaque cover leaves open: what draws behind the cover
    // need only draw there.
    const ScreenRegions& open;
    SpriteCache& sprites;
};

// A component that draws. Each frame the renderer asks the active, enabled graphics of the
// loaded scenes to draw, lowest sorting order first (furthest back); graphics of one order
// draw in the order they were made (the persistent scene's before the active one's).
class Graphic : public Component {
public:
    Graphic();
    ~Graphic() override;

    int sortingOrder = 0;
    // A graphic that stays where it was put on the z = 0 plane sets how far above and below its
    // position it draws (world units); the renderer then asks it to draw only while those rows
    // are on screen. Negative (the default): it may draw anywhere and is always asked. Read at
    // the first frame after it is made.
    float rowReach = -1;
    // A graphic that hides everything behind it with opaque paint sets this, and Cover says where.
    bool covers = false;

    virtual void Draw(DrawContext& context) = 0;
    // Draws the same picture for as long as the camera holds still and Look() stays the same:
    // the renderer may then keep the picture and show it again instead of asking.
    virtual bool Still() const { return false; }
    // What a still graphic's picture depends on apart from the camera (a quality tier, a size).
    virtual uint64_t Look() const { return 0; }
    // The rectangle of the screen (draw pixels) this graphic paints opaque; false when it
    // paints no such rectangle this frame.
    virtual bool Cover(const CameraView& view, float& left, float& top, float& right, float& bottom) const;

    // The order it was made in: no two graphics of a run share it.
    uint64_t madeOrder() const { return made; }

private:
    friend class GraphicRegistry;
    // The registry of the run it was made in; none for a graphic made without a runtime.
    GraphicRegistry* home = nullptr;
    uint64_t made = 0;
    int slot = -1;      // in the registry's list of loose graphics, or in its row
    int row = 0;        // the row it is filed under, once placed
    bool placed = false;
};

// Folds a number into a look (see Graphic::Look): equal numbers in give equal looks.
inline uint64_t MixLook(uint64_t look, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (look ^ bits) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull;
}

} // namespace engine
