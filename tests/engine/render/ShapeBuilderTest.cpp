#include "engine/render/ShapeBuilder.h"

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

// Draws shapes in white onto a transparent picture, where alpha is coverage.
class ShapeBuilderTest : public ::testing::Test {
protected:
    Picture Render(int w = 128, int h = 128) {
        Picture picture(w, h, 0);
        rasterizer.Draw(list, textures, picture);
        return picture;
    }
    // Covered area in pixels: the shape's weight on screen.
    static double Coverage(const Picture& picture) {
        double sum = 0;
        for (uint32_t p : picture.rgba)
            sum += (p >> 24) / 255.0;
        return sum;
    }
    static bool Covered(const Picture& picture, int x, int y) { return (picture.At(x, y) >> 24) > 128; }

    DrawList list;
    TextureStore textures;
    ShapeBuilder shapes{list};
    SoftwareRasterizer rasterizer;
    const Color white{1, 1, 1, 1};
};

TEST_F(ShapeBuilderTest, SoftShapesKeepTheirTrueArea) {
    // The rim adds as much outside the edge as it takes inside, so coverage is the exact area at
    // any size and position; hairlines and dots thinner than the rim keep their weight too.
    struct Case {
        std::string name;
        std::function<void(ShapeBuilder&)> draw;
        double area;
    };
    const Color c{1, 1, 1, 1};
    const std::vector<Case> cases = {
        {"rect",
         [&](ShapeBuilder& s) {
             s.Rect({10.3f, 20.6f}, {40.5f, 13.2f}, c);
         },
         40.5 * 13.2},
        {"circle",
         [&](ShapeBuilder& s) {
             s.Circle({64.2f, 63.7f}, 30, c);
         },
         kPi * 900},
        {"small circle",
         [&](ShapeBuilder& s) {
             s.Circle({64.5f, 64.5f}, 3, c);
         },
         kPi * 9},
        {"slanted sliver",
         [&](ShapeBuilder& s) {
             s.SetTransform(Affine2::RotateAbout({64, 64}, 0.3f));
             s.Rect({24, 64}, {80, 0.6f}, c);
             s.ResetTransform();
         },
         80 * 0.6},
        {"dot under a pixel",
         [&](ShapeBuilder& s) {
             s.Circle({64.3f, 64.6f}, 0.4f, c);
         },
         kPi * 0.16},
        {"ellipse",
         [&](ShapeBuilder& s) {
             s.Ellipse({64, 64}, {50, 20}, c);
         },
         kPi * 1000},
        {"rounded rect",
         [&](ShapeBuilder& s) {
             s.RoundedRect({20, 30}, {80, 40}, 12, c);
         },
         80 * 40 - (4 - kPi) * 144},
        {"capsule",
         [&](ShapeBuilder& s) {
             s.Line({20, 64}, {100, 70}, 10, c);
         },
         std::hypot(80.0, 6.0) * 10 + kPi * 25},
        {"hairline",
         [&](ShapeBuilder& s) {
             s.Line({10, 30.3f}, {110, 60.8f}, 0.4f, c);
         },
         std::hypot(100.0, 30.5) * 0.4 + kPi * 0.04},
        {"ring",
         [&](ShapeBuilder& s) {
             s.Ring({64, 64}, 40, 6, c);
         },
         kPi * (43 * 43 - 37 * 37)},
        {"half pie",
         [&](ShapeBuilder& s) {
             s.Pie({64, 64}, 40, 0, kPi, c);
         },
         kPi * 800},
        {"three-quarter pie",
         [&](ShapeBuilder& s) {
             s.Pie({64, 64}, 40, 0, 1.5f * kPi, c);
         },
         kPi * 1200},
    };
    for (const Case& test : cases) {
        list.Clear();
        test.draw(shapes);
        // Polygons stand in for curves: allow what their flat segments cut off.
        EXPECT_NEAR(Coverage(Render()), test.area, 0.015 * test.area + 0.3) << test.name;
    }
}

