#include "engine/render/TextRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Picture.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class TextRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no fixture test measures with
        // a renderer that has no fonts.
        ASSERT_TRUE(text.LoadFonts(TextRenderer::SystemFontFolders()))
            << "DejaVu Sans is needed (Debian: fonts-dejavu-core)";
    }
    // Dark text on white, so ink is whatever is not white.
    Picture Render(int w, int h) {
        Picture picture(w, h);
        list.clearColor = {1, 1, 1, 1};
        SoftwareRasterizer().Render(list, textures, picture);
        return picture;
    }
    // White has 255 in its lowest byte; a pixel must fall below 200 to count, so pale edges are
    // not taken for ink.
    static bool Ink(uint32_t p) { return (p & 0xFF) < 200; }

    // Members are built in this order and destroyed in reverse: the store exists before the
    // renderer that is given it, and outlives it.
    TextureStore textures;
    TextRenderer text{textures};
    DrawList list;
};

// Larger interface text: a quarter larger where it fits its box; where it would not, as large as
// fits, and never below its own size (a text too long even then is left at that size).
TEST_F(TextRendererTest, InterfaceTextGrowsAQuarterWhereItFitsAndNoFurtherThanItsBox) {
    const Vector2 roomy{1000, 200};
    EXPECT_EQ(text.InterfacePixels("Music", 44, false, roomy), 44) << "at the normal scale";
    text.interfaceScale = 1.25f;
    EXPECT_EQ(text.InterfacePixels("Music", 44, false, roomy), 55);
    const float wide = text.MeasureText("Show reachable holds", 44).x;
    struct Case {
        Vector2 box;
        float atLeast, atMost;
    };
    const Case cases[] = {
        {{wide * 1.1f, 200}, 44, 55},       // between the sizes: as large as fits
        {{wide * 0.8f, 200}, 44, 44},       // too narrow even now: its own size
        {{wide * 2, 60}, 44, 55},           // a low box limits it too
    };
    for (const Case& c : cases) {
        const float px = text.InterfacePixels("Show reachable holds", 44, false, c.box);
        EXPECT_GE(px, c.atLeast);
        EXPECT_LE(px, c.atMost);
        if (px > 44) {
            const Vector2 size = text.MeasureText("Show reachable holds", px);
            EXPECT_LE(size.x, c.box.x);
            EXPECT_LE(size.y, c.box.y);
        }
    }
    EXPECT_GT(text.InterfacePixels("Show reachable holds", 44, false, {wide * 1.1f, 200}), 44);
}

TEST_F(TextRendererTest, MeasuresByAdvancesAndLines) {
    const float one = text.MeasureText("M", 44).x;
    EXPECT_GT(one, 20);
    EXPECT_LT(one, 60);
    EXPECT_GT(text.MeasureText("Moves: 10", 44).x, text.MeasureText("Moves: 1", 44).x);
    EXPECT_GT(text.MeasureText("Moves", 64).x, text.MeasureText("Moves", 44).x);
    EXPECT_GT(text.MeasureText("Moves", 44, true).x, text.MeasureText("Moves", 44).x);
    // Kerning pulls A and V together.
    EXPECT_LT(text.MeasureText("AV", 44).x, text.MeasureText("A", 44).x + text.MeasureText("V", 44).x - 1);
    // Sizes are whole pixels for measuring as for drawing.
    EXPECT_EQ(text.MeasureText("Moves", 44.2f).x, text.MeasureText("Moves", 44).x);

    // The width is that of the widest line, here the second, and the height is one LineHeight per
    // line, so one newline makes two. Empty text is zero high as well, not one line high.
    const Vector2 lines = text.MeasureText("Best\nMoves: 12", 32);
    EXPECT_EQ(lines.x, text.MeasureText("Moves: 12", 32).x);
    EXPECT_FLOAT_EQ(lines.y, 2 * text.LineHeight(32));
    EXPECT_EQ(text.MeasureText("", 32), Vector2(0, 0));
}

TEST_F(TextRendererTest, DrawnTextStaysInsideItsMeasuredBox) {
    const std::string line = "Moves: 0";
    const float size = 44;
    const Vector2 box = text.MeasureText(line, size);
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        list.Clear();
        text.AddText(list, line, {150, 20}, size, {0.1f, 0.1f, 0.1f, 1}, align);
        const Picture picture = Render(300, 100);
        // The x given to AddText is the left edge, the middle or the right edge of the line. For a
        // box 120 wide, ink would start near 150, 90 or 30.
        const float left = align == TextAlign::Left     ? 150
                           : align == TextAlign::Center ? 150 - box.x / 2
                                                        : 150 - box.x;
        int inside = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                if (!Ink(picture.At(x, y))) continue;
                // A pixel of slack for glyphs that reach a little past their advance.
                const bool within = x >= left - 2 && x <= left + box.x + 2 && y >= 20 && y < 20 + box.y;
                ASSERT_TRUE(within) << "ink at " << x << "," << y << " for alignment "
                                    << static_cast<int>(align);
                ++inside;
            }
        // A blank picture would pass the loop above without a single check, so a fair amount of
        // ink is required too.
        EXPECT_GT(inside, 200);
    }
}

