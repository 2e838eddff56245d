#include "engine/render/Renderer.h"

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/GraphicRegistry.h"
#include "engine/render/Picture.h"
#include "engine/render/ScreenRegions.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// About what a small graphic (a feathered dab, a sprite quad) lays down, with room to spare.
constexpr size_t kVerticesPerGraphic = 8;

uint32_t PackColor(const Color& c) {
    // Not a number packs as 0, like the rasterizer's colours.
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround((v > 0 ? std::min(v, 1.0f) : 0.0f) * 255)); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// The smallest rectangle holding every pixel of the picture that is not fully clear.
void PaintedPart(const Picture& picture, int& left, int& top, int& right, int& bottom) {
    left = picture.width;
    top = picture.height;
    right = bottom = 0;
    for (int y = 0; y < picture.height; ++y) {
        const uint32_t* row = &picture.rgba[static_cast<size_t>(y) * picture.width];
        int first = 0, last = picture.width - 1;
        while (first <= last && !(row[first] >> 24)) ++first;
        if (first > last) continue;
        while (!(row[last] >> 24)) --last;
        left = std::min(left, first);
        right = std::max(right, last + 1);
        top = std::min(top, y);
        bottom = y + 1;
    }
}
// Whether every pixel of the picture outside the open parts is opaque.
bool OpaqueOutside(const Picture& picture, const ScreenRegions& open) {
    for (int y = 0; y < picture.height; ++y) {
        const uint32_t* row = &picture.rgba[static_cast<size_t>(y) * picture.width];
        const float centre = static_cast<float>(y) + 0.5f;
        for (int x = 0; x < picture.width; ++x) {
            if ((row[x] >> 24) == 255) continue;
            const float across = static_cast<float>(x) + 0.5f;
            bool inOpen = false;
            for (int i = 0; i < open.count && !inOpen; ++i) {
                const ScreenRegions::Region& r = open.regions[i];
                inOpen = centre >= std::floor(r.top) && centre < std::ceil(r.bottom) && across >= std::floor(r.left) &&
                         across < std::ceil(r.right);
            }
            if (!inOpen) return false;
        }
    }
    return true;
}
// The open parts less the rows at the top and foot of each that the picture paints opaque
// from side to side.
ScreenRegions Uncovered(const Picture& picture, const ScreenRegions& open) {
    auto opaqueRow = [&picture](int y, int x0, int x1) {
        const uint32_t* row = &picture.rgba[static_cast<size_t>(y) * picture.width];
        for (int x = x0; x < x1; ++x)
            if ((row[x] >> 24) != 255) return false;
        return true;
    };
    ScreenRegions left = open;
    left.count = 0;
    for (int i = 0; i < open.count; ++i) {
        ScreenRegions::Region r = open.regions[i];
        const int x0 = std::max(0, static_cast<int>(std::floor(r.left)));
        const int x1 = std::min(picture.width, static_cast<int>(std::ceil(r.right)));
        int y0 = std::max(0, static_cast<int>(std::floor(r.top)));
        int y1 = std::min(picture.height, static_cast<int>(std::ceil(r.bottom)));
        while (y1 > y0 && opaqueRow(y1 - 1, x0, x1)) --y1;
        while (y0 < y1 && opaqueRow(y0, x0, x1)) ++y0;
        if (y0 >= y1 || x0 >= x1) {
            left.whole = false;
            continue;
        }
        if (static_cast<float>(y0) > r.top || static_cast<float>(y1) < r.bottom) left.whole = false;
        r.top = std::max(r.top, static_cast<float>(y0));
        r.bottom = std::min(r.bottom, static_cast<float>(y1));
        left.regions[left.count++] = r;
    }
    return left;
}
} // namespace

Renderer::Renderer(const std::vector<std::string>& fontDirs)
    : store(std::make_unique<TextureStore>()), fonts(std::make_unique<TextRenderer>(*store)),
      list(std::make_unique<DrawList>()), builder(std::make_unique<ShapeBuilder>(*list)),
      sprites(std::make_unique<SpriteCache>()), layerList(std::make_unique<DrawList>()),
      layerShapes(std::make_unique<ShapeBuilder>(*layerList)) {
    fonts->LoadFonts(fontDirs.empty() ? TextRenderer::SystemFontFolders() : fontDirs);
}

Renderer::~Renderer() = default;

void Renderer::Backdrop(DrawList& into, ShapeBuilder& shapes, const ScreenRegions& open, Vector2 screenSize) {
    shapes.ResetTransform();
    shapes.SetFeather(1);
    open.ForEach(into, 0, screenSize.y,
                 [&] { shapes.VerticalGradient({0, 0}, screenSize, backdropTop, backdropBottom); });
}

