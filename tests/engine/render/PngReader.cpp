/*
 * Holds the stb_image implementation, which must be compiled in just one source file of a program,
 * and wraps it to load a PNG into a picture.
 */
#include "tests/engine/render/PngReader.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <cstring>

namespace render_test {

bool ReadPng(const std::string& path, engine::Picture& out) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels gives RGBA whatever the file stores, so the copy below is w * h * 4
    // bytes.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    // On failure the caller's picture is left as it was.
    if (!pixels) return false;
    out = engine::Picture(w, h);
    std::memcpy(out.rgba.data(), pixels, static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return true;
}

} // namespace render_test
