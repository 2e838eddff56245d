#include "platform/sdl/SdlPlatform.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceCaps.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Png.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "platform/sdl/SdlConvert.h"
#include "platform/sdl/ServerWindow.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace sdl {

namespace {

// Returned by the first NextFrameDelta, which has no earlier frame to measure from.
constexpr double kFirstFrame = 1.0 / 60;
// Without vsync (the software renderer, the dummy driver) the loop holds 60 frames a second itself.
// With it, a floor still guards against drivers that claim vsync and ignore it; low enough never
// to hold back a real high-refresh screen.
constexpr double kFrameWithoutVsync = 1.0 / 60;
// 4 ms, just under the 4.17 ms frame of a 240 Hz screen, so such a screen is not slowed.
constexpr double kShortestVsyncFrame = 1.0 / 250;
// Given to both motors; SDL's scale ends at 0xFFFF, so this is 40960 / 65535, about 62 percent.
constexpr Uint16 kRumbleStrength = 0xA000;
constexpr Uint32 kRumbleMilliseconds = 200;
// One frame is a left and a right float, 8 bytes. SDL counts its queue in bytes and the mixer in
// frames, so this converts both ways.
constexpr size_t kBytesPerFrame = 2 * sizeof(float);

// Call this straight after the failing SDL call: SDL keeps one message per thread, and a later
// call may replace it.
std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// ALSA writes its own complaints straight to stderr (eight lines on a machine without a sound
// card) and SDL has no switch for them. SDL loads the library at run time; loading it first and
// giving it a silent error handler keeps the terminal for our one line.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Has to run before SDL starts its audio. A second load of the same library shares the first one's
// state, so the handler set here also holds for SDL's use of it.
void QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    // Without the library there is nothing to silence, and SDL reports the lack of sound on its
    // own.
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaMessage);
    // Kept loaded: the handler must stay in place for as long as SDL uses the library.
}

// Whether the machine may have a graphics device for OpenGL to use. On Linux Mesa needs a DRM
// render node for one, and LIBGL_ALWAYS_SOFTWARE asks it to draw on the processor anyway; other
// systems are taken to have one.
bool GraphicsDeviceLikely() {
#ifdef __linux__
    if (const char* soft = SDL_getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::string_view(soft) != "0")
        return false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    return true;
#endif
}

// SDL presents its software renderer's picture through OpenGL where it can (its framebuffer
// acceleration), which on a machine without a graphics device starts Mesa and LLVM: some 80 MB
// and a tenth of a second for nothing. The window's own framebuffer does it without. Only when
// SDL_FRAMEBUFFER_ACCELERATION is not set.
void PresentWithoutOpenGl() {
    if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// The GL_RENDERER string behind an OpenGL renderer (its context is current once it is made);
// empty for any other renderer.
const char* GlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).rfind("opengl", 0) != 0)
        return "";
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

} // namespace

struct SdlPlatform::State {
    explicit State(engine::Input& input) : in(input) {}
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    bool OpenWindow(const WindowOptions& options, std::string& error);
    void OpenAudio();
    void OpenController(int deviceIndex);
    void OpenAnyController();
    void CloseController();
    bool Rumble();

    void Note(std::string line, engine::LogLevel level = engine::LogLevel::Info) {
        startupNotes.push_back({level, std::move(line)});
    }
    void UpdateSizes(engine::Input& input);
    void HandleEvent(const SDL_Event& event, engine::Input& input);
    void ToggleFullscreen();
    void CoverScreenByHand();

    SDL_Texture* TextureFor(engine::TextureId id, const engine::TextureStore& store);
    void Draw(const engine::DrawList& list, const engine::TextureStore& store);
    void DrawGeometry(const engine::DrawList& list, const engine::TextureStore& store);
    void DrawInSoftware(const engine::DrawList& list, const engine::TextureStore& store);
    void SetClip(const engine::DrawCommand& command);
    void WriteScreenshots();
    bool ReadFrame(engine::Picture& picture);
    bool Save(const std::string& path, const engine::Picture* picture, const char* label,
              std::string* why = nullptr);

