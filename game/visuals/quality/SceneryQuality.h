#pragma once

namespace topout {

// How much of the backdrop to draw: 0 low, 1 medium, 2 high. The player's "Quality" setting
// when there is one, otherwise the tier the device rating suggests (the weakest devices low,
// the strongest high, the rest medium).
int SceneryQualityTier();

} // namespace topout
