#pragma once

#include "game/content/ContentRecords.h"

#include <compare>
#include <cstdint>
#include <string>

namespace topout {

struct SolverRules;

// A day of the calendar, as the player's clock reads it.
struct DailyDate {
    int year = 0;
    int month = 0;
    int day = 0;

    auto operator<=>(const DailyDate&) const = default;
};

// A real day from year 1 to 9999 (2027-02-30 is none).
bool IsRealDate(const DailyDate& date);
// Exactly "YYYY-MM-DD" naming a real day; otherwise false with `problem` saying what is wrong,
// e.g. "2027-02-30: February 2027 has 28 days".
bool ParseDailyDate(const std::string& text, DailyDate& out, std::string& problem);
// "2027-01-03".
std::string DateText(const DailyDate& date);
// "3 Jan".
std::string ShortDateText(const DailyDate& date);
// Days since 1970-01-01 (negative before), and back.
std::int64_t DayNumber(const DailyDate& date);
DailyDate DateOfDay(std::int64_t day);
// The player's local date now.
DailyDate LocalToday();

// The day's route in one of its two forms: with jumps for a player who has opened them, without
// for everyone else. The same date and form give the same route, byte for byte, on every
// machine: it is drawn with integer arithmetic from a seed made of the date alone, then proven
// by the solver.
struct DailyRoute {
    DailyDate date;
    bool jumps = false;
    // The route file and its catalogue entry (its area one that fits the form).
    RouteContent content;
    RouteMetadata entry;
    int optimum = 0;
    // No draw of the day passed, so it is the fixed route every such day gets.
    bool fallback = false;
};

// "daily-2027-01-03", with "-jumps" after it for that form.
std::string DailyRouteId(const DailyDate& date, bool jumps);
// The date and form of a daily route's id; false for any other id.
bool ParseDailyRouteId(const std::string& routeID, DailyDate& date, bool& jumps);

// Climbs of the day take 12 to 40 moves at best.
inline constexpr int kDailyFewestMoves = 12;
inline constexpr int kDailyMostMoves = 40;

// Draws of one day before it settles for the fixed route.
inline constexpr int kDailyDraws = 48;

// Draws until a route passes: solvable with the player's moves (jumps for that form, which
// then needs one), its optimum within the range above; after `draws` failed draws, the fixed
// route. `rules` gives the stances, the holds and the hold time; its pace and jump switch are
// set here.
DailyRoute MakeDailyRoute(const DailyDate& date, bool jumps, const SolverRules& rules, int draws = kDailyDraws);

// Star goals from the optimum: three stars at it, each looser star an eighth of it (at least
// two moves) further, loosest first.
std::vector<int> DailyStarGoals(int optimum);

} // namespace topout
