#pragma once

#include "engine/core/Vector.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenRegions.h"
#include "engine/render/TextureId.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Graphic;
class Runtime;
class ShapeBuilder;
class SpriteCache;
class TextRenderer;
class TextureStore;

// The drawing service of a run: every texture, the fonts and the frame's draw list. The runtime
// owns it once drawing is on (Runtime::EnableDrawing: the window always, headless unless
// --no-draw) and game code reaches it through runtime.renderer(); textures made at start-up go
// into textures().
class Renderer {
public:
    // Loads DejaVu Sans and DejaVu Sans Bold from the first of `fontDirs` that has them (the
    // system's font folders when empty). A missing font is one error line; text then draws
    // nothing and everything else still works.
    explicit Renderer(const std::vector<std::string>& fontDirs = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    TextureStore& textures() { return *store; }
    TextRenderer& text() { return *fonts; }
    DrawList& drawList() { return *list; }

    // Frame step 6: empties the list, works out the main camera's view and the parts of the
    // screen the frame's opaque cover leaves open, lays down the backdrop there, then lets every
    // active graphic that may be on screen draw (see Graphic). The runtime then hands the list to the platform.
    //
    // Still graphics (see Graphic::Still) that draw one after another make a layer. Once the
    // camera and the layer's graphics have held still for a frame, the layer is drawn into a
    // picture of the screen's size and shown as that picture in the frames after, until the
    // camera moves, the screen changes size, or one of its graphics comes, goes or changes its
    // look.
    const DrawList& BuildFrame(Runtime& runtime, Vector2 screenSize);

    // Draws a list in software into a texture (a render target: the lake's reflection, a
    // thumbnail), resizing it to width x height; every backend then shows the same picture.
    void RenderToTexture(const DrawList& source, TextureId target, int width, int height);

    // Whether still layers are kept as pictures (above). A backend that draws the list on a
    // graphics device draws a layer's triangles again each frame for less than painting its
    // picture in software costs, and keeps no screen-sized picture in memory: the page turns
    // this off.
    bool keepStillLayers = true;

    // The interface's solid bands round the view this frame: the backdrop and every graphic
    // drawn below `order` are cut to the rectangle from `min` to `max` (draw pixels) between
    // them, as the bands paint all round it opaque. Told again in each frame (`frame`, the
    // runtime's frame count) by what draws the bands; a frame that is not told cuts nothing.
    void HideOutside(Vector2 min, Vector2 max, int order, long frame);

    // The sky behind everything until the scenery covers it.
    Color backdropTop = Color::FromHex("#9CC9F5");
    Color backdropBottom = Color::FromHex("#E6F2FF");

private:
    std::unique_ptr<TextureStore> store;
    std::unique_ptr<TextRenderer> fonts;
    std::unique_ptr<DrawList> list;
    std::unique_ptr<ShapeBuilder> builder;
    std::unique_ptr<SpriteCache> sprites;
    std::vector<Graphic*> drawing;
    // What the bands leave in view, and the frame that was told so.
    ClipRect shown;
    int hidingOrder = 0;
    long hidingFrame = -1;
    bool hiding = false; // in the frame being built

    // One cached layer: its picture and what it was drawn from.
    struct Layer {
        TextureId texture = kWhiteTexture;
        CameraView view;
        std::vector<uint64_t> drawnFrom; // made order and look of each graphic, the backdrop's colours
        int left = 0, top = 0, right = 0, bottom = 0; // the painted part of the picture
        bool painted = false;
        // Opaque wherever the frame's open parts do not reach: with the backdrop laid down in
        // them, the frame needs no clearing first.
        bool hidesRest = false;
        // The open parts less the rows at their ends that the picture paints opaque: all that
        // shows of what lies behind the layer.
        ScreenRegions uncovered;
    };
    // Puts what layer graphics [from, to) of `drawing` are drawn from into `key`.
    void LayerKey(size_t from, size_t to, bool withBackdrop);
    // Whether the layer's picture, drawn from `key`, shows this frame as it is.
    bool Shows(const Layer& layer, const CameraView& view, Vector2 screenSize);
    // Draws graphics [from, to) of `drawing`, all still, as the frame's layer `index`.
    void DrawLayer(size_t index, size_t from, size_t to, bool withBackdrop, const CameraView& view,
                   const ScreenRegions& open, Vector2 screenSize);
    // Lets graphics [from, to) of `drawing` draw into a list, the backdrop first when asked.
    void DrawRun(DrawList& into, ShapeBuilder& shapes, size_t from, size_t to, bool withBackdrop,
                 const CameraView& view, const ScreenRegions& open, Vector2 screenSize);
    void Backdrop(DrawList& into, ShapeBuilder& shapes, const ScreenRegions& open, Vector2 screenSize);
    std::vector<Layer> layers;
    std::vector<TextureId> unusedLayerTextures;
    std::unique_ptr<DrawList> layerList;
    std::unique_ptr<ShapeBuilder> layerShapes;
    std::vector<uint64_t> key;
};

} // namespace engine
