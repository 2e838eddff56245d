/*
 * Turns the text of an input script into a list of events in time order, or into one error that
 * names the file and line. ParseTimeline cuts the text into lines, Tokens splits a line into
 * words, and LineParser fills an event from the words after the time. Parsing stops at the first
 * bad line and drops the events read so far, so a script is taken whole or not at all. Tokens are
 * views into the script's text, which has to stay alive while it is parsed.
 */
#include "platform/headless/Timeline.h"

#include "engine/store/AtomicFile.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace headless {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Plain decimals only ("2", "0.25", ".5"): an exponent or "inf" in a script is a typo, not a time.
bool IsDecimal(std::string_view s, bool allowSign) {
    // Only one sign is dropped, so "+-5" fails at the second one.
    if (allowSign && !s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
    bool digits = false, point = false;
    for (char c : s) {
        if (IsDigit(c))
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    // Needs at least one digit, which turns away an empty string, "-" and "." but lets "5."
    // through.
    return digits;
}

// False for a number too large to hold (a time of 1 followed by 400 zeros), which would
// otherwise read as 0.
bool ToDouble(std::string_view s, double& value) {
    // from_chars does not accept a leading plus, though IsDecimal does.
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check makes sure the whole string was used, not just a number at its start.
    return ec == std::errc() && end == s.data() + s.size();
}

// Cuts the number to its first 24 characters, so one with hundreds of digits still gives a
// readable message.
std::string OutOfRange(std::string_view s) {
    std::string text = "number ";
    text.append(s.substr(0, 24));
    if (s.size() > 24) text += "...";
    return text + " is out of range";
}

bool ToFinger(std::string_view s, int& finger) {
    if (s.empty()) return false;
    // Digits are checked first because from_chars would take a minus sign; a number too large for
    // an int fails below.
    for (char c : s)
        if (!IsDigit(c)) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), finger);
    return ec == std::errc() && end == s.data() + s.size();
}

// Bytes that would not show (a NUL, a control character) are written as \xNN, so the message
// names what is really in the file.
std::string Quoted(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = "'";
    for (const char c : s) {
        // The unsigned byte keeps UTF-8 bytes from 0x80 up out of the escaped range, where a
        // signed char would be negative and count as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xf];
        } else {
            text += c;
        }
    }
    return text += "'";
}

// A '#' starts a comment even inside a word, so "shot a#b.png" leaves only "shot" and "a". The
// carriage return counts as space, which lets files with Windows line ends parse the same way. A
// blank or comment line gives no tokens.
std::vector<std::string_view> Tokens(std::string_view line) {
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> tokens;
    constexpr std::string_view kSpace = " \t\r\v\f";
    size_t at = 0;
    while ((at = line.find_first_not_of(kSpace, at)) != std::string_view::npos) {
        size_t end = line.find_first_of(kSpace, at);
        if (end == std::string_view::npos) end = line.size();
        tokens.push_back(line.substr(at, end - at));
        at = end;
    }
    return tokens;
}

// Parses one line's tokens after the time; returns an error message, empty when fine.
class LineParser {
public:
    // Keeps references to both arguments, so the tokens and the event must outlive the parser.
    LineParser(const std::vector<std::string_view>& t, TimelineEvent& e) : tokens(t), event(e) {}

    // Reads tokens[1] unchecked: the caller has to make sure that a verb follows the time. After
    // an error the event may be partly filled and must be dropped.
    std::string Parse() {
        const std::string_view verb = tokens[1];
        if (verb == "key") return Key();
        if (verb == "pad") return Pad();
        if (verb == "axis") return Axis();
        if (verb == "touch") return Pointer(EventKind::Touch, "expected 'touch FINGER down|move|up X Y'");
        if (verb == "mouse") return Pointer(EventKind::Mouse, "expected 'mouse down|move|up X Y'");
        if (verb == "press") return Named(EventKind::Press, "expected 'press OBJECT'");
        if (verb == "type") return Named(EventKind::Type, "expected 'type TEXT'");
        if (verb == "shot") return File(EventKind::Shot, "expected 'shot FILE.png'", ".png");
        if (verb == "dump") return File(EventKind::Dump, "expected 'dump FILE.json'", ".json");
        if (verb == "quit") {
            event.kind = EventKind::Quit;
            return Rest(2);
        }
        return "unknown verb " + Quoted(verb) + " (expected key, touch, mouse, pad, axis, type, press, shot, dump or quit)";
    }

private:
    std::string Key() {
        event.kind = EventKind::Key;
        if (tokens.size() < 4) return "expected 'key NAME down|up'";
        if (!engine::KeyFromName(std::string(tokens[2]), event.key))
            return "unknown key " + Quoted(tokens[2]);
        return DownUp();
    }

    std::string Pad() {
        event.kind = EventKind::Pad;
        if (tokens.size() < 4) return "expected 'pad BUTTON down|up'";
        if (!engine::PadButtonFromName(std::string(tokens[2]), event.button))
            return "unknown gamepad button " + Quoted(tokens[2]);
        return DownUp();
    }

    // The fourth token of a key or a button: pressed or let go.
    std::string DownUp() {
        if (tokens[3] == "down")
            event.action = Action::Down;
        else if (tokens[3] == "up")
            event.action = Action::Up;
        else
            return "expected 'down' or 'up', got " + Quoted(tokens[3]);
        return Rest(4);
    }

