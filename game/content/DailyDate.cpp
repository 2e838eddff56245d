/*
 * Converts dates between three forms: calendar fields, text (plain or inside a daily route's id)
 * and a running day number. Both parsers write their results only on success, so a failed call
 * leaves the caller's date and form untouched. ParseDailyRouteId strips the id's prefix and suffix
 * and leaves the rest to ParseDailyDate. DayNumber and DateOfDay undo each other, both using years
 * that start on 1 March.
 */
#include "game/content/DailyDate.h"

#include <algorithm>
#include <ctime>

namespace topout {

namespace {

const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

constexpr const char* kIdPrefix = "daily-";
constexpr const char* kJumpsSuffix = "-jumps";

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, as it indexes the table; IsRealDate tests it before calling here.
int DaysIn(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

std::string Padded(int value, int width) {
    std::string text = std::to_string(value);
    return std::string(text.size() < static_cast<size_t>(width) ? width - text.size() : 0, '0') + text;
}

} // namespace

bool IsRealDate(const DailyDate& date) {
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysIn(date.year, date.month);
}

bool ParseDailyDate(const std::string& text, DailyDate& out, std::string& problem) {
    bool shaped = text.size() == 10;
    // With only digits around the two dashes, the std::stoi calls below cannot throw.
    for (size_t i = 0; shaped && i < text.size(); ++i)
        shaped = i == 4 || i == 7 ? text[i] == '-' : text[i] >= '0' && text[i] <= '9';
    if (!shaped) {
        problem = "'" + text + "' is not a date of the form YYYY-MM-DD";
        return false;
    }
    const DailyDate date{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                         std::stoi(text.substr(8, 2))};
    if (date.year < 1) {
        problem = text + ": there is no year 0";
        return false;
    }
    if (date.month < 1 || date.month > 12) {
        problem = text + ": there is no month " + std::to_string(date.month);
        return false;
    }
    if (!IsRealDate(date)) {
        // Year and month have passed by now, so only the day can be wrong (00 included) and the
        // month is a valid index.
        problem = text + ": " + kMonthNames[date.month - 1] + " " + std::to_string(date.year) + " has " +
                  std::to_string(DaysIn(date.year, date.month)) + " days";
        return false;
    }
    out = date;
    return true;
}

std::string DateText(const DailyDate& date) {
    return Padded(date.year, 4) + "-" + Padded(date.month, 2) + "-" + Padded(date.day, 2);
}

std::string ShortDateText(const DailyDate& date) {
    // A default date has month 0, which would index before the table; it reads "0000-00-00"
    // instead.
    if (!IsRealDate(date)) return DateText(date);
    return std::to_string(date.day) + " " + kMonths[date.month - 1];
}

// Days from the civil calendar by whole eras of 400 years (146097 days each).
std::int64_t DayNumber(const DailyDate& date) {
    // January and February belong to the year before, which puts the leap day at the end of the
    // shifted year.
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    // Division truncates towards zero, so a negative year is shifted first to round down: -1 falls
    // in era -1.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // Counting March as month 0, (153 * month + 2) / 5 gives the days before it: 0, 31, 61, 92.
    // 1970-01-01 is month 10, day 306 of year 1969, and comes out as 0 in the end.
    const std::int64_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

DailyDate DateOfDay(std::int64_t day) {
    day += 719468;
    const std::int64_t era = (day >= 0 ? day : day - 146096) / 146097;
    const std::int64_t dayOfEra = day - era * 146097;
    // Takes the leap days out before dividing by 365; the last day of an era, 146096, becomes
    // 145999 and so year 399, not 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of DayNumber: day 306 gives 10, which is January of the next
    // calendar year.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int d = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yearOfEra + era * 400 + (m <= 2 ? 1 : 0));
    return {y, m, d};
}

DailyDate LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Without a local time the UTC day stands in.
    if (!localtime_r(&now, &local)) return DateOfDay(static_cast<std::int64_t>(now / 86400));
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string DailyRouteId(const DailyDate& date, bool jumps) {
    return kIdPrefix + DateText(date) + (jumps ? kJumpsSuffix : "");
}

bool ParseDailyRouteId(const std::string& routeID, DailyDate& date, bool& jumps) {
    const std::string prefix = kIdPrefix, suffix = kJumpsSuffix;
    if (!routeID.starts_with(prefix)) return false;
    std::string rest = routeID.substr(prefix.size());
    const bool withJumps = rest.ends_with(suffix);
    // "2027-01-03-jumps" becomes "2027-01-03"; anything else left over fails the exact date check.
    if (withJumps) rest.resize(rest.size() - suffix.size());
    std::string problem;
    if (!ParseDailyDate(rest, date, problem)) return false;
    jumps = withJumps;
    return true;
}

} // namespace topout
