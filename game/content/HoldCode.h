#pragma once

#include <string>

namespace topout {

// What a cell of a route's hold grid holds. Route files carry the numbers; a code outside this
// list is a hold only when the hold mapping has a row for it (it then has no special role), and
// a file with any other code is refused when it is read.
enum class HoldCode : int {
    BareWall = 0,
    Tiny = 1,
    Small = 2,
    Medium = 3,
    Large = 4,
    // Arriving here with the hands records the latest save.
    Save = 5,
    // Arriving here with the hands completes the route.
    Top = 6,
    // The first one in the grid is where the hands start; it counts as a save too.
    Start = 7,
};

// The number a route file stores for the code.
constexpr int CodeNumber(HoldCode code) { return static_cast<int>(code); }

constexpr bool IsHoldCode(int number) {
    return number >= CodeNumber(HoldCode::BareWall) && number <= CodeNumber(HoldCode::Start);
}

// The codes with a role of their own run from 0 to this count less one.
inline constexpr int kHoldCodeCount = CodeNumber(HoldCode::Start) + 1;

// What the editor calls a code: "bare wall", "tiny", ..., "start"; "code N" for any other.
inline std::string HoldCodeName(int code) {
    static const char* const kNames[kHoldCodeCount] = {"bare wall", "tiny", "small", "medium",
                                                       "large",     "save", "top",   "start"};
    return code >= 0 && code < kHoldCodeCount ? kNames[code] : "code " + std::to_string(code);
}

} // namespace topout
