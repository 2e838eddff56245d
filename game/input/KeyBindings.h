#pragma once

#include "engine/input/Input.h"

#include <array>
#include <string>

namespace engine {
class SettingsStore;
}

namespace topout {

// What a press means to the climb, whichever device made it.
enum class Action {
    HandsUp,
    HandsDown,
    HandsLeft,
    HandsRight,
    FeetUp,
    FeetDown,
    FeetLeft,
    FeetRight,
    Jump, // held: the jump charges and the next hands move is a jump
    Pause,
    Hint,
    Count
};

// The body part (MoveData::kHands or kFeet) and direction of one of the eight move actions.
struct MoveCommand {
    int bodyPart;
    engine::Vector3 direction;
};
bool IsMove(Action action);
MoveCommand CommandOf(Action action);
// The move action for a body part and one of the four directions.
Action MoveAction(int bodyPart, engine::Vector3 direction);

// The keyboard's binding table: one key per action, kept in the settings store under
// "Key.HandsUp", "Key.Jump", ... as the key's name ("up", "w", "space", "i"). A missing key
// takes the default (arrows for the hands, W A S D for the feet, Space, Escape, H); a name that
// is no key is one warning and the default.
class KeyBindings {
public:
    KeyBindings();
    // `warn`: a name that is no key is told (once per scene, by the steering).
    static KeyBindings FromSettings(const engine::SettingsStore& settings, bool warn = true);

    engine::Key KeyFor(Action action) const { return keys[static_cast<size_t>(action)]; }
    // Puts `key` on `action`. An action that had `key` takes the action's old key instead, so no
    // key ever does two things; that action is returned (Action::Count when none had it).
    Action Bind(Action action, engine::Key key);
    // Writes the action's key into the settings store.
    void Store(engine::SettingsStore& settings, Action action) const;
    // What the action does, as a player reads it: "Hands up", "Jump", "Hint".
    static const char* Describe(Action action);
    // The settings key of an action: "Key.HandsUp", ...
    static const char* SettingOf(Action action);
    // The bound key as a player reads it on the keyboard: "Up", "W", "Space", "I".
    std::string Label(Action action) const;
    // A lesson's words with the keys named as they are bound: "the arrow keys" ("The", or without
    // "the"), "Keys: arrows", "press an arrow", "press up", "W A S D" and "Space" name the default
    // keys; each becomes the bound ones when the player moved them ("I, J, K, L move the hands",
    // "press I, J, K or L"; an arrow key among them reads "Left arrow"). With the default
    // bindings the text is unchanged; the on-screen buttons' arrows are never keys.
    std::string NameKeys(std::string text) const;

private:
    std::array<engine::Key, static_cast<size_t>(Action::Count)> keys;
};

} // namespace topout
