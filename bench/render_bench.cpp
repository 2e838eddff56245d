/*
 * Measures software drawing in parts that can be compared: the least a frame can cost, a busy
 * frame from start to finish, the building of that frame alone, and text layout alone. Shapes and
 * text append to a draw list, the rasterizer turns the list into a picture, and a copy into a
 * second picture stands in for showing it. The busy frame's time less its build time is roughly
 * the cost of rasterizing and copying. Lists, pictures and renderers are made before the timed
 * loops and reused in them.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// BuildClimbingFrame also has fixed coordinates that assume this size, such as the HUD panel of
// 500 with a margin of 20 on either side, so a change here needs a look there.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A picture the size of the screen, so the floor copies every pixel through the texture path.
engine::Picture Backdrop() {
    engine::Picture picture(kWidth, kHeight);
    // The colours are worked out in integers and peak at 539 * 255 / 540 = 254, which fits a byte.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            picture.At(x, y) = engine::PackRgba(static_cast<uint8_t>(x * 255 / kWidth),
                                                static_cast<uint8_t>(y * 255 / kHeight), 180, 255);
    return picture;
}

// Drawing's floor: clear, one full-screen texture, and "present" (a copy into another picture).
void BM_RenderFloor(benchmark::State& state) {
    engine::TextureStore textures;
    const engine::TextureId backdrop = textures.Create(Backdrop());
    engine::DrawList list;
    engine::ShapeBuilder shapes(list);
    // Recorded once and rendered again in every iteration, so building the list is no part of the
    // floor.
    shapes.TexturedQuad(backdrop, {0, 0}, {kWidth, kHeight});
    engine::Picture frame(kWidth, kHeight), screen(kWidth, kHeight);
    engine::SoftwareRasterizer rasterizer;
    for (auto _ : state) {
        rasterizer.Render(list, textures, frame);
        std::copy(frame.rgba.begin(), frame.rgba.end(), screen.rgba.begin());
        benchmark::DoNotOptimize(screen.rgba.data());
    }
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
}
BENCHMARK(BM_RenderFloor)->Unit(benchmark::kMicrosecond);

// Something like a climbing frame: sky, far peaks, a wall with seams, holds with shadows and
// highlights, a climber of capsules, a HUD panel with text: about 4,000 triangles, most of them
// soft rims. `bolts` adds a bolt hole ring at every cell, which takes it to about 10,000.
void BuildClimbingFrame(engine::ShapeBuilder& shapes, engine::TextRenderer& text, float phase, bool bolts) {
    using engine::Color;
    engine::DrawList& list = shapes.list();
    // The list and the builder come back from the previous frame. Clearing one and resetting the
    // other makes each call start from the same state, so callers need not clear anything
    // themselves.
    list.Clear();
    shapes.ResetTransform();
    shapes.VerticalGradient({0, 0}, {kWidth, kHeight}, Color::FromHex("#9CC9F5"), Color::FromHex("#E6F2FF"));
    // Each peak is 220 wide but they stand 130 apart, so neighbours overlap, and the row runs past
    // both screen edges, from -60 to 680. Odd ones are 30 lower: peak 1 has its tip at (170, 280).
    for (int i = 0; i < 5; ++i) {
        const engine::Vector2 peak[3] = {
            {i * 130.0f - 60, 420}, {i * 130.0f + 40, 250 + 30.0f * (i % 2)}, {i * 130.0f + 160, 420}};
        shapes.ConvexPolygon(peak, Color::FromHex("#7A8CA6"));
    }
    const float cell = 75;
    // Seven cells of 75 take 525 of the 540 pixels, which leaves 7.5 on each side. Twelve rows
    // take 900, from y 60 down to the bottom edge at 960.
    const engine::Vector2 wall{(kWidth - 7 * cell) / 2, 60};
    shapes.RoundedRect(wall + engine::Vector2{6, 8}, {7 * cell, 12 * cell}, 12, Color(0, 0, 0, 0.25f));
    shapes.RoundedRect(wall, {7 * cell, 12 * cell}, 12, Color::FromHex("#D9C3A0"));
    // The seams lie below rows 4 and 8, at y 360 and 660.
    for (int seam = 1; seam < 3; ++seam)
        shapes.Line(wall + engine::Vector2{0, seam * 4 * cell},
                    wall + engine::Vector2{7 * cell, seam * 4 * cell}, 2, Color::FromHex("#C4AA82"));
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 7; ++col) {
            const engine::Vector2 at = wall + engine::Vector2{(col + 0.5f) * cell, (row + 0.5f) * cell};
            if (bolts) shapes.Ring(at, 3, 1.5f, Color::FromHex("#6B5B45"));
            // Every fourth cell in reading order carries a hold, which makes 21 holds on the 84
            // cells.
            if ((row * 7 + col) % 4 != 0) continue;
            // The radius cycles through 10, 15 and 20 along each row and column.
            const float r = 10 + 5.0f * ((row + col) % 3);
            shapes.Circle(at + engine::Vector2{r * 0.08f, r * 0.08f}, r, Color(0, 0, 0, 0.25f));
            // Only the hold's body turns, about its own centre. The angle follows phase, so the
            // vertices differ from frame to frame, and adding the row gives each row its own
            // angle.
            shapes.SetTransform(engine::Affine2::RotateAbout(at, phase + row));
            shapes.RoundedRect(at - engine::Vector2{r, r * 0.7f}, {2 * r, 1.4f * r}, r * 0.5f,
                               Color::FromHex("#1E7F74"));
            // Without this reset the highlight, and then the shadow of the next hold, would be
            // turned about this hold's centre.
            shapes.ResetTransform();
            shapes.Ellipse(at - engine::Vector2{0, r * 0.3f}, {r * 0.6f, r * 0.3f},
                           Color::FromHex("#2BB3A3"));
        }
    // The hips bob by 10 pixels around y 600 while the four limb ends stay put, so the limbs
    // change length and direction with phase.
    const engine::Vector2 hips{270, 600 + 10 * std::sin(phase)};
    const engine::Vector2 limbs[4] = {{200, 480}, {340, 470}, {220, 700}, {330, 690}};
    for (engine::Vector2 hand : limbs)
        shapes.Line(hips, hand, 9, Color::FromHex("#3D8BF2"));
    // Y grows downwards, so subtracting 80 puts the top of the torso above the hips, and 105 puts
    // the head above that.
    shapes.Line(hips, hips - engine::Vector2{0, 80}, 22, Color::FromHex("#F26D5B"));
    shapes.Circle(hips - engine::Vector2{0, 105}, 16, Color::FromHex("#F2C6A0"));
    shapes.RoundedRect({20, 880}, {500, 64}, 24, Color(1, 1, 1, 0.92f));
    // Added after the panel so that it lies on top of it.
    text.AddText(list, "Moves: 12", {270, 893}, 32, Color::FromHex("#23303F"), engine::TextAlign::Center,
                 true);
    text.AddText(list, "Alpine: the first steps", {270, 14}, 32, Color(1, 1, 1, 1),
                 engine::TextAlign::Center);
}

void BM_RenderClimbingFrame(benchmark::State& state) {
    engine::TextureStore textures;
    engine::TextRenderer text(textures);
    text.LoadFonts(engine::TextRenderer::SystemFontFolders());
    engine::DrawList list;
    engine::ShapeBuilder shapes(list);
    engine::Picture frame(kWidth, kHeight), screen(kWidth, kHeight);
    engine::SoftwareRasterizer rasterizer;
    float phase = 0;
    for (auto _ : state) {
        // Phase moves on inside the call, so each iteration builds a slightly different frame. A
        // non-zero argument turns the bolt rings on.
        BuildClimbingFrame(shapes, text, phase += 0.01f, state.range(0) != 0);
        rasterizer.Render(list, textures, frame);
        std::copy(frame.rgba.begin(), frame.rgba.end(), screen.rgba.begin());
        benchmark::DoNotOptimize(screen.rgba.data());
    }
    // Read after the loop, so this counts the last frame built.
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    state.counters["pixels"] = static_cast<double>(rasterizer.stats().pixels);
}
BENCHMARK(BM_RenderClimbingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Building the list alone: the part every backend pays.
void BM_BuildClimbingFrame(benchmark::State& state) {
    // Nothing is rasterized here, but the text renderer needs a texture store to be made with.
    engine::TextureStore textures;
    engine::TextRenderer text(textures);
    text.LoadFonts(engine::TextRenderer::SystemFontFolders());
    engine::DrawList list;
    engine::ShapeBuilder shapes(list);
    float phase = 0;
    for (auto _ : state) {
        BuildClimbingFrame(shapes, text, phase += 0.01f, state.range(0) != 0);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
}
BENCHMARK(BM_BuildClimbingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A paragraph of HUD and menu text, glyphs already in the atlas.
void BM_TextLayout(benchmark::State& state) {
    engine::TextureStore textures;
    engine::TextRenderer text(textures);
    text.LoadFonts(engine::TextRenderer::SystemFontFolders());
    engine::DrawList list;
    const std::string line = "Moves: 12  Best: 9  Alpine, route 3: the long traverse";
    for (auto _ : state) {
        list.Clear();
        for (int i = 0; i < 10; ++i)
            text.AddText(list, line, {10, 40.0f * i}, 32, {0, 0, 0, 1});
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // An item is one character of the ten lines; the line is plain ASCII, so its size in bytes is
    // its number of characters.
    state.SetItemsProcessed(state.iterations() * 10 * static_cast<int64_t>(line.size()));
}
BENCHMARK(BM_TextLayout)->Unit(benchmark::kMicrosecond);

} // namespace