    std::string Axis() {
        event.kind = EventKind::Axis;
        if (tokens.size() < 4) return "expected 'axis NAME VALUE'";
        if (!engine::PadAxisFromName(std::string(tokens[2]), event.axis))
            return "unknown gamepad axis " + Quoted(tokens[2]);
        if (!IsDecimal(tokens[3], true)) return "expected an axis value from -1 to 1, got " + Quoted(tokens[3]);
        double value = 0;
        // IsDecimal has already passed, so this catches numbers such as "1.5" or ones too large
        // for a double.
        if (!ToDouble(tokens[3], value) || value < -1 || value > 1) return "expected an axis value from -1 to 1, got " + Quoted(tokens[3]);
        event.value = static_cast<float>(value);
        return Rest(4);
    }

    // Walks the tokens with `at`, as the finger shifts what follows by one. For "1.2 touch 0 down
    // 270 480" the finger is token 2, the action token 3 and the position tokens 4 and 5, and
    // Rest(6) finds nothing left. For the mouse the action is token 2. An "up" needs a position as
    // well.
    std::string Pointer(EventKind kind, const char* usage) {
        event.kind = kind;
        // A touch names its finger first; the mouse has only the one button.
        size_t at = 2;
        if (kind == EventKind::Touch) {
            if (tokens.size() < 6) return usage;
            if (!ToFinger(tokens[at], event.finger))
                return "expected a finger number, got " + Quoted(tokens[at]);
            ++at;
        } else if (tokens.size() < 5) {
            return usage;
        }
        const std::string_view action = tokens[at++];
        if (action == "down")
            event.action = Action::Down;
        else if (action == "move")
            event.action = Action::Move;
        else if (action == "up")
            event.action = Action::Up;
        else
            return "expected 'down', 'move' or 'up', got " + Quoted(action);
        for (float* coordinate : {&event.position.x, &event.position.y}) {
            const std::string_view value = tokens[at++];
            if (!IsDecimal(value, true)) return "expected a position in pixels, got " + Quoted(value);
            double pixels = 0;
            // The limit is the largest float, since converting a larger double to float is
            // undefined.
            if (!ToDouble(value, pixels) || std::fabs(pixels) > std::numeric_limits<float>::max())
                return OutOfRange(value);
            *coordinate = static_cast<float>(pixels);
        }
        return Rest(at);
    }

    // Takes a single word: text with a space in it fails in Rest as an unexpected token.
    std::string Named(EventKind kind, const char* usage) {
        event.kind = kind;
        if (tokens.size() < 3) return usage;
        event.text = std::string(tokens[2]);
        return Rest(3);
    }

    std::string File(EventKind kind, const char* usage, std::string_view extension) {
        if (std::string message = Named(kind, usage); !message.empty()) return message;
        const std::string& file = event.text;
        // The size check turns away a bare ".png", which ends with the extension but has no name
        // before it.
        if (!file.ends_with(extension) || file.size() == extension.size())
            return "expected a " + std::string(extension) + " file name, got " + Quoted(file);
        return "";
    }

    // `used` is the number of tokens the verb has consumed, time and verb included; the first one
    // beyond that is reported.
    std::string Rest(size_t used) const {
        if (tokens.size() > used) return "unexpected " + Quoted(tokens[used]) + " at the end of the line";
        return "";
    }

    const std::vector<std::string_view>& tokens;
    TimelineEvent& event;
};

} // namespace

std::string TimelineError::ToString() const {
    if (line <= 0) return file + ": " + message;
    return file + ":" + std::to_string(line) + ": " + message;
}

// Reads line by line, counting blank and comment lines too, so line numbers match what an editor
// shows. Events with equal times are allowed and keep their order in the file; only a step back in
// time is an error.
TimelineParse ParseTimeline(std::string_view text, const std::string& displayName) {
    TimelineParse result;
    auto fail = [&](int line, std::string message) {
        // Clearing the events keeps a caller from playing half a script.
        result.events.clear();
        result.error = TimelineError{displayName, line, std::move(message)};
        return result;
    };
    // The time as written in the script, so the order message quotes it unchanged and not as a
    // reformatted double.
    std::string_view previousTime;
    int previousLine = 0;
    int lineNumber = 0;
    // A byte-order mark, as some editors write at the start of a UTF-8 file, is not a time.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    size_t at = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    // With `<=` the text after the last newline is read as a line too, even when empty; `at` then
    // becomes size + 1 and the loop ends.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;

        const auto tokens = Tokens(line);
        if (tokens.empty()) continue;
        if (!IsDecimal(tokens[0], false))
            return fail(lineNumber, "expected a time in seconds, got " + Quoted(tokens[0]));
        TimelineEvent event;
        if (!ToDouble(tokens[0], event.time)) return fail(lineNumber, OutOfRange(tokens[0]));
        event.line = lineNumber;
        if (!result.events.empty() && event.time < result.events.back().time)
            return fail(lineNumber, "time " + std::string(tokens[0]) + " is earlier than " +
                                        std::string(previousTime) + " on line " +
                                        std::to_string(previousLine) + "; events must be in time order");
        // LineParser relies on this check, as it reads the verb without one.
        if (tokens.size() < 2) return fail(lineNumber, "expected a verb after the time");
        if (std::string message = LineParser(tokens, event).Parse(); !message.empty())
            return fail(lineNumber, std::move(message));
        previousTime = tokens[0];
        previousLine = lineNumber;
        result.events.push_back(std::move(event));
    }
    return result;
}

TimelineParse LoadTimeline(const std::string& path) {
    std::string text, error;
    if (!engine::ReadWholeFile(path, text, &error, engine::kMaxContentBytes)) {
        TimelineParse result;
        result.error = TimelineError{path, 0, "cannot open the input timeline: " + error};
        return result;
    }
    return ParseTimeline(text, path);
}

// Only y is flipped: on a screen 800 high, 480 from the top becomes 320 from the bottom.
engine::Vector2 ScreenToEngine(engine::Vector2 topLeft, engine::Vector2 screenSize) {
    return {topLeft.x, screenSize.y - topLeft.y};
}

} // namespace headless
