/*
 * Decodes UTF-8 and turns the glyphs of one TrueType face into measurements and coverage bitmaps
 * through stb_truetype. Load must succeed first: it keeps the file's bytes and the parsed face
 * that every later query reads. Text goes through NextCodepoint to GlyphIndex, and the resulting
 * glyph number is what Advance, Kerning and Rasterize take. Without a face, the queries return
 * zeros or an empty bitmap.
 */
#include "engine/render/Font.h"

#include "engine/store/AtomicFile.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

// The caller must keep `at` below text.size(), since the lead byte is read without a check.
uint32_t NextCodepoint(std::string_view text, size_t& at) {
    constexpr uint32_t kReplacement = 0xFFFD;
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    int length = 0;
    uint32_t value = 0, least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    // Checked before the loop, so a sequence cut off by the end of the text never reads past it.
    if (at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const uint8_t next = byte(at + i);
        // Only the lead byte is skipped, so the byte that broke the sequence is decoded on its
        // own: C3 41 gives U+FFFD, then 'A'.
        if ((next & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC starts at 2, becomes 0x82, then 0x20AC,
        // the euro sign.
        value = value << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return value;
}

Font::Font() = default;
Font::~Font() = default;

bool Font::Load(const std::string& path, std::string* error) {
    // The old face points into `data`, which the read below replaces, so it goes first. A failed
    // load therefore leaves the font unloaded, even if it held a face before.
    info.reset();
    std::string problem;
    if (!ReadWholeFile(path, data, &problem, kMaxFontBytes)) {
        if (error) *error = problem;
        return false;
    }
    // stb_truetype keeps pointers into the bytes, so they stay put in `data` from here on.
    const auto* start = reinterpret_cast<const unsigned char*>(data.data());
    const int offset = stbtt_GetFontOffsetForIndex(start, 0);
    auto face = std::make_unique<stbtt_fontinfo>();
    if (data.size() < 12 || offset < 0 || !stbtt_InitFont(face.get(), start, offset)) {
        if (error) *error = "not a TrueType font";
        data.clear();
        return false;
    }
    info = std::move(face);
    return true;
}

float Font::Scale(float pixelSize) const {
    return info ? stbtt_ScaleForMappingEmToPixels(info.get(), pixelSize) : 0;
}

Font::LineMetrics Font::Metrics(float pixelSize) const {
    if (!info) return {};
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(info.get(), &ascent, &descent, &gap);
    const float scale = Scale(pixelSize);
    // stb_truetype gives descent as a negative number, hence the sign changes. Ascent 800, descent
    // -200 and gap 90 at scale 0.02 give 16, 4 and a line height of 21.8.
    return {ascent * scale, -descent * scale, (ascent - descent + gap) * scale};
}

int Font::GlyphIndex(uint32_t codepoint) const {
    return info ? stbtt_FindGlyphIndex(info.get(), static_cast<int>(codepoint)) : 0;
}

float Font::Advance(int glyph, float pixelSize) const {
    if (!info) return 0;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info.get(), glyph, &advance, &bearing);
    return advance * Scale(pixelSize);
}

float Font::Kerning(int left, int right, float pixelSize) const {
    return info ? stbtt_GetGlyphKernAdvance(info.get(), left, right) * Scale(pixelSize) : 0;
}

Font::Bitmap Font::Rasterize(int glyph, float pixelSize) const {
    Bitmap bitmap;
    if (!info || stbtt_IsGlyphEmpty(info.get(), glyph)) return bitmap;
    const float scale = Scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the pen with y down, so a y0 of -12 puts the top row 12 pixels above
    // the baseline.
    stbtt_GetGlyphBitmapBox(info.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return bitmap;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.offsetX = x0;
    bitmap.offsetY = y0;
    bitmap.coverage.assign(static_cast<size_t>(bitmap.width) * bitmap.height, 0);
    // The stride equals the width, so rows are packed with no padding, as the size of `coverage`
    // assumes.
    stbtt_MakeGlyphBitmap(info.get(), bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width,
                          scale, scale, glyph);
    return bitmap;
}

} // namespace engine
