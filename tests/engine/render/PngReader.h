#pragma once

#include "engine/render/Picture.h"

#include <string>

namespace render_test {

// Reads a PNG file back into a picture with stb_image (nothing when it cannot), so tests check
// what was written, not what the writer meant to write.
bool ReadPng(const std::string& path, engine::Picture& out);

} // namespace render_test
