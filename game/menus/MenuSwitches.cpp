/*
 * Links the pages' toggles with the settings store and the event bus. Wire attaches the handlers,
 * and a press then sends an event, writes "True" or "False" under a key, or does both. ShowStored
 * goes the other way, from the store to the toggles. A page may leave toggles out, since null ones
 * are skipped in both directions.
 */
#include "game/menus/MenuSwitches.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Toggle.h"
#include "game/core/EventManager.h"
#include "game/visuals/wall/WallLook.h"

namespace topout::menu_switches {

namespace {

engine::SettingsStore& Store() { return engine::Runtime::Current().settings(); }

} // namespace

const char* Text(bool on) { return on ? "True" : "False"; }

bool Stored(const std::string& key, const std::string& fallback) {
    // The match is exact: a stored "true" or "1" reads as off, so writers go through Text.
    return Store().GetString(key, fallback) == "True";
}

void ShowStored(engine::Toggle* toggle, const std::string& key, const std::string& fallback) {
    if (toggle) toggle->SetIsOn(Stored(key, fallback));
}

void VirtualButtons(bool on, bool store) {
    EventManager::TriggerEvent(EventManager::VIRTUAL_BUTTONS_TOGGLE, on);
    if (store) Store().SetString("VirtualButtons", Text(on));
}

void Music(bool on, bool log) {
    if (log) engine::Log::Info(std::string("Music toggled ") + Text(on));
    EventManager::TriggerEvent(EventManager::MUSIC_TOGGLE, on);
}

void Sound(bool on, bool log) {
    if (log) engine::Log::Info(std::string("Sound toggled ") + Text(on));
    EventManager::TriggerEvent(EventManager::SOUND_TOGGLE, on);
}

void Vibrate(bool on) {
    Store().SetString("Vibrate", Text(on));
}

void Holds(bool on) {
    EventManager::TriggerEvent(EventManager::HOLDS_TOGGLE, on);
    Store().SetString("Holds", Text(on));
}

void OnChange(engine::Toggle* toggle, void (*handler)(bool)) {
    if (toggle) toggle->onValueChanged.push_back(handler);
}

void Wire(const PageSwitches& switches, Page page) {
    const bool pause = page == Page::Pause;
    // The page is chosen here, not at the press. The lambdas capture nothing, which lets them
    // convert to the plain function pointer OnChange takes.
    OnChange(switches.virtualButtons, pause ? [](bool on) { VirtualButtons(on, false); }
                                            : [](bool on) { VirtualButtons(on, true); });
    OnChange(switches.music, pause ? [](bool on) { Music(on, true); } : [](bool on) { Music(on, false); });
    OnChange(switches.sound, pause ? [](bool on) { Sound(on, true); } : [](bool on) { Sound(on, false); });
    OnChange(switches.vibrate, Vibrate);
    OnChange(switches.holds, Holds);
}

// Once wired, a switch that changes here runs its handler: with "False" stored and the holds
// switch on, Holds(false) sends the event and writes the same "False" back.
void ShowStored(const PageSwitches& switches) {
    ShowStored(switches.virtualButtons, "VirtualButtons", "False");
    ShowStored(switches.music, "Music", "True");
    ShowStored(switches.sound, "Sound", "True");
    ShowStored(switches.vibrate, "Vibrate", "True");
    ShowStored(switches.holds, "Holds", "True");
    ShowStored(switches.contrast, WallLook::kContrastKey, "False");
}

} // namespace topout::menu_switches
