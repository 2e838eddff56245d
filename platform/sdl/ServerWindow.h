#pragma once

#include "engine/core/Vector.h"

struct SDL_Window;

namespace sdl {

// The window's size in pixels as the display server has it, which is not always what SDL
// reports (see FullscreenWatch). False where the server cannot be asked: a display that is not
// X11, or an X library SDL has not loaded.
bool ServerWindowSize(SDL_Window* window, engine::Vector2& size);

} // namespace sdl