    // The renderer's copy of one engine texture. The version tells whether the pixels are out of
    // date, the size whether the texture can be refilled or has to be made anew.
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0; // 0: never uploaded
        int width = 0, height = 0;
    };

    // Must outlive this object: the destructor still writes to it.
    engine::Input& in;
    bool sdlStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Both are set together by UpdateSizes. On a HiDPI screen they differ, for example 540x960
    // points and 1080x1920 pixels; mouse events use the first, drawing and Input the second.
    engine::Vector2 windowPoints, drawablePixels;

    std::string rendererName;
    engine::DeviceCaps caps;
    // Indexed by TextureId and grown on demand by TextureFor.
    std::vector<CachedTexture> textures;
    // Scratch arrays refilled by DrawGeometry; keeping them here reuses their memory from frame to
    // frame.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Set at the first failed draw, so that a lasting fault gives one warning and not one per
    // command and frame.
    bool drawFailed = false;
    // Whether the renderer holds a clip rectangle now. SetClip relies on it to skip needless
    // calls, so it must change together with the renderer.
    bool clipping = false;
    // Without a graphics card the engine's own rasteriser draws the frame: SDL's software
    // triangles neither feather edges nor filter textures the way every other backend does.
    bool accelerated = true;
    engine::SoftwareRasterizer rasterizer;
    engine::Picture frame;
    SDL_Texture* frameTexture = nullptr;

    // 0 means no device, which switches AudioFramesWanted and PlayAudio to their silent paths.
    SDL_AudioDeviceID audioDevice = 0;
    AudioQueue audioQueue;
    double silentOwed = 0; // frames not yet mixed when there is no device

    SDL_GameController* controller = nullptr;
    // The instance id of the open pad, which its button, axis and removal events carry. It is not
    // the device index used to open it.
    SDL_JoystickID controllerId = -1;

    FingerIds fingers;
    bool closeRequested = false;
    FullscreenWatch fullscreenWatch;
    // Fullscreen without a window manager: the window itself moved over the whole screen, and
    // where it stood before.
    bool coversScreen = false;
    SDL_Rect windowedRect{};
    struct Shot {
        std::string path;
        std::string label;
    };
    std::vector<Shot> screenshots;
    // The frame drawn last, for a screenshot at exit; the runtime's renderer keeps both alive.
    const engine::DrawList* lastList = nullptr;
    const engine::TextureStore* lastTextures = nullptr;
    bool drawnNotShown = false; // drawn into the back buffer; shown at the next frame's start
    FramePacer pacer{kFrameWithoutVsync};
    // Negative until NextFrameDelta has run once.
    double lastFrameStart = -1;
    long frameCount = 0; // presented
    // Start-up lines wait for the first frame, so the shell's own first line stays first.
    std::vector<std::pair<engine::LogLevel, std::string>> startupNotes;
};

// The rumble callback goes first, since it holds a pointer to this object. Textures are destroyed
// before the renderer that made them, the renderer before its window, and SDL_Quit comes last
// because each earlier call still needs SDL.
SdlPlatform::State::~State() {
    in.rumble = nullptr;
    if (audioDevice) SDL_CloseAudioDevice(audioDevice);
    for (CachedTexture& cached : textures)
        if (cached.texture) SDL_DestroyTexture(cached.texture);
    if (frameTexture) SDL_DestroyTexture(frameTexture);
    CloseController();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (sdlStarted) SDL_Quit();
}

