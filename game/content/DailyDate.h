#pragma once

#include <cstdint>
#include <string>

namespace topout {

// A day of the calendar, as the player's clock reads it.
struct DailyDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const DailyDate&) const = default;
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

// "daily-2027-01-03", with "-jumps" after it for that form.
std::string DailyRouteId(const DailyDate& date, bool jumps);
// The date and form of a daily route's id; false for any other id.
bool ParseDailyRouteId(const std::string& routeID, DailyDate& date, bool& jumps);

} // namespace topout
