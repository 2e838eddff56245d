#pragma once

#include <string>

// A game controller's buttons and axes, named as SDL's game controller database names them, so
// that a script, a log line and the backend all speak of "dpup" or "leftx".

namespace engine {

enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpUp, DpDown, DpLeft, DpRight,
    Count
};

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// "a", "dpup", "leftshoulder", ...; false for an unknown name.
bool PadButtonFromName(const std::string& name, PadButton& button);
// "leftx", "righty", "lefttrigger", ...; false for an unknown name.
bool PadAxisFromName(const std::string& name, PadAxis& axis);
const char* PadButtonName(PadButton button);
const char* PadAxisName(PadAxis axis);

// A stick counts as pushed past this much of its travel, and as back at the centre below the
// second: one move per push, the stick back near the centre before the next.
inline constexpr float kStickPush = 0.5f;
inline constexpr float kStickRelease = 0.25f;

} // namespace engine