bool SdlPlatform::State::OpenWindow(const WindowOptions& options, std::string& error) {
    SDL_SetMainReady();
    SDL_SetHint(SDL_HINT_APP_NAME, options.title);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    // Sharp pixels on a Windows HiDPI screen too (other systems go by SDL_WINDOW_ALLOW_HIGHDPI).
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SdlError("SDL_Init");
        SDL_Quit();
        return false;
    }
    sdlStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (RefusesInvisibleDriver(driver, SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        error = std::string("no display; SDL offers only its ") + driver + " video driver";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Note(SdlError("no gamepads (SDL_INIT_GAMECONTROLLER)"));

    engine::Vector2 size = options.size;
    // An invisible driver's "screen" is made up; the requested size is what the run wants.
    if (SDL_Rect usable; !IsInvisibleDriver(driver) && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = FitWindow(size, {static_cast<float>(usable.w), static_cast<float>(usable.h)});
    window = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)),
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = SdlError("SDL_CreateWindow");
        return false;
    }
    // Without a graphics device Mesa draws OpenGL on the processor, which costs more than SDL's
    // software renderer (and over a hundred milliseconds to start): go straight to the latter.
    // SDL_RENDER_DRIVER, when set, has the last word.
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !GraphicsDeviceLikely()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        PresentWithoutOpenGl();
    }
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && IsSoftwareGl(GlRendererOf(renderer))) {
        Note(std::string("OpenGL is drawn by ") + GlRendererOf(renderer) + "; SDL's software renderer is cheaper");
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        PresentWithoutOpenGl();
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = SdlError("SDL_CreateRenderer");
        return false;
    }
    // The window shows the sky's colour at once, before the first scene is built.
    SDL_SetRenderDrawColor(renderer, 0x9C, 0xC9, 0xF5, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Only a text field takes typed text (SetTextInput); left on, some desktops pop up an input
    // method window.
    SDL_StopTextInput();

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    // An invisible window has no screen to wait for, whatever the renderer claims.
    if ((info.flags & SDL_RENDERER_PRESENTVSYNC) && !IsInvisibleDriver(driver))
        pacer = FramePacer(kShortestVsyncFrame);
    caps = CapsFromMachine(accelerated, SDL_GetCPUCount());
    rendererName = info.name ? info.name : "unknown";
    UpdateSizes(in);
    Note("window " + std::to_string(static_cast<int>(windowPoints.x)) + "x" +
         std::to_string(static_cast<int>(windowPoints.y)) + " points, " +
         std::to_string(static_cast<int>(drawablePixels.x)) + "x" +
         std::to_string(static_cast<int>(drawablePixels.y)) + " pixels, renderer " + rendererName +
         (accelerated ? "" : " (software)") + ", video " +
         SDL_GetCurrentVideoDriver());
    return true;
}

// Returns nothing because sound is optional: on failure audioDevice stays 0 and the game runs on
// silently. SDL's reason is noted at info level and the plain consequence as a warning.
void SdlPlatform::State::OpenAudio() {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Note(SdlError("no sound (SDL_INIT_AUDIO)"));
        Note("no sound device: playing silently", engine::LogLevel::Warning);
        return;
    }
    // The callback stays null, which puts the device in queue mode: it plays what PlayAudio hands
    // to SDL_QueueAudio.
    SDL_AudioSpec want{};
    want.freq = engine::Mixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware takes, so the queue always holds
    // the mixer's own format.
    audioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audioDevice) {
        Note(SdlError("no sound (SDL_OpenAudioDevice)"));
        Note("no sound device: playing silently", engine::LogLevel::Warning);
        return;
    }
    audioQueue.sampleRate = engine::Mixer::kSampleRate;
    // SDL opens a device paused; this starts it. While the queue is empty it plays silence.
    SDL_PauseAudioDevice(audioDevice, 0);
}

// Holds one pad at a time: while one is open, further pads are ignored. It takes a device index,
// which can shift as pads come and go, and stores the lasting instance id to match later events.
void SdlPlatform::State::OpenController(int deviceIndex) {
    if (controller || !SDL_IsGameController(deviceIndex)) return;
    controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    controllerId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    const char* name = SDL_GameControllerName(controller);
    engine::Log::Info(std::string("gamepad ") + (name ? name : "unnamed") +
                      (SDL_GameControllerHasRumble(controller) ? " (rumble)" : " (no rumble)"));
}

