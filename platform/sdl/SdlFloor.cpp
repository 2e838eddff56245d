/*
 * Times how long SDL's software renderer takes to put one finished picture in a hidden window. The
 * video subsystem starts first, on a real display or else offscreen, then window, renderer and
 * texture are made in turn. Each pass of the loop copies, uploads, draws and presents the same
 * picture, and the middle time is returned.
 */
#include "platform/sdl/SdlFloor.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace sdl {

namespace {

// The display when there is one; asking SDL to look for one where there is none only fills the
// output with its complaints.
bool StartVideo() {
    const bool display = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    if (display && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    // Reached with no display variable set, or when the first start failed; the hint has to be in
    // place before SDL picks its driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

} // namespace

double SoftwareFloorMicros(int width, int height, int frames, std::string* driver) {
    // Presented as the game's window presents SDL's software renderer: through the window's own
    // framebuffer, not OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!StartVideo()) return -1;
    if (driver) *driver = SDL_GetCurrentVideoDriver();
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                          SDL_WINDOW_HIDDEN);
    // Each step runs only if the one before it succeeded, so testing the texture alone covers all
    // three.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                                        SDL_TEXTUREACCESS_STREAMING, width, height)
                                    : nullptr;
    double median = -1;
    if (texture) {
        const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
        std::vector<uint32_t> picture(pixels), frame(pixels);
        // The top byte is forced to 0xFF, so each pixel is opaque: i = 1 gives 0xFF9E3779.
        for (size_t i = 0; i < pixels; ++i) picture[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
        std::vector<double> samples;
        for (int i = 0; i < frames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            std::memcpy(frame.data(), picture.data(), pixels * 4);
            SDL_UpdateTexture(texture, nullptr, frame.data(), width * 4);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(samples.begin(), samples.end());
        // With 4 samples this takes index 2, the third smallest; with none the result stays -1.
        if (!samples.empty()) median = samples[samples.size() / 2];
    }
    // The texture goes before its renderer, which would free it too.
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return median;
}

} // namespace sdl
