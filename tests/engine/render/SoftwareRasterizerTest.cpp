#include "engine/render/SoftwareRasterizer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {
namespace {

int Red(uint32_t p) { return static_cast<int>(p & 0xFF); }
int Green(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int Blue(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int Alpha(uint32_t p) { return static_cast<int>(p >> 24); }

// Channel by channel, within one step of rounding.
void ExpectPixel(uint32_t p, int r, int g, int b, int a, const char* where) {
    EXPECT_NEAR(Red(p), r, 1) << where;
    EXPECT_NEAR(Green(p), g, 1) << where;
    EXPECT_NEAR(Blue(p), b, 1) << where;
    EXPECT_NEAR(Alpha(p), a, 1) << where;
}

// A small target and the list, textures and shape builder to draw into it.
class RasterizerTest : public ::testing::Test {
protected:
    explicit RasterizerTest(int w = 64, int h = 64) : target(w, h) {}

    void Triangle(Vector2 a, Vector2 b, Vector2 c, Color color, TextureId texture = kWhiteTexture,
                  Vector2 uvA = {}, Vector2 uvB = {}, Vector2 uvC = {}) {
        const Vertex v[3] = {{a, uvA, color}, {b, uvB, color}, {c, uvC, color}};
        const uint32_t first = list.AddVertices(v, 3);
        list.AddTriangle(texture, first, first + 1, first + 2);
    }
    void Draw(Color background) {
        Clear(target, background);
        rasterizer.Draw(list, textures, target);
    }

    Picture target;
    DrawList list;
    TextureStore textures;
    ShapeBuilder shapes{list};
    SoftwareRasterizer rasterizer;
};

TEST_F(RasterizerTest, RectangleOnWholePixelsFillsExactlyItsPixels) {
    // The soft rim straddles the edge, so a rectangle on pixel boundaries stays crisp.
    shapes.Rect({10, 20}, {12, 7}, {1, 0, 0, 1});
    Draw({0, 0, 0, 1});
    for (int y = 0; y < target.height; ++y)
        for (int x = 0; x < target.width; ++x) {
            const bool inside = x >= 10 && x < 22 && y >= 20 && y < 27;
            ASSERT_EQ(target.At(x, y), inside ? PackRgba(255, 0, 0, 255) : PackRgba(0, 0, 0, 255))
                << x << "," << y;
        }
}

TEST_F(RasterizerTest, SoftRimIsPartlyCoveredOnlyAtTheEdge) {
    // Drawn onto a transparent target, each pixel's alpha is the shape's coverage there.
    const Vector2 center{32.3f, 31.6f};
    const float radius = 20;
    shapes.Circle(center, radius, {1, 1, 1, 1});
    Draw({0, 0, 0, 0});
    int partial = 0;
    for (int y = 0; y < target.height; ++y)
        for (int x = 0; x < target.width; ++x) {
            const float d = (Vector2{x + 0.5f, y + 0.5f} - center).Magnitude();
            const int a = Alpha(target.At(x, y));
            if (d < radius - 0.7f)
                ASSERT_EQ(a, 255) << x << "," << y;
            else if (d > radius + 0.7f)
                ASSERT_EQ(a, 0) << x << "," << y;
            else {
                // Coverage falls off across the pixel-wide rim around the true edge.
                const float expected = std::clamp(radius + 0.5f - d, 0.0f, 1.0f) * 255;
                EXPECT_NEAR(a, expected, 45) << x << "," << y;
                partial += a > 0 && a < 255;
            }
        }
    EXPECT_GT(partial, 100);
}

TEST_F(RasterizerTest, SharedEdgesAreNeitherSeamsNorDrawnTwice) {
    // A fan of hard-edged triangles around an off-grid point, then a quad split on its
    // diagonal, whose pixel centres lie exactly on the shared edge: at 50% white over black
    // every covered pixel must be 128, none 0 (a gap) and none 191 (blended twice).
    std::vector<Vector2> ring;
    for (int i = 0; i < 7; ++i) {
        const float angle = 6.2831853f * i / 7 + 0.3f;
        ring.push_back({20.37f + 15 * std::cos(angle), 20.81f + 15 * std::sin(angle)});
    }
    for (int i = 0; i < 7; ++i)
        Triangle({20.37f, 20.81f}, ring[i], ring[(i + 1) % 7], {1, 1, 1, 0.5f});
    Triangle({40, 40}, {56, 40}, {56, 56}, {1, 1, 1, 0.5f});
    Triangle({40, 40}, {56, 56}, {40, 56}, {1, 1, 1, 0.5f});
    Draw({0, 0, 0, 1});
    int covered = 0;
    for (int y = 0; y < target.height; ++y)
        for (int x = 0; x < target.width; ++x) {
            const int r = Red(target.At(x, y));
            ASSERT_TRUE(r == 0 || std::abs(r - 128) <= 1) << x << "," << y << " = " << r;
            covered += r != 0;
        }
    // Inside the fan's heptagon and the quad, nothing is left out.
    for (int y = 14; y < 27; ++y)
        for (int x = 14; x < 27; ++x)
            ASSERT_NE(Red(target.At(x, y)), 0) << x << "," << y;
    for (int y = 40; y < 56; ++y)
        for (int x = 40; x < 56; ++x)
            ASSERT_NE(Red(target.At(x, y)), 0) << x << "," << y;
    // Each covered pixel was drawn exactly once.
    EXPECT_EQ(covered, rasterizer.stats().pixels);
}

TEST_F(RasterizerTest, SmallAndThinTrianglesMeetWithoutSeamsToo) {
    // Cells off the pixel grid and split on their diagonals tile a rectangle: the pixels whose
    // centres are inside it are drawn once each, the others not at all. Cells under two pixels
    // across, strips a pixel wide and tall (a rim down a long side) and strips lying flat.
    struct Cells {
        float width, height;
        int across, down;
    };
    for (const Cells& cells : {Cells{1.7f, 1.7f, 24, 24}, Cells{1.3f, 41.3f, 30, 1}, Cells{1.3f, 13.1f, 30, 3},
                               Cells{41.3f, 1.3f, 1, 30}}) {
        SCOPED_TRACE(testing::Message() << cells.width << " x " << cells.height);
        list.Clear();
        const float x0 = 8.3f, y0 = 9.7f;
        for (int j = 0; j < cells.down; ++j)
            for (int i = 0; i < cells.across; ++i) {
                const Vector2 a{x0 + i * cells.width, y0 + j * cells.height}, b{a.x + cells.width, a.y},
                    c{a.x + cells.width, a.y + cells.height}, d{a.x, a.y + cells.height};
                Triangle(a, b, c, {1, 1, 1, 0.5f});
                Triangle(a, c, d, {1, 1, 1, 0.5f});
            }
        Draw({0, 0, 0, 1});
        const float x1 = x0 + cells.across * cells.width, y1 = y0 + cells.down * cells.height;
        for (int y = 0; y < target.height; ++y)
            for (int x = 0; x < target.width; ++x) {
                const float cx = x + 0.5f, cy = y + 0.5f;
                // A centre on the rectangle's own edge goes by the snapped corners: left out here.
                const float margin = 0.01f;
                if (std::fabs(cx - x0) < margin || std::fabs(cx - x1) < margin || std::fabs(cy - y0) < margin ||
                    std::fabs(cy - y1) < margin)
                    continue;
                const bool inside = cx > x0 && cx < x1 && cy > y0 && cy < y1;
                const int r = Red(target.At(x, y));
                if (inside) ASSERT_NEAR(r, 128, 1) << x << "," << y;
                else ASSERT_EQ(r, 0) << x << "," << y;
            }
    }
}

TEST_F(RasterizerTest, PicturesOnWholePixelsCopyOpaqueTexelsPassClearOnesAndBlendTheRest) {
    // A row of stretches of opaque, clear and half-clear texels, long and short, ending on and
    // off the eight-texel steps the copy looks ahead by, drawn one to one over grey.
    const int lengths[] = {9, 17, 3, 8, 1, 1, 16, 2, 7, 5, 8, 3};
    const uint32_t kinds[] = {PackRgba(200, 10, 30, 255), 0, PackRgba(0, 0, 255, 128)};
    std::vector<uint32_t> texels;
    for (size_t i = 0; i < std::size(lengths); ++i)
        texels.insert(texels.end(), lengths[i], kinds[i % 3] | static_cast<uint32_t>(i)); // told apart by red
    Picture row(static_cast<int>(texels.size()), 1);
    row.rgba = texels;
    shapes.SetFeather(0);
    shapes.TexturedQuad(textures.Create(row), {0, 5}, {static_cast<float>(row.width), 1});
    target = Picture(row.width + 4, 8);
    Draw({0.5f, 0.5f, 0.5f, 1});
    for (int x = 0; x < row.width; ++x) {
        const uint32_t t = texels[x];
        const int a = Alpha(t);
        auto mix = [&](int channel) { return (channel * a + 128 * (255 - a)) / 255; };
        ExpectPixel(target.At(x, 5), mix(Red(t)), mix(Green(t)), mix(Blue(t)), 255, "texel");
        ExpectPixel(target.At(x, 4), 128, 128, 128, 255, "above the row");
    }
}

TEST_F(RasterizerTest, BlendingIsStraightAlphaOver) {
    struct Case {
        Color background, source;
        uint32_t expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 1}, {1, 1, 1, 0.5f}, PackRgba(128, 128, 128, 255)},
        {{0, 0, 0, 0}, {1, 0.5f, 0, 0.5f}, PackRgba(255, 128, 0, 128)}, // onto nothing: the source
        {{0, 0, 1, 0.5f}, {1, 0, 0, 0.5f}, PackRgba(170, 0, 85, 191)},  // a = 0.5 + 0.5 * 0.5
        {{0.2f, 0.4f, 0.6f, 1}, {1, 1, 1, 0}, PackRgba(51, 102, 153, 255)},
    };
    for (const Case& c : cases) {
        list.Clear();
        shapes.Rect({0, 0}, {64, 64}, c.source);
        Draw(c.background);
        ExpectPixel(target.At(32, 32), Red(c.expected), Green(c.expected), Blue(c.expected),
                    Alpha(c.expected), "middle");
    }
}

TEST_F(RasterizerTest, DrawingIsCutToTheTargetAndTheClip) {
    // Wildly off-screen corners still cover the screen exactly; a triangle entirely outside
    // draws nothing at all.
    Triangle({-5000, -5000}, {9000, -100}, {-100, 9000}, {0, 1, 0, 1});
    Triangle({100, 100}, {200, 100}, {100, 200}, {1, 0, 0, 1});
    Triangle({NAN, 0}, {5, 5}, {3, 3}, {1, 0, 0, 1});
    Draw({0, 0, 0, 1});
    for (uint32_t p : target.rgba)
        ASSERT_EQ(p, PackRgba(0, 255, 0, 255));
    EXPECT_EQ(rasterizer.stats().pixels, 64 * 64);

    list.Clear();
    list.SetClip({8, 4, 10, 6});
    shapes.Rect({0, 0}, {64, 64}, {1, 1, 1, 1});
    list.ResetClip();
    shapes.Rect({60, 60}, {4, 4}, {0, 0, 1, 1});
    Draw({0, 0, 0, 1});
    int white = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (target.At(x, y) == PackRgba(255, 255, 255, 255)) {
                ++white;
                EXPECT_TRUE(x >= 8 && x < 18 && y >= 4 && y < 10) << x << "," << y;
            }
    EXPECT_EQ(white, 60);
    EXPECT_EQ(target.At(62, 62), PackRgba(0, 0, 255, 255)); // the clip ended with ResetClip

    // Within bounds a clip is cut to them, and lifting the clip comes back to them.
    list.Clear();
    list.SetBounds({0, 0, 12, 64});
    list.SetClip({8, 4, 10, 6});
    shapes.Rect({0, 0}, {64, 64}, {1, 1, 1, 1});
    list.ResetClip();
    shapes.Rect({0, 60}, {64, 4}, {0, 0, 1, 1});
    list.ResetBounds();
    shapes.Rect({60, 0}, {4, 4}, {1, 0, 0, 1});
    Draw({0, 0, 0, 1});
    EXPECT_EQ(target.At(11, 5), PackRgba(255, 255, 255, 255));
    EXPECT_EQ(target.At(12, 5), PackRgba(0, 0, 0, 255));
    EXPECT_EQ(target.At(11, 62), PackRgba(0, 0, 255, 255));
    EXPECT_EQ(target.At(12, 62), PackRgba(0, 0, 0, 255));
    EXPECT_EQ(target.At(62, 2), PackRgba(255, 0, 0, 255));

    // Bars mostly outside the clip that reach just over the centres of its first or last row or
    // column keep those pixels.
    list.Clear();
    list.SetClip({8, 4, 10, 6});
    shapes.SetFeather(0);
    shapes.Rect({-20, 6}, {28.7f, 2}, {1, 1, 1, 1});
    shapes.Rect({17.4f, 6}, {28.7f, 2}, {1, 1, 1, 1});
    shapes.Rect({12, -20}, {2, 28.7f}, {1, 1, 1, 1});
    shapes.Rect({12, 9.4f}, {2, 28.7f}, {1, 1, 1, 1});
    Draw({0, 0, 0, 1});
    for (const auto& [x, y] : {std::pair{8, 6}, std::pair{17, 6}, std::pair{12, 4}, std::pair{12, 9}})
        EXPECT_NE(target.At(x, y), PackRgba(0, 0, 0, 255)) << x << "," << y;
}

TEST_F(RasterizerTest, TexturesAreSampledBilinearlyWithClampedEdgesAndTinted) {
    // Two texels, black and white, stretched across 16 pixels: black up to the first texel
    // centre, white past the second, a steady ramp between.
    Picture strip(2, 1);
    strip.At(0, 0) = PackRgba(0, 0, 0, 255);
    strip.At(1, 0) = PackRgba(255, 255, 255, 255);
    const TextureId ramp = textures.Create(strip);
    shapes.TexturedQuad(ramp, {0, 0}, {16, 4});
    // One to one, tinted: each texel lands on its pixel, multiplied by the tint.
    Picture quad(2, 2);
    quad.At(0, 0) = PackRgba(255, 0, 0, 255);
    quad.At(1, 0) = PackRgba(0, 255, 0, 255);
    quad.At(0, 1) = PackRgba(0, 0, 255, 255);
    quad.At(1, 1) = PackRgba(255, 255, 255, 128);
    const TextureId four = textures.Create(quad);
    shapes.TexturedQuad(four, {30, 30}, {2, 2}, {0, 0}, {1, 1}, {1, 0.5f, 1, 1});
    Draw({0, 0, 0, 1});

    std::vector<int> row;
    for (int x = 0; x < 16; ++x)
        row.push_back(Red(target.At(x, 1)));
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(row[x], 0) << x;
    for (int x = 12; x < 16; ++x)
        EXPECT_EQ(row[x], 255) << x;
    for (int x = 4; x < 12; ++x) {
        EXPECT_NEAR(row[x], (x - 3.5f) / 8 * 255, 3) << x;
        EXPECT_GT(row[x], row[x - 1]);
    }
    ExpectPixel(target.At(30, 30), 255, 0, 0, 255, "red texel");
    ExpectPixel(target.At(31, 30), 0, 128, 0, 255, "green texel, half green tint");
    ExpectPixel(target.At(30, 31), 0, 0, 255, 255, "blue texel");
    ExpectPixel(target.At(31, 31), 128, 64, 128, 255, "half-transparent white over black");
    ExpectPixel(target.At(29, 30), 0, 0, 0, 255, "left of the quad");
    ExpectPixel(target.At(32, 30), 0, 0, 0, 255, "right of the quad");
}

TEST_F(RasterizerTest, VertexColoursAreInterpolated) {
    shapes.VerticalGradient({0, 0}, {64, 64}, {1, 0, 0, 1}, {0, 0, 1, 1});
    shapes.HorizontalGradient({0, 0}, {64, 8}, {0, 0, 0, 1}, {0, 1, 0, 1});
    Draw({0, 0, 0, 1});
    EXPECT_NEAR(Red(target.At(10, 32)), 128, 3);
    EXPECT_NEAR(Blue(target.At(10, 32)), 128, 3);
    EXPECT_GT(Red(target.At(10, 10)), Red(target.At(10, 50)));
    EXPECT_NEAR(Green(target.At(32, 4)), 128, 3);
    EXPECT_LT(Green(target.At(2, 4)), 10);
    EXPECT_GT(Green(target.At(61, 4)), 245);
}

TEST_F(RasterizerTest, ColoursThatAreNotNumbersDrawAsNothing) {
    const float nan = std::nanf("");
    // A channel that is not a number counts as 0: no colour, or no paint at all.
    shapes.Rect({0, 0}, {8, 8}, {nan, 0.5f, 1, 1});
    shapes.Rect({16, 0}, {8, 8}, {1, 1, 1, nan});
    // Flat colours and interpolated ones go separate ways.
    shapes.VerticalGradient({32, 0}, {8, 8}, {nan, 0, 0, 1}, {nan, 1, 0, 1});
    Draw({0, 0, 0, 1});
    ExpectPixel(target.At(4, 4), 0, 128, 255, 255, "flat");
    ExpectPixel(target.At(20, 4), 0, 0, 0, 255, "clear");
    EXPECT_EQ(Red(target.At(36, 4)), 0);
}

} // namespace
} // namespace engine