// Goes on to the next device when one is not a game controller or fails to open, and stops at the
// first that does.
void SdlPlatform::State::OpenAnyController() {
    for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i)
        OpenController(i);
}

void SdlPlatform::State::CloseController() {
    if (controller) SDL_GameControllerClose(controller);
    controller = nullptr;
    controllerId = -1;
}

// Reached through input.rumble, which Create installs. False means nothing shook: no pad, a pad
// without motors, or a refusal by SDL.
bool SdlPlatform::State::Rumble() {
    if (!controller || !SDL_GameControllerHasRumble(controller)) return false;
    return SDL_GameControllerRumble(controller, kRumbleStrength, kRumbleStrength, kRumbleMilliseconds) == 0;
}

void SdlPlatform::State::UpdateSizes(engine::Input& input) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (fullscreenWatch.watching()) {
        engine::Vector2 server;
        if (!ServerWindowSize(window, server)) {
            fullscreenWatch.Stop();
        } else if (fullscreenWatch.Unanswered(server, {static_cast<float>(w), static_cast<float>(h)})) {
            CoverScreenByHand();
            SDL_GetWindowSize(window, &w, &h);
        }
    }
    windowPoints = {static_cast<float>(w), static_cast<float>(h)};
    int pw = 0, ph = 0;
    if (SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0) {
        pw = w;
        ph = h;
    }
    drawablePixels = {static_cast<float>(pw), static_cast<float>(ph)};
    input.screenSize = drawablePixels;
}

void SdlPlatform::State::ToggleFullscreen() {
    fullscreenWatch.Stop();
    if (coversScreen) {
        coversScreen = false;
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowedRect.w, windowedRect.h);
        SDL_SetWindowPosition(window, windowedRect.x, windowedRect.y);
        return;
    }
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    engine::Vector2 server;
    const bool serverKnown = !full && ServerWindowSize(window, server);
    if (!full) {
        SDL_GetWindowPosition(window, &windowedRect.x, &windowedRect.y);
        SDL_GetWindowSize(window, &windowedRect.w, &windowedRect.h);
    }
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine::Log::Warning(SdlError("fullscreen"));
        return;
    }
    if (serverKnown) fullscreenWatch.Asked(server);
}

// Nobody resized the window for the fullscreen request (a bare X server has no window manager):
// SDL goes back to the window's real size, and the window moves over the screen itself.
void SdlPlatform::State::CoverScreenByHand() {
    engine::Log::Info("fullscreen: the window was not resized (no window manager?); it covers the screen itself");
    SDL_SetWindowFullscreen(window, 0);
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &screen) != 0) {
        engine::Log::Warning(SdlError("fullscreen"));
        return;
    }
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, screen.x, screen.y);
    SDL_SetWindowSize(window, screen.w, screen.h);
    coversScreen = true;
}

