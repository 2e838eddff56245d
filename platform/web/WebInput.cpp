/*
 * Translates browser key names, positions and touch identifiers into the engine's terms. Keys come
 * from a constant table and positions from plain arithmetic, so both depend on their arguments
 * alone. Only the finger slots keep state between calls: Down claims one, Find looks it up while
 * the finger moves, and Up frees it.
 */
#include "platform/web/WebInput.h"

#include <iterator>

namespace web {

namespace {

struct CodeKey {
    const char* code;
    engine::Key key;
};

// Several codes may map to one engine key, as both Enter keys do; if a code were listed twice, the
// first row would win.
constexpr CodeKey kKeys[] = {
    {"ArrowUp", engine::Key::Up},       {"ArrowDown", engine::Key::Down},
    {"ArrowLeft", engine::Key::Left},   {"ArrowRight", engine::Key::Right},
    {"KeyW", engine::Key::W},           {"KeyA", engine::Key::A},
    {"KeyS", engine::Key::S},           {"KeyD", engine::Key::D},
    {"KeyH", engine::Key::H},
    {"KeyB", engine::Key::B},
    {"KeyC", engine::Key::C},
    {"KeyE", engine::Key::E},
    {"KeyF", engine::Key::F},
    {"KeyG", engine::Key::G},
    {"KeyI", engine::Key::I},
    {"KeyJ", engine::Key::J},
    {"KeyK", engine::Key::K},
    {"KeyM", engine::Key::M},
    {"KeyN", engine::Key::N},
    {"KeyO", engine::Key::O},
    {"KeyP", engine::Key::P},
    {"KeyQ", engine::Key::Q},
    {"KeyR", engine::Key::R},
    {"KeyT", engine::Key::T},
    {"KeyU", engine::Key::U},
    {"KeyV", engine::Key::V},
    {"KeyX", engine::Key::X},
    {"KeyY", engine::Key::Y},
    {"Digit8", engine::Key::Num8},      {"Digit9", engine::Key::Num9},
    {"KeyL", engine::Key::L},           {"Space", engine::Key::Space},
    {"Enter", engine::Key::Return},     {"NumpadEnter", engine::Key::Return},
    {"Escape", engine::Key::Escape},    {"Backspace", engine::Key::Backspace},
    {"PageUp", engine::Key::PageUp},    {"PageDown", engine::Key::PageDown},
    {"Digit0", engine::Key::Num0},      {"Digit1", engine::Key::Num1},
    {"Digit2", engine::Key::Num2},      {"Digit3", engine::Key::Num3},
    {"Digit4", engine::Key::Num4},      {"Digit5", engine::Key::Num5},
    {"Digit6", engine::Key::Num6},      {"Digit7", engine::Key::Num7},
    {"KeyZ", engine::Key::Z},           {"ControlLeft", engine::Key::Ctrl},
    {"ControlRight", engine::Key::Ctrl}, {"ShiftLeft", engine::Key::Shift},
    {"ShiftRight", engine::Key::Shift},
};

} // namespace

// The match is exact and case-sensitive. Without one, key is left unwritten, so the result must be
// checked before it is used.
bool KeyFromCode(const std::string& code, engine::Key& key) {
    for (const CodeKey& pair : kKeys)
        if (code == pair.code) {
            key = pair.key;
            return true;
        }
    return false;
}

// Only the page's y is scaled before the flip, as the height is already in pixels: at ratio 2 and
// height 800, (10, 30) becomes (20, 740).
engine::Vector2 PageToInput(double x, double y, double pixelRatio, engine::Vector2 drawablePixels) {
    return {static_cast<float>(x * pixelRatio), drawablePixels.y - static_cast<float>(y * pixelRatio)};
}

int FingerIds::Down(long identifier) {
    // A repeated Down must not claim a second slot: Up frees only one, so the other would stay
    // taken.
    if (Find(identifier) >= 0) return -1;
    for (int id = 0; id < kMaxFingers; ++id)
        if (!used[id]) {
            used[id] = true;
            finger[id] = identifier;
            return id;
        }
    return -1;
}

int FingerIds::Find(long identifier) const {
    // A freed slot keeps its old identifier and unused ones hold 0, so the used flag decides
    // whether a match counts.
    for (int id = 0; id < kMaxFingers; ++id)
        if (used[id] && finger[id] == identifier) return id;
    return -1;
}

int FingerIds::Up(long identifier) {
    const int id = Find(identifier);
    if (id >= 0) used[id] = false;
    return id;
}

} // namespace web
