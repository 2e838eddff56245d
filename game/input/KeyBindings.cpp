#include "game/input/KeyBindings.h"

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/climbing/MoveData.h"

#include <cctype>
#include <initializer_list>

namespace topout {

using engine::Key;
using engine::Vector3;

namespace {

struct ActionInfo {
    const char* setting;
    Key key;
    const char* words;
};

constexpr ActionInfo kActions[] = {
    {"Key.HandsUp", Key::Up, "Hands up"},       {"Key.HandsDown", Key::Down, "Hands down"},
    {"Key.HandsLeft", Key::Left, "Hands left"}, {"Key.HandsRight", Key::Right, "Hands right"},
    {"Key.FeetUp", Key::W, "Feet up"},          {"Key.FeetDown", Key::S, "Feet down"},
    {"Key.FeetLeft", Key::A, "Feet left"},      {"Key.FeetRight", Key::D, "Feet right"},
    {"Key.Jump", Key::Space, "Jump"},           {"Key.Pause", Key::Escape, "Pause"},
    {"Key.Hint", Key::H, "Hint"},
};
static_assert(sizeof(kActions) / sizeof(kActions[0]) == static_cast<size_t>(Action::Count));

constexpr MoveCommand kMoves[] = {
    {MoveData::kHands, Vector3::Up()}, {MoveData::kHands, Vector3::Down()},
    {MoveData::kHands, Vector3::Left()}, {MoveData::kHands, Vector3::Right()},
    {MoveData::kFeet, Vector3::Up()},  {MoveData::kFeet, Vector3::Down()},
    {MoveData::kFeet, Vector3::Left()}, {MoveData::kFeet, Vector3::Right()},
};

} // namespace

bool IsMove(Action action) { return static_cast<int>(action) < static_cast<int>(Action::Jump); }

MoveCommand CommandOf(Action action) { return kMoves[static_cast<size_t>(action)]; }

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

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string KeyBindings::NameKeys(std::string text) const {
    const KeyBindings defaults;
    auto moved = [&](std::initializer_list<Action> actions) {
        for (const Action action : actions)
            if (KeyFor(action) != defaults.KeyFor(action)) return true;
        return false;
    };
    auto labels = [&](std::initializer_list<Action> actions) {
        std::string joined;
        for (const Action action : actions)
            joined += (joined.empty() ? "" : " ") + Label(action);
        return joined;
    };
    using enum Action;
    if (moved({HandsUp, HandsLeft, HandsDown, HandsRight})) {
        const std::string hands = labels({HandsUp, HandsLeft, HandsDown, HandsRight});
        ReplaceAll(text, "the arrow keys", hands);
        ReplaceAll(text, "arrow keys", hands);
        ReplaceAll(text, "arrows", hands);
        ReplaceAll(text, "an arrow", "a hands key (" + hands + ")");
        ReplaceAll(text, "press up", "press " + Label(HandsUp));
    }
    if (moved({FeetUp, FeetLeft, FeetDown, FeetRight})) ReplaceAll(text, "W A S D", labels({FeetUp, FeetLeft, FeetDown, FeetRight}));
    if (moved({Jump})) ReplaceAll(text, "Space", Label(Jump));
    return text;
}

std::string KeyBindings::Label(Action action) const {
    std::string label = engine::KeyName(KeyFor(action));
    if (!label.empty()) label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    return label;
}

} // namespace topout
