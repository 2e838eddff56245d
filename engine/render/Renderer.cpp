#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace engine {

Renderer::Renderer(const std::vector<std::string>& fontDirs)
    : store(std::make_unique<TextureStore>()), fonts(std::make_unique<TextRenderer>(*store)),
      list(std::make_unique<DrawList>()), builder(std::make_unique<ShapeBuilder>(*list)) {
    fonts->LoadFonts(fontDirs.empty() ? TextRenderer::SystemFontFolders() : fontDirs);
}

Renderer::~Renderer() = default;

const DrawList& Renderer::BuildFrame(Runtime& runtime, Vector2 screenSize) {
    list->Clear();
    list->clearColor = backdropBottom;
    fonts->BeginFrame();
    builder->ResetTransform();
    builder->SetFeather(1);
    builder->VerticalGradient({0, 0}, screenSize, backdropTop, backdropBottom);

    std::vector<Graphic*> graphics = runtime.FindObjectsOfType<Graphic>();
    std::stable_sort(graphics.begin(), graphics.end(),
                     [](const Graphic* a, const Graphic* b) { return a->sortingOrder < b->sortingOrder; });
    DrawContext context{*list, *builder, *fonts, *store, screenSize};
    for (Graphic* graphic : graphics) {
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
