#include "engine/render/Renderer.h"

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/GraphicRegistry.h"
#include "engine/render/ScreenRegions.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace {
Renderer* current = nullptr;
} // namespace

Renderer* Graphics() { return current; }

Renderer::Renderer(const std::vector<std::string>& fontDirs)
    : store(std::make_unique<TextureStore>()), fonts(std::make_unique<TextRenderer>(*store)),
      list(std::make_unique<DrawList>()), builder(std::make_unique<ShapeBuilder>(*list)),
      sprites(std::make_unique<SpriteCache>()) {
    fonts->LoadFonts(fontDirs.empty() ? TextRenderer::SystemFontFolders() : fontDirs);
    current = this;
}

Renderer::~Renderer() {
    if (current == this) current = nullptr;
}

const DrawList& Renderer::BuildFrame(Runtime& runtime, Vector2 screenSize) {
    list->Clear();
    list->clearColor = backdropBottom;
    fonts->BeginFrame();
    sprites->BeginFrame();
    const CameraView view = CameraView::Of(Camera::main(), screenSize);
    GraphicRegistry::Instance().Collect(runtime, view, drawing);

    // The first graphic that covers part of the screen with opaque paint hides the backdrop there.
    ScreenRegions open = ScreenRegions::WholeScreen(screenSize);
    for (const Graphic* graphic : drawing) {
        float left = 0, top = 0, right = 0, bottom = 0;
        if (graphic->covers && graphic->Cover(view, left, top, right, bottom)) {
            open = ScreenRegions::Around(screenSize, left, top, right, bottom);
            break;
        }
    }
    builder->ResetTransform();
    builder->SetFeather(1);
    open.ForEach(*list, 0, screenSize.y,
                 [&] { builder->VerticalGradient({0, 0}, screenSize, backdropTop, backdropBottom); });

    DrawContext context{*list, *builder, *fonts, *store, screenSize, view, open, *sprites};
    for (Graphic* graphic : drawing) {
        builder->ResetTransform();
        builder->SetFeather(1);
        graphic->Draw(context);
    }
    list->ResetClip();
    return *list;
}

void Renderer::RenderToTexture(const DrawList& source, TextureId target, int width, int height) {
    Picture* picture = store->Edit(target);
    if (!picture || target == kWhiteTexture || width <= 0 || height <= 0) return;
    if (picture->width != width || picture->height != height) *picture = Picture(width, height);
    SoftwareRasterizer().Render(source, *store, *picture);
    store->Touch(target);
}

} // namespace engine
