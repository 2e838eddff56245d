/*
 * Checks how browser input becomes game input: key codes to engine keys, page positions to buffer
 * pixels, and touch ids to small finger ids. The finger tests depend on the order of their calls,
 * because the id a new finger gets follows from which fingers are still down.
 */
#include "platform/web/WebInput.h"

#include <gtest/gtest.h>

#include <set>

namespace web {
namespace {

TEST(WebKeysTest, EveryGameKeyButTheWindowKeysHasAPageCode) {
    const char* codes[] = {"ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "KeyW", "KeyA", "KeyS", "KeyD",
                           "KeyH", "KeyL", "Space", "Enter", "NumpadEnter", "Escape", "Backspace", "PageUp", "PageDown",
                           "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7",
                           "Digit8", "Digit9", "KeyZ", "ControlLeft", "ControlRight", "ShiftLeft", "ShiftRight"};
    // A set, so letters reached by both loops and pairs such as ControlLeft and ControlRight count
    // once: 26 letters, 10 digits, 4 arrows and 8 others make 48.
    std::set<engine::Key> reached;
    for (const char* code : codes) {
        engine::Key key;
        ASSERT_TRUE(KeyFromCode(code, key)) << code;
        reached.insert(key);
    }
    // Every letter the key bindings can name.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        engine::Key key;
        ASSERT_TRUE(KeyFromCode(std::string("Key") + letter, key)) << letter;
        EXPECT_EQ(engine::KeyName(key), std::string(1, static_cast<char>(letter - 'A' + 'a')));
        reached.insert(key);
    }
    // F11 and F12 stay with the browser (full screen, its tools).
    EXPECT_EQ(reached.size(), static_cast<size_t>(engine::Key::Count) - 2);
    // Up serves as a marker: a rejected code must leave the output key untouched, and matching is
    // case-sensitive, so "arrowup" fails.
    engine::Key key = engine::Key::Up;
    for (const char* browserKey : {"F11", "F12", "F5", "Minus", "", "arrowup"}) {
        EXPECT_FALSE(KeyFromCode(browserKey, key)) << browserKey;
    }
    EXPECT_EQ(key, engine::Key::Up);
}

TEST(WebInputTest, PagePositionsBecomeBufferPixelsFromTheBottom) {
    const engine::Vector2 buffer{1170, 2532};
    // Positions are scaled by 3 before y is flipped: 20 * 3 = 60 pixels below the top of a 2532
    // pixel buffer.
    const engine::Vector2 top = PageToInput(10, 20, 3, buffer);
    EXPECT_FLOAT_EQ(top.x, 30);
    EXPECT_FLOAT_EQ(top.y, 2532 - 60);
    const engine::Vector2 corner = PageToInput(390, 844, 3, buffer);
    EXPECT_FLOAT_EQ(corner.x, 1170);
    EXPECT_FLOAT_EQ(corner.y, 0);
}

TEST(WebFingerIdsTest, EachNewFingerTakesTheLowestFreeId) {
    FingerIds ids;
    EXPECT_EQ(ids.Down(9001), 0);
    EXPECT_EQ(ids.Down(42), 1);
    EXPECT_EQ(ids.Down(7), 2);
    EXPECT_EQ(ids.Find(42), 1);
    EXPECT_EQ(ids.Up(9001), 0);
    EXPECT_EQ(ids.Find(9001), -1);
    // The first finger's id is free again; the others keep theirs.
    EXPECT_EQ(ids.Down(5), 0);
    EXPECT_EQ(ids.Find(7), 2);
}

TEST(WebFingerIdsTest, UnknownRepeatedAndSurplusFingersGetNoId) {
    FingerIds ids;
    EXPECT_EQ(ids.Up(3), -1);
    EXPECT_EQ(ids.Find(3), -1);
    EXPECT_EQ(ids.Down(3), 0);
    // Unlike sdl::FingerIds, which returns the id already held.
    EXPECT_EQ(ids.Down(3), -1); // a second start of a finger already down
    // Finger 3 holds id 0, so kMaxFingers - 1 more fill every slot.
    for (long finger = 100; finger < 100 + FingerIds::kMaxFingers - 1; ++finger)
        EXPECT_GE(ids.Down(finger), 1);
    EXPECT_EQ(ids.Down(999), -1);
    EXPECT_EQ(ids.Up(999), -1);
    EXPECT_EQ(ids.Up(3), 0);
    EXPECT_EQ(ids.Down(999), 0);
}

} // namespace
} // namespace web
