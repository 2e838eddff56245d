#include "platform/sdl/ServerWindow.h"

// Apart from the rest of the backend: the X headers define names such as None and Status as macros.
#include <SDL.h>
#include <SDL_syswm.h>

#include <dlfcn.h>

namespace sdl {

bool ServerWindowSize(SDL_Window* window, engine::Vector2& size) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // SDL loads the X library itself at run time; the game asks the same copy, without linking it.
    using GetAttributes = Status (*)(Display*, Window, XWindowAttributes*);
    static const GetAttributes get = [] {
        void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
        return x11 ? reinterpret_cast<GetAttributes>(dlsym(x11, "XGetWindowAttributes")) : nullptr;
    }();
    XWindowAttributes attributes;
    if (!get || !get(info.info.x11.display, info.info.x11.window, &attributes)) return false;
    size = {static_cast<float>(attributes.width), static_cast<float>(attributes.height)};
    return true;
#else
    (void)window;
    (void)size;
    return false;
#endif
}

} // namespace sdl
