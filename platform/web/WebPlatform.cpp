#include "platform/web/WebPlatform.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceCaps.h"
#include "platform/web/WebGl.h"
#include "platform/web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <vector>

// The page's side of sound, vibration and links. Sound blocks are scheduled back to back on the
// audio context's clock; the context is made (or resumed) inside the player's first gesture.
EM_JS(void, topout_audio_open, (int rate), {
    const audio = Module.topoutAudio = {context: null, next: 0, rate: rate};
    const start = () => {
        if (!audio.context) {
            // Some browsers know the audio context only by its prefixed name. With neither name
            // there is no context, and topout_audio_queued keeps answering -1.
            const Context = window.AudioContext || window.webkitAudioContext;
            if (!Context) return;
            try {
                audio.context = new Context({sampleRate: rate});
            } catch (e) {
                // A browser may refuse the requested rate. The context then runs at its own, and
                // the buffers, which carry the mixer's rate, are resampled as they play.
                audio.context = new Context();
            }
        }
        if (audio.context.state !== 'running') audio.context.resume();
    };
    for (const kind of ['touchend', 'mousedown', 'keydown'])
        document.addEventListener(kind, start, {capture: true});
});

// A page that is not seen is not heard: the context is suspended while the page is hidden and
// resumed on return (only if it ran before, so the first gesture still starts it).
EM_JS(void, topout_audio_hidden, (int hidden), {
    const audio = Module.topoutAudio;
    if (!audio || !audio.context) return;
    if (hidden) {
        audio.wasRunning = audio.wasRunning || audio.context.state === 'running';
        audio.context.suspend();
    } else if (audio.wasRunning) {
        audio.wasRunning = false;
        audio.context.resume();
    }
});

// Seconds of sound still scheduled; -1 until the context runs.
EM_JS(double, topout_audio_queued, (), {
    const audio = Module.topoutAudio;
    if (!audio || !audio.context || audio.context.state !== 'running') return -1;
    return Math.max(0, audio.next - audio.context.currentTime);
});

// Takes interleaved stereo. The pointer arrives as a byte address, so shifting it right by 2 gives
// the index into the float view of memory. The samples are copied before the call returns, so the
// caller may reuse its buffer at once.
EM_JS(void, topout_audio_play, (const float* samples, int frames), {
    const audio = Module.topoutAudio;
    if (!audio || !audio.context || audio.context.state !== 'running' || frames <= 0) return;
    const context = audio.context;
    const buffer = context.createBuffer(2, frames, audio.rate);
    const left = buffer.getChannelData(0), right = buffer.getChannelData(1);
    const base = samples >> 2;
    for (let i = 0; i < frames; i++) {
        // Frame 3, for example, is read from base + 6 for the left channel and base + 7 for the
        // right.
        left[i] = HEAPF32[base + 2 * i];
        right[i] = HEAPF32[base + 2 * i + 1];
    }
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    // After a stall the schedule starts again just ahead of the clock instead of in the past.
    if (audio.next < context.currentTime + 0.005) audio.next = context.currentTime + 0.02;
    source.start(audio.next);
    audio.next += frames / audio.rate;
});

// Gives 0 both where the browser has no vibration and where it refuses the request.
EM_JS(int, topout_vibrate, (int milliseconds), {
    return navigator.vibrate && navigator.vibrate(milliseconds) ? 1 : 0;
});

EM_JS(int, topout_open_url, (const char* url), {
    return window.open(UTF8ToString(url), '_blank', 'noopener') ? 1 : 0;
});

// A text field: a hidden input element takes the focus, so a phone shows its keyboard; what it
// receives is kept for the next frame and the element emptied. A paste into it is typed and kept
// as the clipboard too (the browser reads its clipboard only inside a paste or a promise).
EM_JS(void, topout_text_input, (int on), {
    let field = Module.topoutTextField;
    if (!field) {
        field = Module.topoutTextField = document.createElement('input');
        field.setAttribute('autocapitalize', 'off');
        field.setAttribute('autocomplete', 'off');
        field.setAttribute('spellcheck', 'false');
        field.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0';
        Module.topoutTyped = "";
        field.addEventListener('input', () => { Module.topoutTyped += field.value; field.value = ""; });
        field.addEventListener('paste', (event) => {
            Module.topoutClipboard = event.clipboardData.getData('text');
            Module.topoutTyped += Module.topoutClipboard;
            event.preventDefault();
        });
        document.body.appendChild(field);
    }
    Module.topoutTyping = !!on;
    if (on) field.focus(); else field.blur();
});

