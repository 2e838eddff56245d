#include "game/sound/MasterLevel.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Runtime.h"

namespace topout {

// The mixer may come after the first frames (a page waits for a tap before it may sound).
void MasterLevel::Update() {
    engine::Runtime& rt = gameObject().runtime();
    if (applied || !rt.mixer()) return;
    applied = true;
    rt.mixer()->SetMasterVolume(rt.input.deviceKind == engine::DeviceKind::Handheld ? handheld : desktop);
}

} // namespace topout
