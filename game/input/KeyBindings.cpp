/*
 * Keeps one key per action and translates between actions, move commands, stored key names and the
 * words a player reads. Two constant tables indexed by the value of Action drive it: one holds
 * settings names, default keys and descriptions, the other the body part and direction of each
 * move. A binding table starts from the defaults, takes over the stored names, may be changed by
 * Bind and is written back one action at a time by Store.
 */
#include "game/input/KeyBindings.h"

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/climbing/MoveData.h"

#include <cctype>
#include <initializer_list>
#include <utility>
#include <vector>

namespace topout {

using engine::Key;
using engine::Vector3;

namespace {

struct ActionInfo {
    const char* setting;
    Key key;
    const char* words;
};

// Rows are picked by index, so they must stand in the order of the Action enum; the assertion
// below checks their number, not their order.
constexpr ActionInfo kActions[] = {
    {"Key.HandsUp", Key::Up, "Hands up"},       {"Key.HandsDown", Key::Down, "Hands down"},
    {"Key.HandsLeft", Key::Left, "Hands left"}, {"Key.HandsRight", Key::Right, "Hands right"},
    {"Key.FeetUp", Key::W, "Feet up"},          {"Key.FeetDown", Key::S, "Feet down"},
    {"Key.FeetLeft", Key::A, "Feet left"},      {"Key.FeetRight", Key::D, "Feet right"},
    {"Key.Jump", Key::Space, "Jump"},           {"Key.Pause", Key::Escape, "Pause"},
    {"Key.Hint", Key::H, "Hint"},
};
static_assert(sizeof(kActions) / sizeof(kActions[0]) == static_cast<size_t>(Action::Count));

// Ends before Jump, so CommandOf may be given only an action that IsMove accepts, as
// Steering::Press makes sure first.
constexpr MoveCommand kMoves[] = {
    {MoveData::kHands, Vector3::Up()}, {MoveData::kHands, Vector3::Down()},
    {MoveData::kHands, Vector3::Left()}, {MoveData::kHands, Vector3::Right()},
    {MoveData::kFeet, Vector3::Up()},  {MoveData::kFeet, Vector3::Down()},
    {MoveData::kFeet, Vector3::Left()}, {MoveData::kFeet, Vector3::Right()},
};

} // namespace

// Relies on the moves standing before Jump in the enum.
bool IsMove(Action action) { return static_cast<int>(action) < static_cast<int>(Action::Jump); }

MoveCommand CommandOf(Action action) { return kMoves[static_cast<size_t>(action)]; }

// A pair that matches no row, such as a zero direction, gives Action::Count; IsMove turns that
// down, so Steering::Press ignores it.
Action MoveAction(int bodyPart, Vector3 direction) {
    for (int i = 0; i < static_cast<int>(Action::Jump); ++i)
        if (kMoves[i].bodyPart == bodyPart && kMoves[i].direction == direction) return static_cast<Action>(i);
    return Action::Count;
}

KeyBindings::KeyBindings() {
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = kActions[i].key;
}

KeyBindings KeyBindings::FromSettings(const engine::SettingsStore& settings, bool warn) {
    KeyBindings bindings;
    for (size_t i = 0; i < bindings.keys.size(); ++i) {
        const std::string name = settings.GetString(kActions[i].setting);
        if (name.empty()) continue;
        if (!engine::KeyFromName(name, bindings.keys[i]) && warn)
            engine::Log::Warning(std::string("settings: ") + kActions[i].setting + " \"" + name +
                                 "\" is not a key; it stays \"" + engine::KeyName(kActions[i].key) + "\"");
    }
    return bindings;
}

const char* KeyBindings::SettingOf(Action action) { return kActions[static_cast<size_t>(action)].setting; }

const char* KeyBindings::Describe(Action action) { return kActions[static_cast<size_t>(action)].words; }

// From the defaults, putting W on HandsUp gives FeetUp the Up key and returns FeetUp. Giving an
// action the key it already has changes nothing and returns Action::Count. Nothing is saved here:
// for a swap to last, both actions have to go through Store.
Action KeyBindings::Bind(Action action, Key key) {
    const Key old = KeyFor(action);
    Action swapped = Action::Count;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key && static_cast<Action>(i) != action) {
            keys[i] = old;
            swapped = static_cast<Action>(i);
        }
    keys[static_cast<size_t>(action)] = key;
    return swapped;
}

void KeyBindings::Store(engine::SettingsStore& settings, Action action) const {
    settings.SetString(SettingOf(action), engine::KeyName(KeyFor(action)));
}

std::string KeyBindings::NameKeys(std::string text) const {
    const KeyBindings defaults;
    auto moved = [&](std::initializer_list<Action> actions) {
        for (const Action action : actions)
            if (KeyFor(action) != defaults.KeyFor(action)) return true;
        return false;
    };
    // In a sentence an arrow key reads as one ("Left arrow"), any other key by its name.
    auto name = [&](Action action) {
        const Key key = KeyFor(action);
        const bool arrow = key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
        return arrow ? Label(action) + " arrow" : Label(action);
    };
    // "I, J, K, L" for all four; "I, J, K or L" for any one of them.
    auto list = [&](std::initializer_list<Action> actions, const char* last) {
        std::string joined;
        size_t i = 0;
        for (const Action action : actions) {
            // The last separator goes only before the final name: of four actions, that is when i
            // is 3.
            if (i > 0) joined += i + 1 == actions.size() ? last : ", ";
            joined += name(action);
            ++i;
        }
        return joined;
    };
    using enum Action;
    // Longer phrases first: "the arrow keys" is one phrase, not "arrow keys" after "the".
    std::vector<std::pair<std::string, std::string>> phrases;
    // One moved key is enough to replace the whole phrase, as it no longer fits all four. With
    // only HandsUp moved to I, the list reads "I, Left arrow, Down arrow, Right arrow".
    if (moved({HandsUp, HandsLeft, HandsDown, HandsRight})) {
        const std::string all = list({HandsUp, HandsLeft, HandsDown, HandsRight}, ", ");
        const std::string any = list({HandsUp, HandsLeft, HandsDown, HandsRight}, " or ");
        phrases = {{"The arrow keys", all},         {"the arrow keys", all},         {"arrow keys", all},
                   {"Keys: arrows", "Keys: " + all}, {"press an arrow", "press " + any}, {"PRESS an arrow", "PRESS " + any},
                   {"press up", "press " + name(HandsUp)}};
    }
    if (moved({FeetUp, FeetLeft, FeetDown, FeetRight}))
        phrases.emplace_back("W A S D", list({FeetUp, FeetLeft, FeetDown, FeetRight}, ", "));
    if (moved({Jump})) phrases.emplace_back("Space", name(Jump));
    // One pass: a key named in place of one phrase is never taken for another.
    std::string shown;
    for (size_t at = 0; at < text.size();) {
        bool replaced = false;
        // The first phrase that matches at this position wins, which is why their order matters.
        // Near the end compare takes only the characters that are left, so a longer phrase simply
        // does not match.
        for (const auto& [phrase, words] : phrases)
            if (text.compare(at, phrase.size(), phrase) == 0) {
                shown += words;
                at += phrase.size();
                replaced = true;
                break;
            }
        if (!replaced) shown += text[at++];
    }
    return shown;
}

std::string KeyBindings::Label(Action action) const {
    std::string label = engine::KeyName(KeyFor(action));
    // toupper is undefined for negative values, so the character passes through unsigned char
    // first.
    if (!label.empty()) label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    return label;
}

} // namespace topout