EM_JS(char*, topout_take_typed, (), {
    const typed = Module.topoutTyped || "";
    Module.topoutTyped = "";
    return stringToNewUTF8(typed);
});

EM_JS(int, topout_typing, (), { return Module.topoutTyping ? 1 : 0; });

EM_JS(int, topout_clipboard_write, (const char* text), {
    Module.topoutClipboard = UTF8ToString(text);
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(Module.topoutClipboard).catch(() => {});
    return 1;
});

// What was last copied or pasted here; a read of the system's clipboard is asked for on the way,
// for the next time (where the browser allows it).
EM_JS(char*, topout_clipboard_read, (), {
    if (navigator.clipboard && navigator.clipboard.readText)
        navigator.clipboard.readText().then((text) => { Module.topoutClipboard = text; }).catch(() => {});
    return stringToNewUTF8(Module.topoutClipboard || "");
});

// A browser that does not tell its core count is taken to have one.
EM_JS(int, topout_processor_count, (), {
    return navigator.hardwareConcurrency || 1;
});

EM_JS(int, topout_has_touch, (), {
    return (navigator.maxTouchPoints || 0) > 0 || 'ontouchstart' in window ? 1 : 0;
});

namespace web {

namespace {

constexpr int kVibrationMilliseconds = 200;
// The queue of scheduled sound is kept between these two: a lower one risks a gap when a frame
// comes late, a higher one makes sounds lag behind the action.
constexpr double kAudioLowSeconds = 0.06;
constexpr double kAudioHighSeconds = 0.12;

// One browser event as it was recorded. Each kind fills the fields it needs and leaves the rest at
// their defaults. Positions stay in CSS pixels until Apply, because the canvas may change size
// before the queue is replayed.
struct PageEvent {
    enum class Kind { Key, TouchDown, TouchMove, TouchUp, MouseMove, MouseButton, Wheel } kind;
    bool down = false;
    engine::Key key = engine::Key::Up;
    long finger = 0;
    double x = 0, y = 0; // CSS pixels from the canvas's top-left corner
    float notches = 0;
};

} // namespace

// Lives on the heap and never moves: the address of its event queue is given to the browser's
// callbacks, and it must stay the same when ownership passes from Create to the platform.
struct WebPlatform::State {
    std::string canvas;
    std::unique_ptr<GlDrawer> gl;
    engine::DeviceCaps caps;
    std::vector<PageEvent> events;
    FingerIds fingers;
    double pixelRatio = 1;
    engine::Vector2 pixels;
    // Sample frames still due while the page is silent. Between calls it holds the fraction that
    // could not be handed out.
    double silentOwed = 0;

    void Resize(engine::Input& input);
    void Apply(const PageEvent& event, engine::Input& input);
    void Listen();
};

namespace {

// The data pointer is the address of State::events, as Listen registered it.
std::vector<PageEvent>& Queue(void* data) { return *static_cast<std::vector<PageEvent>*>(data); }

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
    engine::Key key;
    if (!KeyFromCode(event->code, key)) return EM_FALSE;
    if (!event->repeat) {
        PageEvent page{PageEvent::Kind::Key};
        page.down = type == EMSCRIPTEN_EVENT_KEYDOWN;
        page.key = key;
        Queue(data).push_back(page);
    }
    // While a text field is open the keys reach it too (it types); else the arrows and Space
    // do not scroll the page.
    return topout_typing() ? EM_FALSE : EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    auto& events = Queue(data);
    // A cancelled touch falls through to TouchUp, so the finger's slot is freed when the browser
    // takes the touch away.
    const PageEvent::Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART ? PageEvent::Kind::TouchDown
                                 : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PageEvent::Kind::TouchMove
                                                                      : PageEvent::Kind::TouchUp;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The list also names fingers that did not change. Without this test, lifting one finger
        // would lift the others too.
        if (!touch.isChanged) continue;
        PageEvent page{kind};
        page.finger = touch.identifier;
        page.x = touch.targetX;
        page.y = touch.targetY;
        events.push_back(page);
    }
    return EM_TRUE; // no scrolling, no zoom, and no mouse events made up from the touches
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    PageEvent page{type == EMSCRIPTEN_EVENT_MOUSEMOVE ? PageEvent::Kind::MouseMove : PageEvent::Kind::MouseButton};
    // Other buttons stay with the browser, for its context menu for example.
    if (page.kind == PageEvent::Kind::MouseButton && event->button != 0) return EM_FALSE;
    page.down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    page.x = event->targetX;
    page.y = event->targetY;
    Queue(data).push_back(page);
    // Presses and releases are claimed; plain moves are left to the page as well.
    return page.kind == PageEvent::Kind::MouseButton;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* data) {
    PageEvent page{PageEvent::Kind::Wheel};
    // One notch is about 100 pixels, or 3 lines; positive is away from the player.
    const double perNotch = event->deltaMode == DOM_DELTA_LINE ? 3 : event->deltaMode == DOM_DELTA_PAGE ? 1 : 100;
    // The browser counts scrolling down as positive, hence the minus: -100 pixels gives 1 notch,
    // and 3 lines give -1.
    page.notches = static_cast<float>(-event->deltaY / perNotch);
    Queue(data).push_back(page);
    return EM_TRUE;
}

} // namespace

