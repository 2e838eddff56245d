#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct stbtt_fontinfo;

namespace engine {

// The next code point of UTF-8 text from byte `at`, which moves past it. A malformed or cut-off
// sequence gives U+FFFD and skips one byte, so bad text shows a mark instead of vanishing.
uint32_t NextCodepoint(std::string_view text, size_t& at);

// One TrueType face in memory. Sizes are pixels per em, the way type sizes are usually given.
class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Reads a .ttf file; false (with the reason) when it is missing or not a font.
    bool Load(const std::string& path, std::string* error = nullptr);
    bool loaded() const { return info != nullptr; }

    struct LineMetrics {
        float ascent = 0;  // above the baseline, positive
        float descent = 0; // below the baseline, positive
        float lineHeight = 0;
    };
    LineMetrics Metrics(float pixelSize) const;

    // 0 is the face's "missing" glyph.
    int GlyphIndex(uint32_t codepoint) const;
    float Advance(int glyph, float pixelSize) const;
    float Kerning(int left, int right, float pixelSize) const;

    // The glyph's coverage, one byte a pixel, and where its top-left pixel sits from the pen on
    // the baseline. An empty bitmap for blank glyphs such as the space.
    struct Bitmap {
        int width = 0, height = 0;
        int offsetX = 0, offsetY = 0;
        std::vector<uint8_t> coverage;
    };
    Bitmap Rasterize(int glyph, float pixelSize) const;

private:
    float Scale(float pixelSize) const;

    std::string data;
    std::unique_ptr<stbtt_fontinfo> info;
};

} // namespace engine
