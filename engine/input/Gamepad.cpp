/*
 * Maps gamepad buttons and axes to their text names and back through two tables indexed by enum
 * value. Both directions read the same table, so a name that parses also prints the same.
 */
#include "engine/input/Gamepad.h"

namespace engine {

namespace {
// Entry i names the enum value i. The assert below checks only the number of entries, so a new
// button must go at the same position in both lists.
constexpr const char* kButtonNames[] = {"a",         "b",          "x",            "y",             "back",
                                        "guide",     "start",      "leftstick",    "rightstick",    "leftshoulder",
                                        "rightshoulder", "dpup",   "dpdown",       "dpleft",        "dpright"};
static_assert(sizeof(kButtonNames) / sizeof(kButtonNames[0]) == static_cast<int>(PadButton::Count));
constexpr const char* kAxisNames[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
static_assert(sizeof(kAxisNames) / sizeof(kAxisNames[0]) == static_cast<int>(PadAxis::Count));

template <typename E, size_t N>
bool FromName(const char* const (&names)[N], const std::string& name, E& out) {
    // The match is exact and case-sensitive; on a miss `out` keeps its old value.
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}
} // namespace

bool PadButtonFromName(const std::string& name, PadButton& button) { return FromName(kButtonNames, name, button); }
bool PadAxisFromName(const std::string& name, PadAxis& axis) { return FromName(kAxisNames, name, axis); }
// Needs a real button: Count would index one past the table.
const char* PadButtonName(PadButton button) { return kButtonNames[static_cast<int>(button)]; }
const char* PadAxisName(PadAxis axis) { return kAxisNames[static_cast<int>(axis)]; }

} // namespace engine
