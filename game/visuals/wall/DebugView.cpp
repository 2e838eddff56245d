/*
 * Shows the device rank once at start and a frame rate that changes only after a full batch of
 * frames. Update gathers samples in fps and iterator, then writes the mean and clears both for the
 * next batch.
 */
#include "game/visuals/wall/DebugView.h"

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "game/visuals/quality/CapsInfo.h"

#include <cstdio>
#include <string>

namespace topout {

void DebugView::Start() {
    if (rankTxt) rankTxt->text = std::string("Device rank: ") + CapsRankingName(CapsInfo::Ranking());
}

void DebugView::Update() {
    if (iterator < kFramesAveraged) {
        const float dt = engine::Runtime::Current().time().deltaTime;
        // A zero delta, as in a paused frame, would divide by zero.
        if (dt > 0) fps += 1 / dt;
        ++iterator;
        return;
    }
    char text[32];
    // A mean of per-frame rates: 15 frames of 10 ms and 15 of 20 ms give (1500 + 750) / 30 =
    // 75.00.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(fps / kFramesAveraged));
    if (fpsTxt) fpsTxt->text = text;
    fps = 0;
    iterator = 0;
}

void DebugView::ToggleEffects() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Info("DebugView: no main camera");
        return;
    }
    engine::Log::Info("main camera: " + camera->gameObject().name);
    engine::Log::Info(std::string("camera: ") + (camera->orthographic ? "orthographic" : "perspective") +
                      ", post-processing " + (postProcessing ? "on" : "off"));
    postProcessing = !postProcessing;
}

void DebugView::Reload() {
    engine::Runtime& rt = engine::Runtime::Current();
    if (engine::Scene* scene = rt.activeScene()) rt.LoadScene(scene->name);
}

} // namespace topout