TEST_F(TextRendererTest, GlyphsAreCachedPerFaceSizeAndLetter) {
    text.AddText(list, "aab", {0, 0}, 32, {0, 0, 0, 1});
    EXPECT_EQ(text.cachedGlyphs(), 2u);
    // 32.3 is drawn at 32 whole pixels, so both letters are found in the cache and the count stays
    // at 2.
    text.AddText(list, "ab", {0, 40}, 32.3f, {0, 0, 0, 1});
    EXPECT_EQ(text.cachedGlyphs(), 2u);
    text.AddText(list, "ab", {0, 80}, 32, {0, 0, 0, 1}, TextAlign::Left, true);
    text.AddText(list, "ab", {0, 80}, 33, {0, 0, 0, 1});
    // Size 32, the second face at 32, and size 33 each hold their own a and b: 2 + 2 + 2. Cached
    // letters are still drawn, which makes 3 + 2 + 2 + 2 = 9 glyphs in the list.
    EXPECT_EQ(text.cachedGlyphs(), 6u);
    // Two triangles a visible glyph, all on the atlas.
    EXPECT_EQ(list.TriangleCount(), 2u * 9);
    for (const DrawCommand& command : list.commands)
        EXPECT_EQ(command.texture, text.atlas());
}

TEST(TextAtlasTest, AFullAtlasStartsAgainAtTheNextFrame) {
    TextureStore textures;
    TextRenderer text(textures, 64);
    ASSERT_TRUE(text.LoadFonts(TextRenderer::SystemFontFolders()));
    DrawList list;
    ScopedLogCapture log;
    // Far more glyphs than 64 x 64 texels hold: the ones that do not fit are left out.
    text.AddText(list, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {0, 0}, 40, {0, 0, 0, 1});
    const size_t drawn = list.TriangleCount() / 2;
    EXPECT_GT(drawn, 0u);
    EXPECT_LT(drawn, 26u);
    // The reset waits for BeginFrame, so the triangles already in the list keep their atlas until
    // then. A higher version shows that the texture itself changed, not just the glyph table.
    const uint64_t version = textures.Version(text.atlas());
    text.BeginFrame();
    EXPECT_EQ(log.sink.Count("text: the glyph atlas is full; it starts again empty"), 1);
    EXPECT_EQ(text.cachedGlyphs(), 0u);
    EXPECT_GT(textures.Version(text.atlas()), version);
    // A frame that fits draws all of its glyphs.
    list.Clear();
    text.AddText(list, "Hi", {0, 0}, 20, {0, 0, 0, 1});
    EXPECT_EQ(list.TriangleCount(), 4u);
    // The last frame fitted, so this BeginFrame resets nothing and the log keeps its single line.
    text.BeginFrame();
    EXPECT_EQ(log.sink.Lines().size(), 1u);
}

TEST(TextFontsTest, MissingFontsAreOneErrorLineAndDrawNothing) {
    TextureStore textures;
    TextRenderer text(textures);
    ScopedLogCapture log;
    EXPECT_FALSE(text.LoadFonts({"/nonexistent/fonts"}));
    ASSERT_EQ(log.sink.Lines().size(), 1u);
    EXPECT_EQ(log.sink.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.sink.Lines()[0].text,
              "text: DejaVuSans.ttf and DejaVuSans-Bold.ttf not found in /nonexistent/fonts; "
              "no text is drawn (install fonts-dejavu-core)");
    EXPECT_FALSE(text.ready());
    DrawList list;
    text.AddText(list, "Moves: 0", {0, 0}, 44, {0, 0, 0, 1});
    EXPECT_EQ(list.TriangleCount(), 0u);
    EXPECT_EQ(text.MeasureText("Moves: 0", 44), Vector2(0, 0));
}

TEST(Utf8Test, DecodesCodePointsAndMarksMalformedBytes) {
    struct Case {
        std::string text;
        std::vector<uint32_t> codepoints;
    };
    const std::vector<Case> cases = {
        {"Az", {'A', 'z'}},
        {"\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},   // été
        {"\xE2\x82\xAC", {0x20AC}},                 // €
        {"\xF0\x9F\xA7\x97", {0x1F9D7}},            // a climber
        {"\xC3", {0xFFFD}},                         // cut off
        {"\xE2\x82", {0xFFFD, 0xFFFD}},             // cut off, each byte marked
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},             // overlong '/'
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}}, // a lone surrogate
        {"\x80x", {0xFFFD, 'x'}},                   // stray continuation byte
        {"\xC3(", {0xFFFD, '('}},                   // lead without its continuation
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> decoded;
        // The loop has no step of its own: NextCodepoint moves the position on, and has to do so
        // for a malformed byte too, or the loop would not end. A bad lead uses up only itself,
        // which is why the '(' after \xC3 is still decoded.
        for (size_t at = 0; at < c.text.size();)
            decoded.push_back(NextCodepoint(c.text, at));
        EXPECT_EQ(decoded, c.codepoints) << c.text;
    }
}

} // namespace
} // namespace engine
