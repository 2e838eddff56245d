#pragma once

// The player's assists, kept in the settings store: slower hold timers, reduced motion and
// larger text. Each is read where it acts, so a change on the settings page takes effect at
// once (the timers from the next hold taken). Without a runtime every assist is off.

namespace topout::assist {

inline constexpr const char* kTimersKey = "AssistTimers";
inline constexpr const char* kReducedMotionKey = "ReducedMotion";
inline constexpr const char* kLargeTextKey = "LargeText";

// How many times longer a hold's time lasts: 1, 1.5 or 2 ("1", "1.5", "2"; anything else is one
// warning and 1).
float TimerFactor();
// The settings text of the next choice after the stored one, round from "2" to "1".
const char* NextTimers();
// The stored choice as the page shows it: "x1", "x1.5", "x2".
const char* TimersLabel();

// No camera overshoot, cuts instead of slides and eases, no shake.
bool ReducedMotion();
// How long a page's fade or slide of `seconds` takes: none with reduced motion (a cut).
float TransitionTime(float seconds);

// Every interface text this much larger; a text that would no longer fit its box is set as
// large as fits, never smaller than without the assist.
inline constexpr float kLargeTextScale = 1.25f;
bool LargeText();
// The interface's text scale as the store says: kLargeTextScale or 1.
void ApplyTextScale();

} // namespace topout::assist