// Keys are heard on the window, so they arrive without the canvas having the focus; touches, mouse
// and wheel are heard on the canvas.
void WebPlatform::State::Listen() {
    const char* target = canvas.c_str();
    void* queue = &events;
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, queue, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, queue, EM_TRUE, OnKey);
    emscripten_set_touchstart_callback(target, queue, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(target, queue, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(target, queue, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(target, queue, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(target, queue, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(target, queue, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(target, queue, EM_TRUE, OnMouse);
    emscripten_set_wheel_callback(target, queue, EM_TRUE, OnWheel);
}

// Has to run before Apply, which needs both the ratio and the buffer's height to place a point.
void WebPlatform::State::Resize(engine::Input& input) {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(canvas.c_str(), &cssWidth, &cssHeight);
    // The floor keeps a ratio of zero from drawing all positions together into one point.
    pixelRatio = std::max(emscripten_get_device_pixel_ratio(), 0.1);
    // A canvas of 400.4 by 300 CSS pixels at ratio 1.5 gets a buffer of 601 by 450. One hidden at
    // size zero still gets 1 by 1.
    const engine::Vector2 wanted{static_cast<float>(std::max(1L, std::lround(cssWidth * pixelRatio))),
                                 static_cast<float>(std::max(1L, std::lround(cssHeight * pixelRatio)))};
    // Setting a canvas's size clears it and makes a new drawing buffer, even when the size is the
    // same, so this is done on a change alone.
    if (wanted.x != pixels.x || wanted.y != pixels.y) {
        emscripten_set_canvas_element_size(canvas.c_str(), static_cast<int>(wanted.x), static_cast<int>(wanted.y));
        pixels = wanted;
    }
    input.screenSize = pixels;
}

void WebPlatform::State::Apply(const PageEvent& event, engine::Input& input) {
    const engine::Vector2 at = PageToInput(event.x, event.y, pixelRatio, pixels);
    switch (event.kind) {
    case PageEvent::Kind::Key:
        input.SetKey(event.key, event.down);
        return;
    case PageEvent::Kind::TouchDown:
        // An eleventh finger gets no id. Its moves and its lift are then dropped as well, as Find
        // and Up do not know it.
        if (const int id = fingers.Down(event.finger); id >= 0) input.TouchDown(id, at);
        return;
    case PageEvent::Kind::TouchMove:
        if (const int id = fingers.Find(event.finger); id >= 0) input.TouchMove(id, at);
        return;
    case PageEvent::Kind::TouchUp:
        if (const int id = fingers.Up(event.finger); id >= 0) input.TouchUp(id, at);
        return;
    case PageEvent::Kind::MouseMove:
        input.MouseMove(at);
        return;
    case PageEvent::Kind::MouseButton:
        input.MouseButton(event.down, at);
        return;
    case PageEvent::Kind::Wheel:
        input.MouseWheel(event.notches);
        return;
    }
}

WebPlatform::WebPlatform(std::unique_ptr<State> state) : s(std::move(state)) {}

// The page's callbacks point at the event queue: they go before it does.
WebPlatform::~WebPlatform() { emscripten_html5_remove_all_event_listeners(); }

std::unique_ptr<WebPlatform> WebPlatform::Create(engine::Input& input, const char* canvas, std::string& error) {
    auto state = std::make_unique<State>();
    state->canvas = canvas;
    state->gl = GlDrawer::Create(canvas, error);
    if (!state->gl) return nullptr;
    const GlLimits& gl = state->gl->limits();
    // WebGL has neither compute nor geometry shaders; the page runs no job workers.
    state->caps.instancing = gl.instancing;
    state->caps.shadows = gl.depthTextures;
    state->caps.motionVectors = gl.version >= 2;
    state->caps.computeShaders = false;
    state->caps.geometryShaders = false;
    state->caps.rayTracing = false;
    state->caps.processorCount = std::max(topout_processor_count(), 1);
    state->caps.workerThreads = 0;
    state->caps.canQuit = false;
    state->Listen();
    state->Resize(input);
    topout_audio_open(engine::Mixer::kSampleRate);
    input.rumble = [] { return topout_vibrate(kVibrationMilliseconds) != 0; };
    engine::Log::Info("page " + std::to_string(static_cast<int>(state->pixels.x)) + "x" +
                      std::to_string(static_cast<int>(state->pixels.y)) + " pixels, ratio " +
                      std::to_string(state->pixelRatio) + ", renderer " + gl.renderer + ", " +
                      std::to_string(state->caps.processorCount) + " cores" +
                      (HasTouchScreen() ? ", touch" : ""));
    return std::unique_ptr<WebPlatform>(new WebPlatform(std::move(state)));
}

engine::DeviceCaps WebPlatform::Caps() const { return s->caps; }

const std::string& WebPlatform::RendererName() const { return s->gl->limits().renderer; }

void WebPlatform::PollInput(engine::Input& input, double) {
    s->Resize(input);
    for (const PageEvent& event : s->events)
        s->Apply(event, input);
    s->events.clear();
    char* typed = topout_take_typed();
    if (typed[0] != 0) input.TypeText(typed);
    free(typed);
}

void WebPlatform::SetTextInput(bool on) { topout_text_input(on ? 1 : 0); }

bool WebPlatform::SetClipboard(const std::string& text) { return topout_clipboard_write(text.c_str()) != 0; }

std::string WebPlatform::Clipboard() {
    char* text = topout_clipboard_read();
    std::string copy = text;
    free(text);
    return copy;
}

void WebPlatform::Present(const engine::DrawList& frame, const engine::TextureStore& textures) {
    s->gl->Draw(frame, textures, s->pixels);
}

size_t WebPlatform::AudioFramesWanted(double seconds) {
    const double rate = engine::Mixer::kSampleRate;
    const double queued = topout_audio_queued();
    // The debt is capped at 0.12 s: after a pause of two seconds the voices move on by 0.12 s, not
    // by 2 s.
    if (queued < 0) {
        // Silent, but the voices still advance at the real pace, so a sound still ends on time.
        s->silentOwed = std::min(s->silentOwed + seconds * rate, kAudioHighSeconds * rate);
        // Whole frames go out and the fraction waits: 800.4 owed gives 800 now and leaves 0.4 for
        // the next call.
        const auto frames = static_cast<size_t>(s->silentOwed);
        s->silentOwed -= static_cast<double>(frames);
        return frames;
    }
    double wanted = seconds * rate;
    // A short queue is filled to 0.06 s. With 0.02 s queued and an update of 0.016 s, the sum of
    // 0.036 s is too little, so 0.04 s is asked for.
    if (queued * rate + wanted < kAudioLowSeconds * rate) wanted = (kAudioLowSeconds - queued) * rate;
    // A full queue is held at 0.12 s. With 0.115 s queued, an update of 0.016 s is cut to 0.005 s;
    // beyond 0.12 s the inner max turns the negative room into zero.
    wanted = std::min(wanted, std::max(0.0, (kAudioHighSeconds - queued) * rate));
    return static_cast<size_t>(std::lround(wanted));
}

// While the context is not running the block is dropped on the page's side, so callers need not
// tell silence from sound.
void WebPlatform::PlayAudio(const float* interleavedStereo, size_t frames) {
    topout_audio_play(interleavedStereo, static_cast<int>(frames));
}

void WebPlatform::SetHidden(bool hidden) { topout_audio_hidden(hidden ? 1 : 0); }

bool WebPlatform::OpenUrl(const std::string& url) {
    if (topout_open_url(url.c_str())) return true;
    engine::Log::Warning("could not open " + url + ": the browser blocked the new page");
    return false;
}

bool HasTouchScreen() { return topout_has_touch() != 0; }

} // namespace web