TEST_F(ShapeBuilderTest, CirclesUseAboutFourPixelSegments) {
    EXPECT_EQ(ShapeBuilder::CircleSegments(1), 12);
    EXPECT_EQ(ShapeBuilder::CircleSegments(20), 32);
    EXPECT_EQ(ShapeBuilder::CircleSegments(1000), 64);
    EXPECT_EQ(ShapeBuilder::CircleSegments(0), 12);
    EXPECT_EQ(ShapeBuilder::CircleSegments(NAN), 12);
    // A circle is its fan plus a two-triangle rim strip a segment.
    shapes.Circle({50, 50}, 20, white);
    EXPECT_EQ(list.TriangleCount(), 32u - 2 + 2 * 32);
    // Scaled up by the transform, it gets the segments of its size on screen.
    list.Clear();
    shapes.SetTransform(Affine2::Scale({4, 4}));
    shapes.Circle({10, 10}, 5, white);
    EXPECT_EQ(list.TriangleCount(), 32u - 2 + 2 * 32);
}

TEST_F(ShapeBuilderTest, TransformMovesTurnsAndScalesTheShape) {
    // A 40 x 10 bar turned a quarter about its middle stands 10 wide and 40 tall.
    shapes.SetTransform(Affine2::RotateAbout({64, 64}, kPi / 2));
    shapes.Rect({44, 59}, {40, 10}, white);
    Picture turned = Render();
    EXPECT_TRUE(Covered(turned, 64, 45));
    EXPECT_TRUE(Covered(turned, 64, 82));
    EXPECT_FALSE(Covered(turned, 50, 64));
    EXPECT_FALSE(Covered(turned, 64, 40));
    EXPECT_NEAR(Coverage(turned), 400, 4);

    // Scaled up, the rim stays one screen pixel: the area is the scaled area.
    list.Clear();
    shapes.SetTransform(Affine2::TRS({64, 64}, 0.3f, {3, 2}));
    shapes.Circle({0, 0}, 10, white);
    EXPECT_NEAR(Coverage(Render()), kPi * 30 * 20, 0.015 * kPi * 600);
}

TEST_F(ShapeBuilderTest, TexturedQuadMapsItsUvRect) {
    // The right quarter of a 2 x 1 picture (red | blue), past the blue texel's centre, is all
    // blue: sampling clamps at the edge and never reaches the red.
    Picture picture(2, 1);
    picture.At(0, 0) = PackRgba(255, 0, 0, 255);
    picture.At(1, 0) = PackRgba(0, 0, 255, 255);
    const TextureId id = textures.Create(picture);
    shapes.TexturedQuad(id, {10, 10}, {20, 20}, {0.75f, 0}, {1, 1});
    const Picture out = Render();
    EXPECT_EQ(out.At(20, 20), PackRgba(0, 0, 255, 255));
    EXPECT_EQ(out.At(11, 11), PackRgba(0, 0, 255, 255));
    EXPECT_EQ(out.At(9, 20) >> 24, 0u);
}

TEST_F(ShapeBuilderTest, NothingToDrawAddsNothing) {
    const Vector2 line[2] = {{0, 0}, {10, 0}};
    const Vector2 flat[3] = {{0, 0}, {5, 0}, {10, 0}};
    shapes.Rect({0, 0}, {0, 10}, white);
    shapes.Rect({0, 0}, {10, 10}, {1, 1, 1, 0});
    shapes.Circle({5, 5}, 0, white);
    shapes.Circle({5, 5}, -3, white);
    shapes.Circle({NAN, 5}, 3, white);
    shapes.ConvexPolygon(line, white);
    shapes.ConvexPolygon(flat, white);
    shapes.Line({0, 0}, {10, 10}, 0, white);
    shapes.Pie({5, 5}, 4, 0, 0, white);
    shapes.RoundedRect({0, 0}, {-4, 4}, 2, white);
    EXPECT_EQ(list.TriangleCount(), 0u);
    // A line of no length is still its round caps: a dot.
    shapes.Line({20, 20}, {20, 20}, 6, white);
    EXPECT_NEAR(Coverage(Render()), kPi * 9, 0.5);
}

} // namespace
} // namespace engine
