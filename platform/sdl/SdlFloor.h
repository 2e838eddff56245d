#pragma once

#include <string>

namespace sdl {

// What presenting one finished frame costs SDL itself, for benches that set our drawing beside
// it: a picture of this size copied (memcpy) into a buffer, handed to a streaming texture
// (SDL_UpdateTexture), drawn over the window (SDL_RenderCopy) and presented
// (SDL_RenderPresent), by SDL's software renderer through the window's framebuffer. The median
// of `frames` presents, in microseconds, on the display SDL finds, or in its offscreen driver
// where there is none (`driver` names which); negative when SDL cannot open a window at all.
double SoftwareFloorMicros(int width, int height, int frames, std::string* driver = nullptr);

} // namespace sdl
