#pragma once

#include "engine/render/TextureId.h"

#include <string>

namespace engine {
class Runtime;
}

namespace topout {

// The picture of an area on its carousel card: the area's scenery (sky, sun, clouds and every
// layer behind the wall the quality tier draws, still water mirroring what lies behind it)
// seen from the foot of its wall, drawn once into
// a texture of width x height pixels. kWhiteTexture when nothing draws (a run without drawing)
// or the area has no scenery of its own.
engine::TextureId PaintAreaPicture(engine::Runtime& rt, const std::string& areaID, int width, int height);

} // namespace topout
