/*
 * Reads and writes the switches in the current runtime's settings; without a runtime, a switch
 * reads as on and a stored value is dropped.
 */
#include "game/sound/SoundSettings.h"

#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"

namespace topout::sound_settings {

bool IsOn(const char* key) {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    return !rt || rt->settings().GetString(key, "True") == "True";
}

void Store(const char* key, const std::string& value) {
    if (engine::Runtime* rt = engine::Runtime::CurrentOrNull()) rt->settings().SetString(key, value);
}

} // namespace topout::sound_settings