// Translates one SDL event into calls on Input. Keys, buttons, axes and fingers the engine has no
// match for are dropped here.
void SdlPlatform::State::HandleEvent(const SDL_Event& event, engine::Input& input) {
    switch (event.type) {
    case SDL_QUIT:
        closeRequested = true;
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        // A held key sends repeated key-down events; dropping them leaves one press and one
        // release.
        if (down && event.key.repeat) return;
        engine::Key key;
        if (!KeyFromSdl(event.key.keysym.sym, key)) return;
        input.SetKey(key, down);
        return;
    }
    case SDL_TEXTINPUT:
        input.TypeText(event.text.text);
        return;
    case SDL_MOUSEMOTION:
        // A touch screen also sends mouse events for its first finger; the fingers already count.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        // SDL gives the mouse in window points while Input works in drawable pixels, so both sizes
        // go into the conversion.
        input.MouseMove(PointToInput(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                                     windowPoints, drawablePixels));
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Only the left button counts, and the mouse events SDL makes up from a touch are dropped
        // as for motion.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
        input.MouseButton(event.type == SDL_MOUSEBUTTONDOWN,
                          PointToInput(static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                                       windowPoints, drawablePixels));
        return;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
        // A flipped wheel reports its steps with the sign turned round, so a flipped -1 is passed
        // on as 1.
        input.MouseWheel(static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                                          : event.wheel.y));
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // A trackpad's fingers are not on the screen; it already moves the mouse.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
            SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
            return;
        // SDL gives finger positions as fractions of the window from 0 to 1, so the pixel size
        // alone is enough.
        const engine::Vector2 at = FingerToInput(event.tfinger.x, event.tfinger.y, drawablePixels);
        if (event.type == SDL_FINGERDOWN) {
            // SDL's finger ids are arbitrary 64-bit values; the table gives each finger an id for
            // Input instead. A negative id means the finger was not taken, and its later motion
            // and release then find no id and are ignored as well.
            if (const int id = fingers.Down(event.tfinger.fingerId, input.mouseAsTouch); id >= 0)
                input.TouchDown(id, at);
        } else if (event.type == SDL_FINGERMOTION) {
            if (const int id = fingers.Find(event.tfinger.fingerId); id >= 0) input.TouchMove(id, at);
        } else if (const int id = fingers.Up(event.tfinger.fingerId); id >= 0) {
            input.TouchUp(id, at);
        }
        return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        // Events from a pad other than the open one are ignored, so two pads cannot mix their
        // input.
        if (!controller || event.cbutton.which != controllerId) return;
        // Buttons are matched by SDL's name for them and not by number, so the two enums may be
        // ordered differently. A null or unknown name is skipped.
        const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
        engine::PadButton button;
        if (name && engine::PadButtonFromName(name, button))
            input.SetPadButton(button, event.type == SDL_CONTROLLERBUTTONDOWN);
        return;
    }
    case SDL_CONTROLLERAXISMOTION: {
        if (!controller || event.caxis.which != controllerId) return;
        const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis));
        engine::PadAxis axis;
        // Scales SDL's signed 16-bit value: 32767 becomes 1, 16384 about 0.5, and -32768 lands a
        // hair below -1.
        if (name && engine::PadAxisFromName(name, axis)) input.SetPadAxis(axis, static_cast<float>(event.caxis.value) / 32767.f);
        return;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // In this event the field holds a device index; in the removal event below it is an
        // instance id.
        OpenController(event.cdevice.which);
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (controller && event.cdevice.which == controllerId) {
            // An unplugged pad lets go of whatever it held.
            for (int b = 0; b < static_cast<int>(engine::PadButton::Count); ++b)
                input.SetPadButton(static_cast<engine::PadButton>(b), false);
            for (int a = 0; a < static_cast<int>(engine::PadAxis::Count); ++a)
                input.SetPadAxis(static_cast<engine::PadAxis>(a), 0);
            // The close must come first, because OpenController does nothing while a pad is open.
            // Another pad still plugged in then takes over.
            CloseController();
            OpenAnyController();
        }
        return;
    case SDL_WINDOWEVENT:
        // Done at once, so that mouse and finger events later in the same poll are converted with
        // the new size.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSizes(input);
        return;
    default:
        return;
    }
}

