#pragma once

#include <string>

namespace engine {
class Toggle;
}

// The player's switches, as the pause and settings pages both offer them. A switch announces
// its new value ("True" or "False") on the bus and the owning subsystem reacts; the vibrate and
// holds switches also store it themselves, since nothing else does for them.
namespace topout::menu_switches {

// Whether the stored text under `key` is "True"; a missing key reads as `fallback`.
bool Stored(const std::string& key, const std::string& fallback);
// The switch follows the stored value; a change is announced like a press.
void ShowStored(engine::Toggle* toggle, const std::string& key, const std::string& fallback);

const char* Text(bool on);

// `store`: the settings page writes "VirtualButtons" itself, the pause page leaves that to the
// on-screen buttons of the climbing scene.
void VirtualButtons(bool on, bool store);
// `log`: the pause page says what it toggled.
void Music(bool on, bool log);
void Sound(bool on, bool log);
void Vibrate(bool on);
void Holds(bool on);

// Calls `handler` with the switch's new value whenever it changes.
void OnChange(engine::Toggle* toggle, void (*handler)(bool));

// The switches both pages have (any may be missing).
struct PageSwitches {
    engine::Toggle* virtualButtons = nullptr;
    engine::Toggle* music = nullptr;
    engine::Toggle* sound = nullptr;
    engine::Toggle* vibrate = nullptr;
    engine::Toggle* holds = nullptr;
    engine::Toggle* contrast = nullptr;
};
enum class Page { Pause, Settings };
// Attaches the handlers, once per page: the pause page says what it toggled and leaves
// "VirtualButtons" to the on-screen buttons; the settings page stores it.
void Wire(const PageSwitches& switches, Page page);
// Every switch shows its stored value.
void ShowStored(const PageSwitches& switches);

} // namespace topout::menu_switches
