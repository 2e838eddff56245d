/*
 * Keeps three things in step: the current choice of each scheme, the 4 x 4 grids of colours and
 * indices, and the texture made from them. Start makes the texture and loads the stored choices.
 * After that an edit goes through UpdateColor, which writes both grids and calls UpdatePlayer,
 * where BuildTexture redraws the picture and the material receives it. A scheme's position is also
 * its settings key, so reordering the schemes changes what the stored numbers mean.
 */
#include "game/visuals/scheme/ColorTexGenerator.h"

#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/visuals/scheme/CharacterData.h"
#include "game/visuals/scheme/Material.h"

#include <cmath>
#include <string>

namespace topout {

namespace {
// Read with this default, the first scheme's key was never written: the first run.
constexpr int kFirstRunMarker = 99;

// Rounds to the nearest of `levels` steps, then spreads the step back over 0 to 255 with rounding.
// With 32 levels, 0.5 gives 15.5, rounded to step 16, and (16 * 255 + 15) / 31 = 132.
uint8_t Channel(float v, int levels) {
    const float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
    const int step = static_cast<int>(std::lround(clamped * static_cast<float>(levels - 1)));
    return static_cast<uint8_t>((step * 255 + (levels - 1) / 2) / (levels - 1));
}

engine::SettingsStore* Settings() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    return rt ? &rt->settings() : nullptr;
}
} // namespace

engine::Color ColorTexGenerator::ToRgb565(engine::Color c) {
    return {Channel(c.r, 32) / 255.0f, Channel(c.g, 64) / 255.0f, Channel(c.b, 32) / 255.0f, 1};
}

// The texture has to exist before Restart, whose last painting writes into it. Without a renderer
// the choices still load, but no palette reaches the material.
void ColorTexGenerator::Start() {
    if (engine::Renderer* graphics = gameObject().runtime().renderer()) {
        texture = graphics->textures().Create(engine::Picture(kSize, kSize, engine::PackRgba(0, 0, 0, 255)));
        textureOwner = graphics;
    }
    Restart();
}

// UpdatePlayer is called again here so that the material gets its palette even when there are no
// schemes to paint.
void ColorTexGenerator::Restart() {
    DefaultColorArray();
    UpdatePlayer();
    if (characterData) characterData->colorIndices = colorIndices;
}

ColorScheme* ColorTexGenerator::Scheme(int scheme) {
    if (scheme < 0 || static_cast<size_t>(scheme) >= colorSchemes.size()) return nullptr;
    return &colorSchemes[static_cast<size_t>(scheme)];
}

// UpdateColor paints without moving the scheme's own index, so the index is set here. Otherwise
// ColorForward would step from the old choice.
void ColorTexGenerator::Choose(int scheme, int index) {
    UpdateColor(scheme, index);
    if (ColorScheme* s = Scheme(scheme)) s->SetIndex(index);
}

void ColorTexGenerator::DefaultColorArray() {
    engine::SettingsStore* settings = Settings();
    for (size_t s = 0; s < colorSchemes.size(); ++s) {
        const int stored = settings ? settings->GetInt(std::to_string(s), 0) : 0;
        Choose(static_cast<int>(s), stored);
    }
    // The loop above only reads, so on a first run key 0 is still absent here and the marker comes
    // back. The first-run choices then replace the zeros just applied: scheme 0 gets 7, schemes 4
    // and 5 get 6.
    if (!settings || settings->GetInt("0", kFirstRunMarker) != kFirstRunMarker) return;
    int scheme = 0;
    for (int choice : kFirstRunChoices) {
        Choose(scheme, choice);
        settings->SetInt(std::to_string(scheme), choice);
        ++scheme;
    }
}

void ColorTexGenerator::UpdateColor(int scheme, int index) {
    const ColorScheme* s = Scheme(scheme);
    if (!s) return;
    const int x = static_cast<int>(s->pixelCoordinate.x), y = static_cast<int>(s->pixelCoordinate.y);
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) {
        engine::Log::Warning("ColorTexGenerator: scheme " + std::to_string(scheme) +
                             " paints outside the palette");
        return;
    }
    // The grids take the colour and its index at the same pixel. An index outside the scheme's
    // list is kept as it is and paints black.
    colors[static_cast<size_t>(x)][static_cast<size_t>(y)] = s->GetColor(index);
    colorIndices[static_cast<size_t>(x)][static_cast<size_t>(y)] = index;
    UpdatePlayer();
}

// UpdateIndex moves the choice first and returns it already wrapped, so the painted colour and the
// scheme's index agree.
void ColorTexGenerator::ColorForward(int scheme) {
    if (ColorScheme* s = Scheme(scheme)) UpdateColor(scheme, s->UpdateIndex(1));
}

void ColorTexGenerator::ColorBack(int scheme) {
    if (ColorScheme* s = Scheme(scheme)) UpdateColor(scheme, s->UpdateIndex(-1));
}

void ColorTexGenerator::RandomColorArray() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    // Ascending order matters: schemes 0 and 1 have their new choices before 4, and 2 and 3, copy
    // them. If scheme 1 draws 5, schemes 2 and 3 also get 5.
    for (size_t i = 0; i < colorSchemes.size(); ++i) {
        const int s = static_cast<int>(i);
        int choice = 0;
        // Hair, brows and beard match; so do the shirt and its sleeves.
        if ((s == 2 || s == 3) && Scheme(1))
            choice = Scheme(1)->GetIndex();
        else if (s == 4 && Scheme(0))
            choice = Scheme(0)->GetIndex();
        else if (rt)
            choice = rt->random.Range(0, colorSchemes[i].ColorCount());
        Choose(s, choice);
    }
}

void ColorTexGenerator::ConfirmColors() {
    // The shared character data takes the new indices even when there is no runtime, and so no
    // settings, to store them in.
    if (characterData) characterData->colorIndices = colorIndices;
    engine::SettingsStore* settings = Settings();
    if (!settings) return;
    for (size_t s = 0; s < colorSchemes.size(); ++s)
        settings->SetInt(std::to_string(s), colorSchemes[s].currentIndex);
    settings->Flush();
}

void ColorTexGenerator::UpdatePlayer() {
    const engine::TextureId palette = BuildTexture();
    if (material && textureOwner) material->SetTexture(kTextureProperty, palette);
}

engine::TextureId ColorTexGenerator::BuildTexture() {
    engine::Renderer* graphics = gameObject().runtime().renderer();
    // A texture id has meaning only in the store that made it, so under another renderer the
    // picture is left alone.
    if (!graphics || graphics != textureOwner) return texture;
    engine::Picture* picture = graphics->textures().Edit(texture);
    if (!picture || picture->width != kSize || picture->height != kSize) return texture;
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y) {
            const engine::Color c = ToRgb565(colors[static_cast<size_t>(x)][static_cast<size_t>(y)]);
            // The channels are already whole 255ths, so rounding recovers the exact byte: 132 /
            // 255 becomes 132 again.
            picture->At(x, y) = engine::PackRgba(static_cast<uint8_t>(std::lround(c.r * 255)),
                                                 static_cast<uint8_t>(std::lround(c.g * 255)),
                                                 static_cast<uint8_t>(std::lround(c.b * 255)), 255);
        }
    graphics->textures().Touch(texture);
    return texture;
}

} // namespace topout
