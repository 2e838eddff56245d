/*
 * Answers what the player's assists are set to by reading the settings store on each call, with
 * nothing cached here. The timer queries share one index into three parallel tables, and the
 * switches compare a stored text with "True". ApplyTextScale is the exception to reading on
 * demand: it pushes the scale to the renderer, so it must be called again after the setting
 * changes.
 */
#include "game/core/Assist.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"

#include <string>

namespace topout::assist {

namespace {

constexpr const char* kTimerChoices[] = {"1", "1.5", "2"};
constexpr float kTimerFactors[] = {1, 1.5f, 2};
constexpr const char* kTimerLabels[] = {"x1", "x1.5", "x2"};

// The stored choice's index in kTimerChoices.
int TimersChoice() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (!rt) return 0;
    // These texts must match kTimerChoices, entry by entry, or a valid choice would fall through
    // to index 0.
    const std::string stored = rt->settings().GetChoice(kTimersKey, {"1", "1.5", "2"});
    for (int i = 0; i < 3; ++i)
        if (stored == kTimerChoices[i]) return i;
    return 0;
}

bool Switched(const char* key) {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    return rt && rt->settings().GetChoice(key, {"False", "True"}) == "True";
}

} // namespace

float TimerFactor() { return kTimerFactors[TimersChoice()]; }
// The remainder wraps the last choice to the first: index 2 gives 3 % 3 = 0.
const char* NextTimers() { return kTimerChoices[(TimersChoice() + 1) % 3]; }
const char* TimersLabel() { return kTimerLabels[TimersChoice()]; }

bool ReducedMotion() { return Switched(kReducedMotionKey); }
bool LargeText() { return Switched(kLargeTextKey); }
float TransitionTime(float seconds) { return ReducedMotion() ? 0.0f : seconds; }

void ApplyTextScale() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (rt && rt->renderer()) rt->renderer()->text().interfaceScale = LargeText() ? kLargeTextScale : 1.0f;
}

} // namespace topout::assist