// Returns the renderer's texture for an id, uploading the picture only when the store's version
// differs from the cached one. The result can be nullptr, and the caller then draws with vertex
// colours alone.
SDL_Texture* SdlPlatform::State::TextureFor(engine::TextureId id, const engine::TextureStore& store) {
    if (id >= textures.size()) textures.resize(id + 1);
    CachedTexture& cached = textures[id];
    const uint64_t version = store.Version(id);
    if (cached.version == version) return cached.texture;
    // Recorded before the upload is tried, so a missing picture or a failed creation is not tried
    // again until the version changes.
    cached.version = version;
    const engine::Picture* image = store.Get(id);
    if (!image || image->width <= 0 || image->height <= 0) return cached.texture;
    // An SDL texture cannot be resized, so a picture of another size needs a new one; the same
    // size is refilled in place.
    if (cached.texture && (cached.width != image->width || cached.height != image->height)) {
        SDL_DestroyTexture(cached.texture);
        cached.texture = nullptr;
    }
    if (!cached.texture) {
        cached.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                           image->width, image->height);
        if (!cached.texture) {
            // Logged once per version: the draw goes on untextured rather than failing every frame.
            engine::Log::Warning(SdlError(("texture " + std::to_string(id)).c_str()));
            return nullptr;
        }
        cached.width = image->width;
        cached.height = image->height;
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
    }
    // The pitch is in bytes: four per pixel, so a 256 pixel wide picture has rows of 1024.
    SDL_UpdateTexture(cached.texture, nullptr, image->rgba.data(), image->width * 4);
    return cached.texture;
}

void SdlPlatform::State::Draw(const engine::DrawList& list, const engine::TextureStore& store) {
    if (accelerated)
        DrawGeometry(list, store);
    else
        DrawInSoftware(list, store);
}

// Rasterises the list into the kept frame picture, uploads that to one texture and copies it over
// the whole target. The picture outlives the present, which lets ReadFrame use it at any later
// time.
void SdlPlatform::State::DrawInSoftware(const engine::DrawList& list, const engine::TextureStore& store) {
    const int w = static_cast<int>(drawablePixels.x), h = static_cast<int>(drawablePixels.y);
    if (w <= 0 || h <= 0) return;
    // Rebuilt only when the window's pixel size changes. If the texture cannot be made, the new
    // frame size still stands, so the warning comes once per size and later frames stop at the
    // check below.
    if (frame.width != w || frame.height != h) {
        frame = engine::Picture(w, h);
        if (frameTexture) SDL_DestroyTexture(frameTexture);
        frameTexture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!frameTexture) {
            engine::Log::Warning(SdlError("frame texture"));
            return;
        }
        // The picture is already fully composed, so it replaces the target's pixels and its alpha
        // plays no part.
        SDL_SetTextureBlendMode(frameTexture, SDL_BLENDMODE_NONE);
    }
    if (!frameTexture) return;
    rasterizer.Render(list, store, frame);
    SDL_UpdateTexture(frameTexture, nullptr, frame.rgba.data(), w * 4);
    SDL_RenderCopy(renderer, frameTexture, nullptr, nullptr);
}

// Converts the vertices and indices once for the whole list, then issues one SDL call per command.
// A list without commands still clears the screen.
void SdlPlatform::State::DrawGeometry(const engine::DrawList& list, const engine::TextureStore& store) {
    const engine::Color& clear = list.clearColor;
    const auto byte = [](float c) {
        // Clamps before scaling so the cast cannot wrap: 0.5 gives 127.5, rounded to 128, and 1.2
        // gives 255.
        return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255));
    };
    SDL_SetRenderDrawColor(renderer, byte(clear.r), byte(clear.g), byte(clear.b), 255);
    SDL_RenderClear(renderer);
    if (list.commands.empty()) return;

    ToSdlVertices(list.vertices, vertices);
    indices.assign(list.indices.begin(), list.indices.end());
    const int vertexCount = static_cast<int>(vertices.size());
    for (const engine::DrawCommand& command : list.commands) {
        // A command that reaches past the index array is skipped whole: with 100 indices, one
        // starting at 90 with 30 to draw would end at 120.
        if (command.indexCount == 0 || command.firstIndex + command.indexCount > indices.size()) continue;
        if (command.clipped && (command.clip.width <= 0 || command.clip.height <= 0)) continue;
        SetClip(command);
        SDL_Texture* texture = TextureFor(command.texture, store);
        // All vertices are passed each time, because the indices count from the start of the
        // shared array and not from the command.
        if (SDL_RenderGeometry(renderer, texture, vertices.data(), vertexCount,
                               indices.data() + command.firstIndex,
                               static_cast<int>(command.indexCount)) != 0 &&
            !drawFailed) {
            drawFailed = true;
            engine::Log::Warning(SdlError("SDL_RenderGeometry"));
        }
    }
    // The next frame starts unclipped, with the flag and the renderer in agreement.
    if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
    clipping = false;
}

