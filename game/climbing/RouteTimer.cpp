/*
 * Adds frame time to a shared timer asset while its timerIsOn flag is set, and shows the result as
 * text. OnStartRoute zeroes the clock and turns it on only in timed mode; OnRouteFinish stops it
 * before offering the time to the route's speed record.
 */
#include "game/climbing/RouteTimer.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "game/climbing/legacy/GameModeData.h"
#include "game/climbing/legacy/RouteData.h"
#include "game/climbing/legacy/TimerData.h"

#include <charconv>
#include <cmath>

namespace topout {

namespace {

// The shortest text that reads back as the same float ("12.5", "3.1415927").
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so the end of the text comes from result.ptr.
    return std::string(buffer, result.ptr);
}

} // namespace

std::string RouteTimer::FormatSeconds(float seconds) {
    const double value = seconds;
    double whole = std::floor(value);
    const double rest = value - whole;
    // At exactly half only an odd whole goes up: 4.5 stays 4, 5.5 becomes 6.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    return std::to_string(static_cast<long long>(whole));
}

bool RouteTimer::TimedMode() const {
    return gameModeData && gameModeData->currentGameMode == GameMode::timed;
}

void RouteTimer::OnStartRoute() {
    if (!timerData) return;
    timerData->timerIsOn = TimedMode();
    timerData->currentTimer = 0;
}

void RouteTimer::Update() {
    if (!timerData) return;
    if (!timerData->timerIsOn) {
        // A stopped clock blanks the text on each update, so the final time does not stay on
        // screen.
        if (timerUIText) timerUIText->text.clear();
        return;
    }
    timerData->currentTimer += engine::Runtime::Current().time().deltaTime;
    if (timerUIText) timerUIText->text = FormatSeconds(timerData->currentTimer);
}

void RouteTimer::OnRouteFinish() {
    if (!timerData || !TimedMode()) return;
    timerData->timerIsOn = false;
    if (currentRoute && currentRoute->CheckSpeedRecord(timerData->currentTimer))
        engine::Log::Info("NEW RECORD: " + FloatText(timerData->currentTimer));
}

void RouteTimer::OnResumeTimer() {
    // currentTimer is kept, so the clock goes on from where it stopped.
    if (timerData) timerData->timerIsOn = true;
}

} // namespace topout
