/*
 * Turns JSON text into the catalogue, route and save records and back into text. Parse builds the
 * document, fills a fresh record through the overloaded Read functions and hands it over only when
 * all of it was accepted; the first wrong member ends the reading and is named by its path. Absent
 * members keep their defaults and unknown ones are passed over, so files with fewer or more fields
 * still load. Writing runs through ordered objects to Dump. Reader and writer must spell each key
 * alike, or the value is lost between saving and loading.
 */
#include "game/content/ContentJson.h"

#include "game/content/ContentRecords.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>

namespace topout {

namespace {

using json = nlohmann::json;
// Keeps members in the order they are added, so records come out in field order.
using ordered = nlohmann::ordered_json;

// Returns false so that a reader can set the message and fail in one statement. The top level has
// an empty path and gives, for example, "document: expected an object".
bool Expected(const std::string& path, const char* what, std::string& error) {
    error = (path.empty() ? std::string("document") : path) + ": expected " + what;
    return false;
}

// Joins "routeData" and "grade" to "routeData.grade"; at the top level no dot is put in front.
std::string Join(const std::string& prefix, const char* key) {
    return prefix.empty() ? key : prefix + "." + key;
}

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; drop that.
std::string PlainMessage(const std::string& what) {
    const size_t close = what.find("] ");
    // Cuts only when both the prefix and its closing bracket are found, so other messages come
    // through whole. The 2 skips the bracket and the space after it.
    return what.rfind("[json.exception.", 0) == 0 && close != std::string::npos ? what.substr(close + 2)
                                                                                : what;
}

// ---------------------------------------------------------------- reading values

// Declared up front so the templates below find the record readers too.
bool Read(const json& v, const std::string& path, engine::Vector2& out, std::string& error);
// A record whose reader stands below the list and member templates needs its line here if they are
// to read it. Metadata, RouteContent and SaveGame have none because only Parse reads them, and it
// comes after their readers.
bool Read(const json& v, const std::string& path, RouteMetadata& out, std::string& error);
bool Read(const json& v, const std::string& path, AreaMetadata& out, std::string& error);
bool Read(const json& v, const std::string& path, HoldDataRuntime& out, std::string& error);
bool Read(const json& v, const std::string& path, RouteRuntime& out, std::string& error);
bool Read(const json& v, const std::string& path, DailyRecord& out, std::string& error);

// Strict about the type: a number or a null is an error and is not turned into text.
bool Read(const json& v, const std::string& path, std::string& out, std::string& error) {
    if (!v.is_string()) return Expected(path, "a text", error);
    out = v.get<std::string>();
    return true;
}

bool Read(const json& v, const std::string& path, bool& out, std::string& error) {
    if (!v.is_boolean()) return Expected(path, "true or false", error);
    out = v.get<bool>();
    return true;
}

// Goes by how nlohmann stored the number: unsigned, signed or floating. Its is_number_integer is
// true for unsigned values too, so the unsigned case must come first. Otherwise
// 18446744073709551615 would be fetched as a signed -1 and pass the range test.
bool Read(const json& v, const std::string& path, int& out, std::string& error) {
    if (!v.is_number()) return Expected(path, "a number", error);
    constexpr std::int64_t lowest = std::numeric_limits<int>::min(),
                           highest = std::numeric_limits<int>::max();
    if (v.is_number_unsigned()) {
        // 2147483647 passes and 2147483648 is refused, so the cast below cannot change the value.
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(highest))
            return Expected(path, "a 32-bit whole number", error);
        out = static_cast<int>(v.get<std::uint64_t>());
        return true;
    }
    if (v.is_number_integer()) {
        const std::int64_t i = v.get<std::int64_t>();
        if (i < lowest || i > highest) return Expected(path, "a 32-bit whole number", error);
        out = static_cast<int>(i);
        return true;
    }
    // Some writers give whole numbers a fraction part ("3.0").
    const double d = v.get<double>();
    // 3.0 passes, 3.5 fails the first test and 3e9 the last. The range has to be tested before the
    // cast, since converting a double that does not fit an int is undefined behaviour.
    if (d != std::trunc(d) || d < static_cast<double>(lowest) || d > static_cast<double>(highest))
        return Expected(path, "a 32-bit whole number", error);
    out = static_cast<int>(d);
    return true;
}

bool Read(const json& v, const std::string& path, float& out, std::string& error) {
    if (!v.is_number()) return Expected(path, "a number", error);
    const double d = v.get<double>();
    // Refuses 1e39, which fits a double but not a float. The negated form also catches NaN, for
    // which the comparison is false.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return Expected(path, "a 32-bit float", error);
    out = static_cast<float>(d);
    return true;
}

template <class T>
bool Read(const json& v, const std::string& path, std::vector<T>& out, std::string& error) {
    if (!v.is_array()) return Expected(path, "an array", error);
    // Entries gather in a local list, so `out` keeps its old entries when one of the new ones is
    // wrong.
    std::vector<T> items;
    items.reserve(v.size());
    // A route's lists run to thousands of entries: an entry's path is spelled out only for the
    // message of one that is wrong.
    static const std::string kUnnamed;
    for (size_t i = 0; i < v.size(); ++i) {
        T item{};
        if (!Read(v[i], kUnnamed, item, error)) {
            // Fails in the same way as the read above and is made only for its message, which now
            // names the entry, as in "routes[3].grade". The result is not needed, since the entry
            // is already known to be wrong.
            Read(v[i], path + "[" + std::to_string(i) + "]", item, error);
            return false;
        }
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

// Tells Member at compile time whether T is a vector. Null is let through for lists only; a null
// number, text or record goes on to Read and is an error.
template <class T> constexpr bool kIsList = false;
template <class T> constexpr bool kIsList<std::vector<T>> = true;

// A member that is absent keeps the value `out` already has; so does a list written as null,
// which is how some writers say "no entries".
template <class T>
bool Member(const json& record, const std::string& prefix, const char* key, T& out, std::string& error) {
    const auto it = record.find(key);
    if (it == record.end() || (kIsList<T> && it->is_null())) return true;
    return Read(*it, Join(prefix, key), out, error);
}

// ---------------------------------------------------------------- reading records

bool Read(const json& v, const std::string& path, engine::Vector2& out, std::string& error) {
    if (!v.is_object()) return Expected(path, "an object", error);
    return Member(v, path, "x", out.x, error) && Member(v, path, "y", out.y, error);
}

bool Read(const json& v, const std::string& path, RouteMetadata& out, std::string& error) {
    if (!v.is_object()) return Expected(path, "an object", error);
    // The chain stops at the first member that fails, so its message is not overwritten by a later
    // one. Members before it are already filled in by then, which does no harm because Parse and
    // the list reader work on a record they drop on failure.
    return Member(v, path, "routeID", out.routeID, error) && Member(v, path, "sceneID", out.sceneID, error) &&
           Member(v, path, "displayName", out.displayName, error) &&
           Member(v, path, "grade", out.grade, error) &&
           Member(v, path, "unlockPoints", out.unlockPoints, error) &&
           Member(v, path, "moveGoals", out.moveGoals, error);
}

bool Read(const json& v, const std::string& path, AreaMetadata& out, std::string& error) {
    if (!v.is_object()) return Expected(path, "an object", error);
    return Member(v, path, "sceneID", out.sceneID, error) &&
           Member(v, path, "displayName", out.displayName, error) &&
           Member(v, path, "unlockPoints", out.unlockPoints, error);
}

// An empty object is accepted and leaves both lists as a new Metadata has them; an array or a bare
// value at the top is refused.
bool Read(const json& v, const std::string& path, Metadata& out, std::string& error) {
    if (!v.is_object()) return Expected(path, "an object", error);
    return Member(v, path, "routes", out.routes, error) && Member(v, path, "areas", out.areas, error);
}

bool Read(const json& v, const std::string& path, HoldDataRuntime& out, std::string& error) {
    if (!v.is_object()) return Expected(path, "an object", error);
    return Member(v, path, "routeID", out.routeID, error) &&
           Member(v, path, "holdArrayFlat", out.holdArrayFlat, error) &&
           Member(v, path, "lockArrayFlat", out.lockArrayFlat, error) &&
           Member(v, path, "dimensions", out.dimensions, error);
}

bool Read(const json& v, const std::string& path, RouteRuntime& out, std::string& error) {
    if (!v.is_object()) return Expected(path, "an object", error);
    return Member(v, path, "routeID", out.routeID, error) &&
           Member(v, path, "routeName", out.routeName, error) && Member(v, path, "gymID", out.gymID, error) &&
           Member(v, path, "grade", out.grade, error) &&
           Member(v, path, "dimensions", out.dimensions, error) &&
           Member(v, path, "starMoves", out.starMoves, error) &&
           Member(v, path, "boulderID", out.boulderID, error) &&
           Member(v, path, "holdColor", out.holdColor, error) &&
           Member(v, path, "canTop", out.canTop, error) && Member(v, path, "holds", out.holds, error);
}

bool Read(const json& v, const std::string& path, RouteContent& out, std::string& error) {
    if (!v.is_object()) return Expected(path, "an object", error);
    return Member(v, path, "routeData", out.routeData, error) &&
           Member(v, path, "holdsData", out.holdsData, error);
}

// Reached through the list reader, so a wrong day is reported with its index, such as
// "daily[2].bestMoves".
bool Read(const json& v, const std::string& path, DailyRecord& out, std::string& error) {
    if (!v.is_object()) return Expected(path, "an object", error);
    return Member(v, path, "date", out.date, error) && Member(v, path, "bestMoves", out.bestMoves, error) &&
           Member(v, path, "done", out.done, error);
}

// Has to accept a save without "daily" or "assisted", because WriteSaveGame leaves each of them
// out when it is empty.
bool Read(const json& v, const std::string& path, SaveGame& out, std::string& error) {
    if (!v.is_object()) return Expected(path, "an object", error);
    return Member(v, path, "levels", out.levels, error) && Member(v, path, "stars", out.stars, error) &&
           Member(v, path, "attempts", out.attempts, error) &&
           Member(v, path, "bestMoves", out.bestMoves, error) && Member(v, path, "sends", out.sends, error) &&
           Member(v, path, "flashes", out.flashes, error) && Member(v, path, "daily", out.daily, error) &&
           Member(v, path, "assisted", out.assisted, error);
}

template <class Record> bool Parse(const std::string& text, Record& out, std::string& error) {
    try {
        // Throws on malformed text; the handlers below turn that into an error message and a false
        // result.
        const json doc = json::parse(text);
        // Read into a local record first, so the caller's record is untouched whenever this
        // returns false.
        Record record;
        if (!Read(doc, "", record, error)) return false;
        out = std::move(record);
        return true;
    } catch (const json::exception& e) {
        // This handler must come before the one for std::exception, which is the base of
        // json::exception; the other way round the prefix would stay in the message.
        error = PlainMessage(e.what());
    } catch (const std::exception& e) {
        // Takes what is not a JSON error, such as a failed allocation.
        error = e.what();
    }
    return false;
}

// ---------------------------------------------------------------- writing

ordered Write(engine::Vector2 v) { return ordered{{"x", v.x}, {"y", v.y}}; }

// Entries go in by nlohmann's own conversion, which suits numbers, flags, texts and lists of
// these. Lists of records such as routes, areas and days are built by hand in the writers below.
template <class T> ordered Write(const std::vector<T>& items) {
    // Starts as an array because a default-built value is null, and an empty list would then be
    // written as null instead of [].
    ordered list = ordered::array();
    for (const T& item : items)
        list.push_back(item);
    return list;
}

// nlohmann makes an object of a braced list when each entry is a pair that begins with a text, so
// each line here must keep that shape; otherwise the result would be an array.
ordered Write(const HoldDataRuntime& h) {
    return ordered{{"routeID", h.routeID},
                   {"holdArrayFlat", Write(h.holdArrayFlat)},
                   {"lockArrayFlat", Write(h.lockArrayFlat)},
                   {"dimensions", Write(h.dimensions)}};
}

ordered Write(const RouteRuntime& r) {
    return ordered{
        {"routeID", r.routeID},     {"routeName", r.routeName},          {"gymID", r.gymID},
        {"grade", r.grade},         {"dimensions", Write(r.dimensions)}, {"starMoves", Write(r.starMoves)},
        {"boulderID", r.boulderID}, {"holdColor", r.holdColor},          {"canTop", r.canTop},
        {"holds", Write(r.holds)}};
}

// The -1 asks for one line without indentation, and false leaves non-ASCII letters as they are.
// Bytes that are not valid UTF-8 become the replacement character; with the default handler, dump
// would throw, and the writers here catch nothing.
std::string Dump(const ordered& doc) { return doc.dump(-1, ' ', false, ordered::error_handler_t::replace); }

} // namespace

bool ParseMetadata(const std::string& text, Metadata& out, std::string& error) {
    return Parse(text, out, error);
}

bool ParseRouteContent(const std::string& text, RouteContent& out, std::string& error) {
    return Parse(text, out, error);
}

bool ParseSaveGame(const std::string& text, SaveGame& out, std::string& error) {
    return Parse(text, out, error);
}

std::string WriteMetadata(const Metadata& metadata) {
    // Made arrays from the start for the same reason as in the list writer: a catalogue without
    // routes still gives [].
    ordered routes = ordered::array(), areas = ordered::array();
    for (const RouteMetadata& r : metadata.routes)
        routes.push_back(ordered{{"routeID", r.routeID},
                                 {"sceneID", r.sceneID},
                                 {"displayName", r.displayName},
                                 {"grade", r.grade},
                                 {"unlockPoints", r.unlockPoints},
                                 {"moveGoals", Write(r.moveGoals)}});
    for (const AreaMetadata& a : metadata.areas)
        areas.push_back(ordered{
            {"sceneID", a.sceneID}, {"displayName", a.displayName}, {"unlockPoints", a.unlockPoints}});
    return Dump(ordered{{"routes", routes}, {"areas", areas}});
}

std::string WriteRouteContent(const RouteContent& content) {
    return Dump(ordered{{"routeData", Write(content.routeData)}, {"holdsData", Write(content.holdsData)}});
}

std::string WriteSaveGame(const SaveGame& save) {
    ordered doc{{"levels", Write(save.levels)},          {"stars", Write(save.stars)},
                {"attempts", Write(save.attempts)},      {"bestMoves", Write(save.bestMoves)},
                {"sends", Write(save.sends)},            {"flashes", Write(save.flashes)}};
    // A player who never climbed a daily route keeps the file an older build wrote.
    if (!save.daily.empty()) {
        ordered days = ordered::array();
        for (const DailyRecord& d : save.daily)
            days.push_back(ordered{{"date", d.date}, {"bestMoves", d.bestMoves}, {"done", d.done}});
        // A new key goes to the end of an ordered object, so the days follow the fixed members and
        // "assisted", when present, comes after them.
        doc["daily"] = std::move(days);
    }
    // Left out when empty, so a player who never slows the timers keeps the file as it was.
    if (!save.assisted.empty()) doc["assisted"] = Write(save.assisted);
    return Dump(doc);
}

} // namespace topout
