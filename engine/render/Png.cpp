/*
 * Encodes a picture as PNG bytes in memory and hands them to the atomic file writer. An empty
 * string is how the encoding step reports failure to the writing step.
 */
#include "engine/render/Png.h"

#include "engine/render/Picture.h"
#include "engine/store/AtomicFile.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

namespace {
// Receives the encoder's output piece by piece; context is the string being filled.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}
} // namespace

std::string EncodePng(const Picture& image) {
    std::string bytes;
    // The encoder reads width times height pixels from the buffer, so a size that disagrees is
    // refused before it runs.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        return bytes;
    // 0xAABBGGRR words are R, G, B, A bytes in memory on the little-endian machines we build for.
    stbi_write_png_to_func(Append, &bytes, image.width, image.height, 4, image.rgba.data(), image.width * 4);
    return bytes;
}

bool WritePng(const std::string& path, const Picture& image, std::string* error) {
    const std::string bytes = EncodePng(image);
    // A buffer of the wrong size also ends here, reported as an encoding failure because its
    // dimensions are positive.
    if (bytes.empty()) {
        if (error)
            *error = image.width <= 0 || image.height <= 0 ? "the picture is empty" : "PNG encoding failed";
        return false;
    }
    return WriteFileAtomic(path, bytes, error);
}

} // namespace engine
