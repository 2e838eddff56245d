#pragma once

#include <string>

namespace engine {

struct Picture;

// Writes the picture as an RGBA PNG file, atomically (a temporary file renamed over the path),
// creating missing folders. False, with the reason in `error`, when it cannot.
bool WritePng(const std::string& path, const Picture& image, std::string* error = nullptr);

// The PNG file's bytes.
std::string EncodePng(const Picture& image);

} // namespace engine