const DrawList& Renderer::BuildFrame(Runtime& runtime, Vector2 screenSize) {
    list->Clear();
    list->clearColor = backdropBottom;
    fonts->BeginFrame();
    sprites->BeginFrame();
    const CameraView view = CameraView::Of(Camera::main(), screenSize);
    runtime.graphicRegistry().Collect(runtime, view, drawing);
    // Room for what a frame of this many graphics usually lays down, taken while the list is
    // empty: a list growing step by step to a far view of thousands of holds would copy itself
    // into ever larger blocks on the way.
    list->vertices.reserve(drawing.size() * kVerticesPerGraphic);
    list->indices.reserve(drawing.size() * kVerticesPerGraphic * 3);

    // The first graphic that covers part of the screen with opaque paint hides the backdrop there.
    ScreenRegions open = ScreenRegions::WholeScreen(screenSize);
    for (const Graphic* graphic : drawing) {
        float left = 0, top = 0, right = 0, bottom = 0;
        if (graphic->covers && graphic->Cover(view, left, top, right, bottom)) {
            open = ScreenRegions::Around(screenSize, left, top, right, bottom);
            break;
        }
    }
    // Behind a still first graphic the backdrop goes into its layer.
    const bool backdropInLayer = keepStillLayers && !drawing.empty() && drawing.front()->Still();
    // Behind the first layer, shown as its picture, only what the picture leaves clear can show.
    ScreenRegions behind = open;
    size_t firstStill = drawing.size();
    if (keepStillLayers && !backdropInLayer && !layers.empty()) {
        firstStill = 0;
        while (firstStill < drawing.size() && !drawing[firstStill]->Still()) ++firstStill;
        size_t end = firstStill;
        while (end < drawing.size() && drawing[end]->Still()) ++end;
        LayerKey(firstStill, end, false);
        if (end > firstStill && Shows(layers.front(), view, screenSize)) behind = layers.front().uncovered;
    }
    hiding = hidingFrame == runtime.time().frameCount;
    if (hiding) list->SetBounds(shown);
    if (!backdropInLayer) {
        Backdrop(*list, *builder, behind, screenSize);
        // Laid over a whole screen of whole pixels in opaque colours, the backdrop is the
        // frame's clear: its soft rim lies outside the screen.
        const bool wholePixels = screenSize.x == std::round(screenSize.x) && screenSize.y == std::round(screenSize.y);
        if (open.whole && wholePixels && backdropTop.a >= 1 && backdropBottom.a >= 1) list->clearFirst = false;
    }

    size_t layer = 0;
    for (size_t i = 0; i < drawing.size();) {
        size_t end = i + 1;
        if (keepStillLayers && drawing[i]->Still()) {
            while (end < drawing.size() && drawing[end]->Still()) ++end;
            DrawLayer(layer++, i, end, i == 0 && backdropInLayer, view, open, screenSize);
        } else {
            DrawRun(*list, *builder, i, end, false, view, i < firstStill ? behind : open, screenSize);
        }
        i = end;
    }
    // Layers this frame did not reach give their pictures back.
    for (size_t i = layer; i < layers.size(); ++i) {
        if (Picture* picture = store->Edit(layers[i].texture)) *picture = Picture(1, 1);
        unusedLayerTextures.push_back(layers[i].texture);
    }
    layers.resize(std::min(layers.size(), layer));
    hiding = false;
    list->ResetBounds();
    builder->ResetTransform();
    return *list;
}

void Renderer::DrawRun(DrawList& into, ShapeBuilder& shapes, size_t from, size_t to, bool withBackdrop,
                       const CameraView& view, const ScreenRegions& open, Vector2 screenSize) {
    if (withBackdrop) Backdrop(into, shapes, open, screenSize);
    DrawContext context{into, shapes, *fonts, *store, screenSize, view, open, *sprites};
    for (size_t i = from; i < to; ++i) {
        // The interface and what lies over it draw whole.
        if (hiding && &into == list.get() && drawing[i]->sortingOrder >= hidingOrder) into.ResetBounds();
        shapes.ResetTransform();
        shapes.SetFeather(1);
        drawing[i]->Draw(context);
    }
}

