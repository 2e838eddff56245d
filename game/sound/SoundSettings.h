#pragma once

#include <string>

namespace topout::sound_settings {

// The settings-store keys of the two switches, "True" or "False", on when missing.
inline constexpr const char* kSoundKey = "Sound";
inline constexpr const char* kMusicKey = "Music";

// Whether the switch under `key` is on.
bool IsOn(const char* key);
// Stores a toggle's payload under `key`.
void Store(const char* key, const std::string& value);

} // namespace topout::sound_settings
