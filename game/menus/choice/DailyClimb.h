#pragma once

#include "game/daily/DailyRoute.h"

#include <string>

namespace topout {

// The daily route from the title and the command line.
namespace daily_climb {

// What the title's button says: "Daily route · 3 Jan".
std::string ButtonText(const DailyDate& date);

// Makes the day's route in the form the player has opened (with jumps once their stars open
// them), hands it to the content manager and raises the start sequence, in an area of the
// catalogue that fits the form and that the player has opened. False, with one log line and a message to the
// player, when it cannot be climbed here (no tables to prove it by, no area for it).
bool Start(const DailyDate& date);

} // namespace daily_climb

} // namespace topout