void Renderer::HideOutside(Vector2 min, Vector2 max, int order, long frame) {
    // A band's soft inner edge lets a little of what lies under it show.
    constexpr float kUnderBand = 2;
    if (!std::isfinite(min.x) || !std::isfinite(min.y) || !std::isfinite(max.x) || !std::isfinite(max.y)) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x - kUnderBand)));
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y - kUnderBand)));
    const int x1 = static_cast<int>(std::ceil(max.x + kUnderBand));
    const int y1 = static_cast<int>(std::ceil(max.y + kUnderBand));
    if (!(x1 > x0) || !(y1 > y0)) return;
    shown = {x0, y0, x1 - x0, y1 - y0};
    hidingOrder = order;
    hidingFrame = frame;
}

void Renderer::LayerKey(size_t from, size_t to, bool withBackdrop) {
    key.clear();
    if (withBackdrop)
        for (const Color& c : {backdropTop, backdropBottom})
            key.push_back(static_cast<uint64_t>(PackColor(c)) | uint64_t{1} << 63);
    for (size_t i = from; i < to; ++i) {
        key.push_back(drawing[i]->madeOrder());
        key.push_back(drawing[i]->Look());
    }
}

bool Renderer::Shows(const Layer& layer, const CameraView& view, Vector2 screenSize) {
    const Picture* picture = store->Get(layer.texture);
    return layer.painted && picture && layer.view.SameAs(view) && layer.drawnFrom == key &&
           picture->width == std::max(1, static_cast<int>(std::lround(screenSize.x))) &&
           picture->height == std::max(1, static_cast<int>(std::lround(screenSize.y)));
}

void Renderer::DrawLayer(size_t index, size_t from, size_t to, bool withBackdrop, const CameraView& view,
                         const ScreenRegions& open, Vector2 screenSize) {
    LayerKey(from, to, withBackdrop);
    if (layers.size() <= index) {
        layers.emplace_back();
        if (!unusedLayerTextures.empty()) {
            layers.back().texture = unusedLayerTextures.back();
            unusedLayerTextures.pop_back();
        } else {
            layers.back().texture = store->Create(Picture(1, 1));
        }
    }
    Layer& layer = layers[index];
    const int width = std::max(1, static_cast<int>(std::lround(screenSize.x)));
    const int height = std::max(1, static_cast<int>(std::lround(screenSize.y)));
    Picture* picture = store->Edit(layer.texture);
    if (!layer.view.SameAs(view) || layer.drawnFrom != key || !picture) {
        // Something changed since the last frame: while the camera moves a picture would be
        // painted only to be thrown away, so the layer draws as it is until things hold still.
        layer.view = view;
        layer.drawnFrom = key;
        layer.painted = false;
        DrawRun(*list, *builder, from, to, withBackdrop, view, open, screenSize);
        return;
    }
    if (!layer.painted || picture->width != width || picture->height != height) {
        layerList->Clear();
        layerList->clearColor = {0, 0, 0, 0};
        DrawRun(*layerList, *layerShapes, from, to, withBackdrop, view, open, screenSize);
        layerList->ResetClip();
        if (picture->width != width || picture->height != height) *picture = Picture(width, height);
        SoftwareRasterizer().Render(*layerList, *store, *picture);
        store->Touch(layer.texture);
        PaintedPart(*picture, layer.left, layer.top, layer.right, layer.bottom);
        layer.hidesRest = OpaqueOutside(*picture, open);
        layer.uncovered = Uncovered(*picture, open);
        layer.painted = true;
    }
    if (layer.hidesRest && backdropTop.a >= 1 && backdropBottom.a >= 1) list->clearFirst = false;
    if (layer.right <= layer.left || layer.bottom <= layer.top) return;
    // Texel for texel on whole pixels: the picture is copied, not filtered.
    const Vector2 min{static_cast<float>(layer.left), static_cast<float>(layer.top)};
    const Vector2 max{static_cast<float>(layer.right), static_cast<float>(layer.bottom)};
    const Vector2 size{static_cast<float>(width), static_cast<float>(height)};
    builder->ResetTransform();
    builder->SetFeather(0);
    builder->TexturedQuad(layer.texture, min, max - min, {min.x / size.x, min.y / size.y},
                          {max.x / size.x, max.y / size.y});
    builder->SetFeather(1);
}

void Renderer::RenderToTexture(const DrawList& source, TextureId target, int width, int height) {
    Picture* picture = store->Edit(target);
    if (!picture || target == kWhiteTexture || width <= 0 || height <= 0) return;
    if (picture->width != width || picture->height != height) *picture = Picture(width, height);
    SoftwareRasterizer().Render(source, *store, *picture);
    store->Touch(target);
}

} // namespace engine
