/*
 * Turns strings into quads over one shared atlas texture. Measuring and drawing both walk a line
 * through Layout, which asks Find for each glyph; Find rasterises it on first use and Place packs
 * its pixels into the atlas, so measuring fills the atlas too. Once a glyph finds no room, the
 * full flag stops further placing until BeginFrame empties atlas and glyph map together. LoadFonts
 * has to find the regular face before text is measured or drawn.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/store/AtomicFile.h"

#include <algorithm>
#include <cmath>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

namespace {

// Big enough for a title letter on a large screen; larger sizes are drawn at this one.
constexpr int kLargestSize = 400;
// Empty texels around each glyph, so filtering never picks up a neighbour.
constexpr int kPadding = 1;
// White even where transparent, so filtering at a glyph's edge changes only the alpha and draws no
// dark fringe.
constexpr uint32_t kBlankTexel = PackRgba(255, 255, 255, 0);

// The comparison is negated so that NaN also gives 1. Otherwise 15.6 becomes 16 and 900 becomes
// 400.
int WholeSize(float pixelSize) {
    if (!(pixelSize >= 1)) return 1;
    return std::min(kLargestSize, static_cast<int>(std::lround(pixelSize)));
}

// The codepoint fills the low 32 bits, the size starts at bit 32 and bold is bit 62, so the parts
// cannot overlap: regular "A" (0x41) at size 16 gives 0x1000000041.
uint64_t Key(uint32_t codepoint, int size, bool bold) {
    return (bold ? uint64_t{1} << 62 : 0) | uint64_t(size) << 32 | codepoint;
}

} // namespace

// The context keeps pointers into nodes, so resizing the vector calls for stbrp_init_target again,
// as ResetAtlas does.
struct TextRenderer::Packer {
    stbrp_context context;
    std::vector<stbrp_node> nodes;
};

TextRenderer::TextRenderer(TextureStore& textures, int size)
    : store(textures), atlasSize(std::max(size, 16)), packer(std::make_unique<Packer>()) {
    atlasId = store.Create(Picture(atlasSize, atlasSize, kBlankTexel));
    ResetAtlas();
}

// Defined here because the unique_ptr members need the complete Font and Packer types to delete
// them.
TextRenderer::~TextRenderer() = default;

std::vector<std::string> TextRenderer::SystemFontFolders() {
    return {"/usr/share/fonts/truetype/dejavu",   "/usr/share/fonts/TTF",   "/usr/share/fonts/dejavu",
            "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts", "/usr/share/fonts/truetype"};
}

bool TextRenderer::LoadFonts(const std::vector<std::string>& folders) {
    auto load = [&](const char* file) -> std::unique_ptr<Font> {
        for (const std::string& folder : folders) {
            const std::string path = folder + "/" + file;
            if (!FileExists(path)) continue;
            auto face = std::make_unique<Font>();
            // A file that exists but does not load is passed over, and the search goes on in the
            // next folder.
            if (face->Load(path)) return face;
        }
        return nullptr;
    };
    regularFace = load(kRegularFile);
    boldFace = load(kBoldFile);
    // Cached glyphs hold indices, advances and pixels of the previous faces, so none may outlive a
    // change of face.
    glyphs.clear();
    ResetAtlas();
    if (regularFace && boldFace) return true;
    std::string missing = regularFace ? kBoldFile
                          : boldFace  ? kRegularFile
                                      : std::string(kRegularFile) + " and " + kBoldFile;
    std::string where;
    for (const std::string& folder : folders)
        where += (where.empty() ? "" : ", ") + folder;
    Log::Error("text: " + missing + " not found in " + (where.empty() ? "no folder" : where) +
               (regularFace ? "; bold text uses the regular face" : "; no text is drawn") +
               " (install fonts-dejavu-core)");
    return false;
}

bool TextRenderer::ready() const { return regularFace != nullptr; }

const Font* TextRenderer::FaceFor(bool bold) const {
    if (bold && boldFace) return boldFace.get();
    return regularFace.get();
}

float TextRenderer::LineHeight(float pixelSize, bool bold) const {
    const Font* face = FaceFor(bold);
    return face ? face->Metrics(static_cast<float>(WholeSize(pixelSize))).lineHeight : 0;
}

float TextRenderer::Ascent(float pixelSize, bool bold) const {
    const Font* face = FaceFor(bold);
    return face ? face->Metrics(static_cast<float>(WholeSize(pixelSize))).ascent : 0;
}

// Leaves the glyph map alone: a caller that may have cached glyphs must clear it too, or placed
// glyphs would point at blanked texels.
void TextRenderer::ResetAtlas() {
    // One node per texel of width lets the packer work at full precision, without rounding widths
    // up.
    packer->nodes.resize(static_cast<size_t>(atlasSize));
    stbrp_init_target(&packer->context, atlasSize, atlasSize, packer->nodes.data(),
                      static_cast<int>(packer->nodes.size()));
    if (Picture* pixels = store.Edit(atlasId)) std::fill(pixels->rgba.begin(), pixels->rgba.end(), kBlankTexel);
    store.Touch(atlasId);
    full = false;
}

void TextRenderer::BeginFrame() {
    if (!full) return;
    Log::Info("text: the glyph atlas is full; it starts again empty");
    glyphs.clear();
    ResetAtlas();
}

bool TextRenderer::Place(Glyph& glyph, const std::vector<uint8_t>& coverage) {
    if (full) return false;
    stbrp_rect rect{};
    rect.w = glyph.width + 2 * kPadding;
    rect.h = glyph.height + 2 * kPadding;
    if (!stbrp_pack_rects(&packer->context, &rect, 1) || !rect.was_packed) {
        // One failure closes the atlas to every later glyph, even a smaller one that would still
        // fit, until the next reset.
        full = true;
        return false;
    }
    // The packed rectangle includes the padding: a 10 by 14 glyph reserves 12 by 16, and its
    // pixels start one texel in from the corner.
    glyph.x = rect.x + kPadding;
    glyph.y = rect.y + kPadding;
    Picture* pixels = store.Edit(atlasId);
    if (!pixels) return false;
    for (int row = 0; row < glyph.height; ++row)
        for (int col = 0; col < glyph.width; ++col)
            pixels->At(glyph.x + col, glyph.y + row) =
                PackRgba(255, 255, 255, coverage[static_cast<size_t>(row) * glyph.width + col]);
    store.Touch(atlasId);
    return true;
}

const TextRenderer::Glyph* TextRenderer::Find(uint32_t codepoint, int size, bool bold) {
    const Font* face = FaceFor(bold);
    if (!face) return nullptr;
    // With no bold face loaded, bold text resolves to the regular one; clearing the flag lets both
    // share one cache entry instead of taking atlas space twice.
    bold = face == boldFace.get();
    auto [it, added] = glyphs.try_emplace(Key(codepoint, size, bold));
    Glyph& glyph = it->second;
    if (added) {
        glyph.index = face->GlyphIndex(codepoint);
        glyph.advance = face->Advance(glyph.index, static_cast<float>(size));
    }
    // Index and advance are already set, so a glyph that finds no room still takes up its width,
    // and layout stays the same whether or not it can be drawn.
    if (!glyph.placed && !full) {
        const Font::Bitmap bitmap = face->Rasterize(glyph.index, static_cast<float>(size));
        glyph.width = bitmap.width;
        glyph.height = bitmap.height;
        glyph.offsetX = bitmap.offsetX;
        glyph.offsetY = bitmap.offsetY;
        // A blank glyph such as a space counts as placed without using the atlas, so it is not
        // rasterised again.
        glyph.placed = bitmap.width == 0 || Place(glyph, bitmap.coverage);
    }
    return &glyph;
}

template <class Emit> float TextRenderer::Layout(std::string_view line, int size, bool bold, Emit&& emit) {
    const Font* face = FaceFor(bold);
    if (!face) return 0;
    float pen = 0;
    int previous = -1;
    // NextCodepoint moves the position on, so the loop has no step of its own.
    for (size_t at = 0; at < line.size();) {
        const uint32_t codepoint = NextCodepoint(line, at);
        if (codepoint < 0x20) continue; // tabs, carriage returns: nothing to show
        const Glyph* glyph = Find(codepoint, size, bold);
        if (!glyph) continue;
        // Kerning goes in before the glyph is emitted: with advances of 10 and a kerning of -1,
        // two glyphs sit at 0 and 9 and the width is 19.
        if (previous >= 0) pen += face->Kerning(previous, glyph->index, static_cast<float>(size));
        emit(*glyph, pen);
        pen += glyph->advance;
        previous = glyph->index;
    }
    return pen;
}

Vector2 TextRenderer::MeasureText(std::string_view text, float pixelSize, bool bold) {
    if (!ready() || text.empty()) return {};
    const int size = WholeSize(pixelSize);
    float widest = 0;
    int lines = 0;
    // The bound includes the end of the text, so a trailing newline counts as an empty last line:
    // "a\n" measures two lines.
    for (size_t start = 0; start <= text.size(); ++lines) {
        const size_t end = std::min(text.find('\n', start), text.size());
        widest =
            std::max(widest, Layout(text.substr(start, end - start), size, bold, [](const Glyph&, float) {}));
        start = end + 1;
    }
    return {widest, static_cast<float>(lines) * LineHeight(pixelSize, bold)};
}

float TextRenderer::InterfacePixels(std::string_view text, float px, bool bold, Vector2 box) {
    if (interfaceScale <= 1) return px;
    const float large = std::round(px * interfaceScale);
    const Vector2 size = MeasureText(text, large, bold);
    float share = 1;
    if (size.x > box.x && size.x > 0) share = std::min(share, box.x / size.x);
    if (size.y > box.y && size.y > 0) share = std::min(share, box.y / size.y);
    // Text set at 16 with scale 1.5 is tried at 24; if it is 160 wide in a box of 120, the share
    // is 0.75 and the result 18. In a box of 80 it would be 12, so 16 is returned and the text may
    // overrun.
    return std::max(px, std::floor(large * share));
}

void TextRenderer::AddText(DrawList& list, std::string_view text, Vector2 position, float pixelSize,
                           Color color, TextAlign align, bool bold) {
    if (!ready() || color.a <= 0 || text.empty()) return;
    const int size = WholeSize(pixelSize);
    const float lineHeight = LineHeight(pixelSize, bold);
    const float ascent = Ascent(pixelSize, bold);
    const float texel = 1.0f / static_cast<float>(atlasSize);
    float baseline = std::round(position.y + ascent);
    for (size_t start = 0; start <= text.size(); baseline += lineHeight) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        float left = position.x;
        if (align != TextAlign::Left) {
            const float width = Layout(line, size, bold, [](const Glyph&, float) {});
            left -= align == TextAlign::Center ? width / 2 : width;
        }
        // The running baseline keeps its fraction and is rounded per line, so errors do not add
        // up: from 20 with a line height of 18.6, lines fall on 20, 39 and 57.
        const float y = std::round(baseline);
        Layout(line, size, bold, [&](const Glyph& glyph, float pen) {
            // Nothing is drawn here, but Layout still advances the pen, which leaves the gap.
            if (glyph.width == 0 || !glyph.placed) return;
            // Each glyph is snapped to a whole pixel by itself, so one atlas texel covers one
            // screen pixel; the pen stays fractional.
            const float x0 = std::round(left + pen) + static_cast<float>(glyph.offsetX);
            const float y0 = y + static_cast<float>(glyph.offsetY);
            const float x1 = x0 + static_cast<float>(glyph.width), y1 = y0 + static_cast<float>(glyph.height);
            const float u0 = static_cast<float>(glyph.x) * texel, v0 = static_cast<float>(glyph.y) * texel;
            const float u1 = static_cast<float>(glyph.x + glyph.width) * texel;
            const float v1 = static_cast<float>(glyph.y + glyph.height) * texel;
            const Vertex quad[4] = {{{x0, y0}, {u0, v0}, color},
                                    {{x1, y0}, {u1, v0}, color},
                                    {{x1, y1}, {u1, v1}, color},
                                    {{x0, y1}, {u0, v1}, color}};
            const uint32_t first = list.AddVertices(quad, 4);
            // Corners run top left, top right, bottom right, bottom left; both triangles share the
            // diagonal from the first to the third.
            list.AddTriangle(atlasId, first, first + 1, first + 2);
            list.AddTriangle(atlasId, first, first + 2, first + 3);
        });
    }
}

} // namespace engine
