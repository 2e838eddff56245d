/*
 * Checks the parser that turns a line-based text script into timed input events, and the
 * conversion of screen positions to engine positions. A good script gives a list of events that
 * remember their line numbers; a bad one gives an error with source name, line and problem, and an
 * empty list. The larger tests walk a table of inputs and expected results, and print the input on
 * failure so that the broken row can be found. Loading from disk is tested apart, since it has
 * limits of its own on the kind and size of file.
 */
#include "platform/headless/Timeline.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

namespace headless {
namespace {

// Parses a script of one line and returns its event. After a failed parse it returns a default
// event instead of indexing an empty vector, so the caller's checks still run and report.
TimelineEvent ParseOne(const std::string& line) {
    TimelineParse parse = ParseTimeline(line, "t.txt");
    EXPECT_TRUE(parse.ok()) << line << " -> " << (parse.error ? parse.error->ToString() : "");
    EXPECT_EQ(parse.events.size(), 1u) << line;
    return parse.events.empty() ? TimelineEvent{} : parse.events[0];
}

TEST(TimelineTest, ReadsEveryVerb) {
    // One row holds a line and the event expected from it. Fields that a verb does not use hold
    // fillers, such as Key::Space or Action::Down, and the loop below skips them. Time, kind, line
    // and text are compared for all rows, so a verb without a text must leave it empty.
    struct Case {
        std::string line;
        double time;
        EventKind kind;
        Action action;
        engine::Key key;
        int finger;
        engine::Vector2 position;
        std::string text;
    };
    // The rows also pin the number format: ".25", "2." and "+3" are accepted. The last row shows
    // that tabs, repeated spaces, a trailing comment and the carriage return of a Windows line
    // ending do no harm.
    const std::vector<Case> cases = {
        {"0 key space down", 0, EventKind::Key, Action::Down, engine::Key::Space, 0, {}, ""},
        {"1.5 key pagedown up", 1.5, EventKind::Key, Action::Up, engine::Key::PageDown, 0, {}, ""},
        {".25 key 1 down", 0.25, EventKind::Key, Action::Down, engine::Key::Num1, 0, {}, ""},
        {"2. key f12 down", 2, EventKind::Key, Action::Down, engine::Key::F12, 0, {}, ""},
        {"3 touch 2 move 10.5 -4", 3, EventKind::Touch, Action::Move, engine::Key::Space, 2, {10.5f, -4}, ""},
        {"3 touch 0 up 1 2", 3, EventKind::Touch, Action::Up, engine::Key::Space, 0, {1, 2}, ""},
        {"4 mouse down 270 480", 4, EventKind::Mouse, Action::Down, engine::Key::Space, 0, {270, 480}, ""},
        {"4 mouse move +3 0", 4, EventKind::Mouse, Action::Move, engine::Key::Space, 0, {3, 0}, ""},
        {"5 press PlayButton", 5, EventKind::Press, Action::Down, engine::Key::Space, 0, {}, "PlayButton"},
        {"5 press TITLE_MENU/playButton", 5, EventKind::Press, Action::Down, engine::Key::Space, 0, {},
         "TITLE_MENU/playButton"},
        {"6 dump title.json", 6, EventKind::Dump, Action::Down, engine::Key::Space, 0, {}, "title.json"},
        {"6 shot out/menu.png", 6, EventKind::Shot, Action::Down, engine::Key::Space, 0, {}, "out/menu.png"},
        {"7 quit", 7, EventKind::Quit, Action::Down, engine::Key::Space, 0, {}, ""},
        {"\t8   quit   # done, trailing spaces and a comment\r",
         8,
         EventKind::Quit,
         Action::Down,
         engine::Key::Space,
         0,
         {},
         ""},
    };
    for (const Case& c : cases) {
        const TimelineEvent e = ParseOne(c.line);
        EXPECT_DOUBLE_EQ(e.time, c.time) << c.line;
        EXPECT_EQ(e.kind, c.kind) << c.line;
        EXPECT_EQ(e.line, 1) << c.line;
        // Touch and mouse both carry a position and an action, but the finger is compared for
        // touch alone.
        const bool pointer = c.kind == EventKind::Touch || c.kind == EventKind::Mouse;
        if (c.kind == EventKind::Key) {
            EXPECT_EQ(e.key, c.key) << c.line;
        }
        if (c.kind == EventKind::Key || pointer) {
            EXPECT_EQ(e.action, c.action) << c.line;
        }
        if (c.kind == EventKind::Touch) {
            EXPECT_EQ(e.finger, c.finger) << c.line;
        }
        if (pointer) {
            EXPECT_EQ(e.position, c.position) << c.line;
        }
        EXPECT_EQ(e.text, c.text) << c.line;
    }
}

// Buttons and axes fill different fields: a button event sets button and action, an axis event
// sets axis and value.
TEST(TimelineTest, ReadsGamepadButtonsAndAxesBySdlsNames) {
    const TimelineEvent button = ParseOne("1 pad leftshoulder down");
    EXPECT_EQ(button.kind, EventKind::Pad);
    EXPECT_EQ(button.button, engine::PadButton::LeftShoulder);
    EXPECT_EQ(button.action, Action::Down);
    EXPECT_EQ(ParseOne("1 pad dpup up").action, Action::Up);
    const TimelineEvent axis = ParseOne("2 axis righty -0.75");
    EXPECT_EQ(axis.kind, EventKind::Axis);
    EXPECT_EQ(axis.axis, engine::PadAxis::RightY);
    EXPECT_FLOAT_EQ(axis.value, -0.75f);
}

TEST(TimelineTest, CommentsAndBlankLinesKeepLineNumbers) {
    const std::string text = "# a script\n"
                             "\n"
                             "0.5 key up down   # reach\n"
                             "   \n"
                             "0.5 key up up\n"
                             "#1 quit\n"
                             "1 quit";
    const TimelineParse parse = ParseTimeline(text, "t.txt");
    ASSERT_TRUE(parse.ok()) << parse.error->ToString();
    ASSERT_EQ(parse.events.size(), 3u);
    EXPECT_EQ(parse.events[0].line, 3);
    EXPECT_EQ(parse.events[1].line, 5);
    EXPECT_EQ(parse.events[2].line, 7);
    // An empty script is valid and simply has no events; only malformed text is an error.
    EXPECT_TRUE(ParseTimeline("", "t.txt").ok());
    EXPECT_TRUE(ParseTimeline("\n\n# nothing\n", "t.txt").events.empty());
}

// Messages are compared whole, so a change of wording in the parser has to be made here as well.
TEST(TimelineTest, MalformedLinesNameTheFileTheLineAndTheProblem) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Range rows: 1 with 400 zeros is too large for a double, which holds a time, while 1 with 39
    // zeros fits a double but not the float of a position, whose limit is about 3.4e38. The
    // message cuts a long number to 24 characters, sign included: 1 and 23 zeros, or -1 and 22
    // zeros. In the row with a zero byte the length 19 is given (12 + 1 + 6), as the string would
    // otherwise end at that byte. The last row repeats 1.5 without complaint and fails only when
    // time goes back to 1.25.
    const std::vector<Case> cases = {
        {"0 key foo down", "t.txt:1: unknown key 'foo'"},
        {"0 quit\n\n0 touch 0 sideways 1 2", "t.txt:3: expected 'down', 'move' or 'up', got 'sideways'"},
        {"0 key space move", "t.txt:1: expected 'down' or 'up', got 'move'"},
        {"0 key space", "t.txt:1: expected 'key NAME down|up'"},
        {"0 jump", "t.txt:1: unknown verb 'jump' (expected key, touch, mouse, pad, axis, type, press, shot, dump or quit)"},
        {"0 pad z down", "t.txt:1: unknown gamepad button 'z'"},
        {"0 pad a", "t.txt:1: expected 'pad BUTTON down|up'"},
        {"0 pad start held", "t.txt:1: expected 'down' or 'up', got 'held'"},
        {"0 axis leftz 1", "t.txt:1: unknown gamepad axis 'leftz'"},
        {"0 axis leftx 1.5", "t.txt:1: expected an axis value from -1 to 1, got '1.5'"},
        {"0 axis righty nan", "t.txt:1: expected an axis value from -1 to 1, got 'nan'"},
        {"0 axis righty", "t.txt:1: expected 'axis NAME VALUE'"},
        {"0", "t.txt:1: expected a verb after the time"},
        {"-1 quit", "t.txt:1: expected a time in seconds, got '-1'"},
        {"1e3 quit", "t.txt:1: expected a time in seconds, got '1e3'"},
        {"1" + std::string(400, '0') + " quit", "t.txt:1: number 1" + std::string(23, '0') + "... is out of range"},
        {"0 quit\n0.5 touch 0 down 1 1" + std::string(39, '0'),
         "t.txt:2: number 1" + std::string(23, '0') + "... is out of range"},
        {"0 mouse down -1" + std::string(39, '0') + " 2", "t.txt:1: number -1" + std::string(22, '0') + "... is out of range"},
        {"key space down", "t.txt:1: expected a time in seconds, got 'key'"},
        {"0 touch x down 1 2", "t.txt:1: expected a finger number, got 'x'"},
        {"0 touch 0 down 1", "t.txt:1: expected 'touch FINGER down|move|up X Y'"},
        {"0 touch 0 down 1 y", "t.txt:1: expected a position in pixels, got 'y'"},
        {"0 mouse down 1", "t.txt:1: expected 'mouse down|move|up X Y'"},
        {"0 mouse click 1 2", "t.txt:1: expected 'down', 'move' or 'up', got 'click'"},
        {"0 press", "t.txt:1: expected 'press OBJECT'"},
        {"0 shot", "t.txt:1: expected 'shot FILE.png'"},
        {"0 shot menu.jpg", "t.txt:1: expected a .png file name, got 'menu.jpg'"},
        {"0 dump", "t.txt:1: expected 'dump FILE.json'"},
        {"0 dump screen.txt", "t.txt:1: expected a .json file name, got 'screen.txt'"},
        {"0 dump .json", "t.txt:1: expected a .json file name, got '.json'"},
        {"0 quit now", "t.txt:1: unexpected 'now' at the end of the line"},
        {"0 key space down twice", "t.txt:1: unexpected 'twice' at the end of the line"},
        // A byte that would not show is named, not dropped.
        {std::string("0 touch 0 do\0wn 1 1", 19), "t.txt:1: expected 'down', 'move' or 'up', got 'do\\x00wn'"},
        {"1.5 quit\n1.5 quit\n1.25 quit",
         "t.txt:3: time 1.25 is earlier than 1.5 on line 2; events must be in time order"},
    };
    for (const Case& c : cases) {
        const TimelineParse parse = ParseTimeline(c.text, "t.txt");
        // Stops the test here if no error was set, because the next line dereferences it.
        ASSERT_FALSE(parse.ok()) << c.text;
        EXPECT_EQ(parse.error->ToString(), c.message) << c.text;
        // One bad line discards the whole script: the second row starts with a valid quit, and
        // even that is not returned.
        EXPECT_TRUE(parse.events.empty()) << c.text;
    }
}

TEST(TimelineTest, OnlyARegularFileOfAtMostEightMebibytesIsRead) {
    // A pipe would block and a device never ends: neither is opened.
    for (const std::string path : {"/nonexistent/topout/input.txt", "/dev/zero", "/tmp"}) {
        const TimelineParse parse = LoadTimeline(path);
        ASSERT_FALSE(parse.ok()) << path;
        EXPECT_TRUE(parse.error->ToString().starts_with(path + ": cannot open the input timeline: ")) << path;
        EXPECT_EQ(parse.error->line, 0) << path;
    }
    const std::string big = ::testing::TempDir() + "/big-timeline.txt";
    {
        std::FILE* file = std::fopen(big.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        // Blocks of 64 KiB filled with '#' and no line break form one long comment. That would
        // parse without error, so only the size limit can make this load fail.
        const std::string line(1 << 16, '#');
        // 8 MiB is 128 blocks of 64 KiB, so 129 blocks pass the limit by one.
        for (int i = 0; i < 129; ++i)
            std::fwrite(line.data(), 1, line.size(), file);
        // Closing flushes the buffered bytes, so the loader sees the full size.
        std::fclose(file);
    }
    const TimelineParse parse = LoadTimeline(big);
    ASSERT_FALSE(parse.ok());
    EXPECT_NE(parse.error->ToString().find("larger than the 8 MiB"), std::string::npos) << parse.error->ToString();
    std::remove(big.c_str());
}

TEST(TimelineTest, AByteOrderMarkAtTheStartIsSkipped) {
    // The literal is split because a hex escape takes in all hex digits that follow: joined up,
    // "\xBF0" would swallow the 0 of the time.
    const TimelineParse parse = ParseTimeline("\xEF\xBB\xBF" "0.5 quit\n", "t.txt");
    ASSERT_TRUE(parse.ok()) << parse.error->ToString();
    ASSERT_EQ(parse.events.size(), 1u);
    EXPECT_EQ(parse.events[0].time, 0.5);
}

// x stays as it is and y becomes height - y, so 200 gives 960 - 200 = 760. The top edge maps to
// 960, the full height, not to 959.
TEST(TimelineTest, ScreenPositionsFlipIntoTheEnginesYUpPixels) {
    const engine::Vector2 screen{540, 960};
    EXPECT_EQ(ScreenToEngine({0, 0}, screen), engine::Vector2(0, 960));
    EXPECT_EQ(ScreenToEngine({100, 960}, screen), engine::Vector2(100, 0));
    EXPECT_EQ(ScreenToEngine({270, 200}, screen), engine::Vector2(270, 760));
}

} // namespace
} // namespace headless