// A run of unclipped commands costs no SDL calls; the rectangle is removed once, when the first of
// them follows a clipped one.
void SdlPlatform::State::SetClip(const engine::DrawCommand& command) {
    if (!command.clipped) {
        if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
        clipping = false;
        return;
    }
    const SDL_Rect rect{command.clip.x, command.clip.y, command.clip.width, command.clip.height};
    SDL_RenderSetClipRect(renderer, &rect);
    clipping = true;
}

// Copies out the last drawn picture. In software mode it comes from the kept frame; otherwise it
// is read from the back buffer, so this must run before SDL_RenderPresent.
bool SdlPlatform::State::ReadFrame(engine::Picture& picture) {
    if (!accelerated) {
        if (frame.width <= 0) return false;
        picture = frame;
        return true;
    }
    picture = engine::Picture(static_cast<int>(drawablePixels.x), static_cast<int>(drawablePixels.y));
    if (picture.width <= 0 || picture.height <= 0) return false;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, picture.rgba.data(),
                             picture.width * 4) != 0)
        return false;
    // What the player saw is opaque, whatever the framebuffer keeps in its alpha channel.
    for (uint32_t& pixel : picture.rgba)
        pixel |= 0xFF000000u;
    return true;
}

bool SdlPlatform::State::Save(const std::string& path, const engine::Picture* picture, const char* label,
                              std::string* why) {
    std::string problem;
    if (!picture) {
        problem = SDL_GetError();
        engine::Log::Warning(std::string(label) + " " + path + " not written: " + problem);
    } else if (engine::WritePng(path, *picture, &problem)) {
        engine::Log::Info(std::string(label) + " " + path);
        return true;
    } else {
        engine::Log::Error(std::string(label) + " " + path + " not written: " + problem);
    }
    if (why) *why = problem;
    return false;
}

// Reads the frame once for all waiting requests. The list is cleared even after a failure, so a
// request is tried only once.
void SdlPlatform::State::WriteScreenshots() {
    if (screenshots.empty()) return;
    engine::Picture picture;
    const engine::Picture* read = ReadFrame(picture) ? &picture : nullptr;
    for (const Shot& shot : screenshots)
        Save(shot.path, read, shot.label.c_str());
    screenshots.clear();
}

SdlPlatform::SdlPlatform(std::unique_ptr<State> state) : s(std::move(state)) {}
// Defined here because State is complete only in this file, and unique_ptr needs the full type to
// delete it.
SdlPlatform::~SdlPlatform() = default;

std::unique_ptr<SdlPlatform> SdlPlatform::Create(engine::Input& input, const WindowOptions& options,
                                                 std::string& error) {
    auto state = std::make_unique<State>(input);
    if (!state->OpenWindow(options, error)) return nullptr;
    state->OpenAudio();
    State* raw = state.get();
    // The pointer stays valid when the unique_ptr moves into the platform, as the State itself
    // stays put on the heap. Its destructor clears the callback.
    input.rumble = [raw] { return raw->Rumble(); };
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(state)));
}

engine::DeviceCaps SdlPlatform::Caps() const { return s->caps; }

const std::string& SdlPlatform::RendererName() const { return s->rendererName; }

void SdlPlatform::PollInput(engine::Input& input, double) {
    for (const auto& [level, line] : s->startupNotes)
        engine::Log::Write(level, line);
    s->startupNotes.clear();
    // Comes before the events, since pointer positions are converted with these sizes.
    s->UpdateSizes(input);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        s->HandleEvent(event, input);
}

