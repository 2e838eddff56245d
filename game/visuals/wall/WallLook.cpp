/*
 * Copies the stored contrast setting into the look on every update; anything but "True" is off.
 */
#include "game/visuals/wall/WallLook.h"

#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"

namespace topout {

void ContrastSetting::Update() {
    if (look) look->highContrast = engine::Runtime::Current().settings().GetString(WallLook::kContrastKey, "False") == "True";
}

} // namespace topout
