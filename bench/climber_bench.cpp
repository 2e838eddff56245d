/*
 * Builds the scene once, then repeats the same steps in each iteration: advance the pose, clear
 * the list, draw the figure, rasterize. The animator is stepped by hand instead of through a
 * runtime frame, so the cost of the rest of the scene stays out of the timing. The draw list,
 * texture store, sprite cache and picture live across iterations, so whatever they keep from one
 * frame is there for the next.
 */
#include "engine/animation/Animator.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"
#include "engine/render/ScreenRegions.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "game/animation/figure/ClimberClips.h"
#include "game/animation/figure/ClimberFigure.h"
#include "game/visuals/wall/WallStyle.h"

#include <benchmark/benchmark.h>

namespace {

// One frame of the climber mid-move in a 540 x 960 window, about 75 pixels a cell: the animator
// advances and samples its pose, the figure draws into a draw list, and the software rasterizer
// renders that list as a whole frame on a plain wall (the clear included).
void BM_ClimberFrame(benchmark::State& state) {
    constexpr int kWidth = 540, kHeight = 960;
    constexpr float kPixelsPerCell = 75;
    engine::Runtime rt;
    engine::GameObject& eye = rt.CreateObject("Main Camera");
    eye.tag = "MainCamera";
    auto& camera = eye.AddComponent<engine::Camera>();
    // Half the visible height in cells: 960 / 75 / 2 = 6.4, so 12.8 cells span the window from
    // bottom to top.
    camera.orthographicSize = kHeight / kPixelsPerCell / 2;
    eye.transform().localPosition = {3, 4, -10};

    engine::GameObject& climber = rt.CreateObject("Climber");
    climber.transform().localPosition = {3, 4.5f, 0};
    auto& animator = climber.AddComponent<engine::Animator>();
    animator.controller = topout::BuildClimberController({});
    animator.SetFloat("AnimationSpeed", 1 / 0.35f);
    auto& figure = climber.AddComponent<topout::ClimberFigure>();
    figure.animator = &animator;

    engine::TextureStore textures;
    engine::TextRenderer text(textures);
    engine::DrawList list;
    engine::ShapeBuilder shapes(list);
    const engine::CameraView view = engine::CameraView::Of(&camera, {kWidth, kHeight});
    const engine::ScreenRegions open = engine::ScreenRegions::WholeScreen({kWidth, kHeight});
    engine::SpriteCache sprites;
    engine::DrawContext context{list, shapes, text, textures, {kWidth, kHeight}, view, open, sprites};
    engine::SoftwareRasterizer rasterizer;
    engine::Picture frame(kWidth, kHeight);

    animator.Play("a4", 0, 0.3f);
    long triangles = 0;
    for (auto _ : state) {
        // Keeps the pose in the window from 0.3 to 0.7 of the state, and also brings it back if
        // the controller has moved on to another state. The test comes before Advance, so a drawn
        // pose can lie one step past 0.7.
        if (animator.CurrentState() != "a4" || animator.NormalizedTime() > 0.7f) animator.Play("a4", 0, 0.3f);
        animator.Advance(1.0f / 60);
        // The list is reused, so without this the triangles of every earlier iteration would be
        // drawn again and each frame would take longer than the last.
        list.Clear();
        list.clearColor = topout::wall_style::kPlywood;
        figure.Draw(context);
        rasterizer.Render(list, textures, frame);
        triangles = static_cast<long>(list.TriangleCount());
        benchmark::DoNotOptimize(frame.rgba.data());
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["pixels"] = static_cast<double>(rasterizer.stats().pixels);
}
BENCHMARK(BM_ClimberFrame)->Unit(benchmark::kMicrosecond);

} // namespace