// Screenshots are written after the draw and before the picture is shown. The addresses of both
// arguments are kept, so they must still be alive when SaveLastFrame draws them again.
void SdlPlatform::Present(const engine::DrawList& frame, const engine::TextureStore& textures) {
    s->Draw(frame, textures);
    s->lastList = &frame;
    s->lastTextures = &textures;
    s->WriteScreenshots();
    s->drawnNotShown = true;
    ++s->frameCount;
}

// With a device, the bytes still queued are turned into frames, 8192 bytes being 1024 frames, and
// the queue's rules decide how many to add. Without one, the elapsed time alone sets the count,
// capped so that a long pause does not ask for a huge mix.
size_t SdlPlatform::AudioFramesWanted(double seconds) {
    if (s->audioDevice)
        return s->audioQueue.FramesToMix(SDL_GetQueuedAudioSize(s->audioDevice) / kBytesPerFrame, seconds);
    // Silent, but the voices still advance at the real pace, so a sound still ends on time.
    s->silentOwed = std::min(s->silentOwed + seconds * engine::Mixer::kSampleRate,
                             s->audioQueue.highSeconds * engine::Mixer::kSampleRate);
    // Only whole frames can be mixed; the rest is carried over. With 800.6 owed, 800 are returned
    // and 0.6 waits for the next call, so rounding never adds up to a drift.
    const auto frames = static_cast<size_t>(s->silentOwed);
    s->silentOwed -= static_cast<double>(frames);
    return frames;
}

// SDL hands the address to the desktop's opener as one argument; no shell ever sees it.
bool SdlPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::Log::Warning(std::string("could not open ") + url + ": " + SDL_GetError());
    return false;
}

void SdlPlatform::SetTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool SdlPlatform::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    engine::Log::Warning(std::string("could not copy to the clipboard: ") + SDL_GetError());
    return false;
}

std::string SdlPlatform::Clipboard() {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

// Without a device the samples are simply dropped.
void SdlPlatform::PlayAudio(const float* interleavedStereo, size_t frames) {
    if (s->audioDevice &&
        SDL_QueueAudio(s->audioDevice, interleavedStereo, static_cast<Uint32>(frames * kBytesPerFrame)) != 0)
        engine::Log::Warning(SdlError("SDL_QueueAudio"));
}

void SdlPlatform::ToggleFullscreen() { s->ToggleFullscreen(); }

// Shows the waiting picture, sleeps for whatever the pacer still asks, and only then reads the
// clock, so the result includes both waits. Starts at 10.000 s and 10.017 s give 0.017.
double SdlPlatform::NextFrameDelta() {
    // The frame drawn last goes on screen here: with vsync this is where the loop waits for the
    // screen, outside the frame's own work.
    if (s->drawnNotShown) SDL_RenderPresent(s->renderer);
    s->drawnNotShown = false;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto seconds = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    if (const double wait = s->pacer.Wait(seconds()); wait > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    // Read afresh, because the sleep may have taken longer than asked.
    const double now = seconds();
    const double last = s->lastFrameStart;
    s->lastFrameStart = now;
    return last < 0 ? kFirstFrame : now - last;
}

bool SdlPlatform::CloseRequested() const { return s->closeRequested; }

void SdlPlatform::KeepOpen() { s->closeRequested = false; }

void SdlPlatform::RequestScreenshot(const std::string& path, const std::string& label) {
    s->screenshots.push_back({path, label});
}

bool SdlPlatform::SaveLastFrame(const std::string& path, std::string* why) {
    if (!s->lastList || s->frameCount == 0) {
        engine::Log::Warning("shot " + path + ": no frame has been drawn yet");
        if (why) *why = "no frame has been drawn yet";
        return false;
    }
    // A shown picture is gone from the back buffer: draw the last list again, unshown.
    if (s->accelerated && !s->drawnNotShown) s->Draw(*s->lastList, *s->lastTextures);
    engine::Picture picture;
    return s->Save(path, s->ReadFrame(picture) ? &picture : nullptr, "shot", why);
}

} // namespace sdl
