/*
 * Start reads the stored "Quality" number and passes it through one of the setters to Apply, which
 * stores the tier, sets the platform level and switches all four object lists. Each call sets
 * shown or hidden afresh, so tiers can follow one another in any order.
 */
#include "game/visuals/quality/QualityToggler.h"

#include "engine/platform/DeviceCaps.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"

namespace topout {

namespace {

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const engine::Ref<engine::GameObject>& object : objects)
        if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

// Anything but medium or high, a missing setting included, is the low tier.
void QualityToggler::Start() {
    switch (engine::Runtime::Current().settings().GetInt("Quality", 0)) {
    case 1:
        SetMediumQuality();
        break;
    case 2:
        SetHighQuality();
        break;
    default:
        SetLowQuality();
        break;
    }
}

void QualityToggler::SetHighQuality() { Apply(2); }
void QualityToggler::SetMediumQuality() { Apply(1); }
void QualityToggler::SetLowQuality() { Apply(0); }

void QualityToggler::Apply(int tier) {
    engine::Runtime& rt = engine::Runtime::Current();
    rt.settings().SetInt("Quality", tier);
    rt.device().SetQualityLevel(tier);
    // Medium shows both `midQualityObjects` and `replacementsMid`. An object placed in several
    // lists ends up as the last of these calls leaves it.
    ShowAll(highQualityObjects, tier == 2);
    ShowAll(midQualityObjects, tier >= 1);
    ShowAll(replacementsMid, tier == 1);
    ShowAll(replacementsLow, tier == 0);
}

} // namespace topout
