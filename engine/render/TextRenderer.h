#pragma once

#include "engine/core/Vector.h"
#include "engine/render/TextureId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class DrawList;
class Font;
class TextureStore;

enum class TextAlign { Left, Center, Right };

// Text the engine draws itself, so every backend shows the same letters: DejaVu Sans and Sans
// Bold rasterised on demand into one glyph atlas texture (coverage in alpha, white colour), and
// laid out as textured quads on whole pixels. Sizes are pixels per em and are rounded to whole
// pixels, for measuring as for drawing.
class TextRenderer {
public:
    explicit TextRenderer(TextureStore& textures, int atlasSize = 1024);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    static constexpr const char* kRegularFile = "DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
    // Where Linux distributions put DejaVu.
    static std::vector<std::string> SystemFontFolders();
    // Takes each face from the first folder that has it. Anything missing is one error line;
    // without the regular face no text is drawn, without the bold one bold text uses the regular.
    bool LoadFonts(const std::vector<std::string>& folders);
    bool ready() const;

    float LineHeight(float pixelSize, bool bold = false) const;
    float Ascent(float pixelSize, bool bold = false) const;
    // Width of the widest line (by advances) and height of all lines; "\n" breaks lines.
    Vector2 MeasureText(std::string_view text, float pixelSize, bool bold = false);

    // `position` is the top of the first line: its left end, middle or right end by `align`
    // (every line is aligned on its own).
    void AddText(DrawList& list, std::string_view text, Vector2 position, float pixelSize, Color color,
                 TextAlign align = TextAlign::Left, bool bold = false);

    // Interface text (labels, captions, messages) is drawn this much larger than its set size,
    // for players who read better with bigger type.
    float interfaceScale = 1;
    // The pixel size of interface text set at `px`: times interfaceScale, but only as large as
    // lets `text` fit inside `box` (screen pixels), and never smaller than `px`.
    float InterfacePixels(std::string_view text, float px, bool bold, Vector2 box);

    TextureId atlas() const { return atlasId; }
    // Call once a frame before drawing: an atlas that filled up starts again empty, so a frame
    // never shows a glyph whose place was taken. Glyphs that did not fit are left out for a frame.
    void BeginFrame();
    size_t cachedGlyphs() const { return glyphs.size(); }

private:
    struct Glyph {
        int index = 0;     // in the face
        float advance = 0; // pixels
        int offsetX = 0, offsetY = 0;
        int x = 0, y = 0, width = 0, height = 0; // in the atlas; width 0 for blank glyphs
        bool placed = false;                     // has pixels in the atlas (or needs none)
    };
    const Font* FaceFor(bool bold) const;
    const Glyph* Find(uint32_t codepoint, int size, bool bold);
    bool Place(Glyph& glyph, const std::vector<uint8_t>& coverage);
    void ResetAtlas();
    // Calls `emit(glyph, penX)` for each glyph of one line, returns the line's width.
    template <class Emit> float Layout(std::string_view line, int size, bool bold, Emit&& emit);

    struct Packer;
    TextureStore& store;
    int atlasSize;
    TextureId atlasId;
    std::unique_ptr<Font> regularFace, boldFace;
    std::unique_ptr<Packer> packer;
    std::unordered_map<uint64_t, Glyph> glyphs;
    bool full = false;
};

} // namespace engine
