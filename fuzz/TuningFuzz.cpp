// The tuning values: read, handed to the climbing records, and made into the climber's clips,
// which are then sampled before, inside and past their ends.
#include "fuzz/FuzzKit.h"
#include "engine/animation/AnimatorController.h"
#include "game/animation/figure/ClimberClips.h"
#include "game/climbing/ClimbingTuning.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/timers/HoldTimerData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    topout::ClimbingTuning tuning;
    std::string error;
    if (!topout::ParseTuning(fuzz::Text(data, size), tuning, error)) return 0;
    topout::MoveData move;
    topout::PositionData positions;
    topout::HoldTimerData timers;
    topout::ApplyTuning(tuning, move, positions, timers);
    const auto controller = topout::BuildClimberController(tuning.clipLengths);
    for (const auto& [name, state] : controller->States()) {
        if (!state.clip) continue;
        for (const auto& track : state.clip->tracks)
            for (float t : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f}) track.Sample(t);
    }
    return 0;
}
