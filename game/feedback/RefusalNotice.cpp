/*
 * Fades a short text and a ring on the canvas in step when a move is refused. Show stores the
 * text, the cell and the time left, Update runs that time down and Clear wipes it. All three call
 * Place, which turns this stored state into the alphas and the ring's position.
 */
#include "game/feedback/RefusalNotice.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"

#include <algorithm>
#include <cmath>

namespace topout {

void RefusalNotice::Show(const std::string& text, engine::Vector3 target) {
    if (text.empty()) return;
    shown = text;
    cell = target;
    left = kShowTime;
    if (bannerText) bannerText->text = text;
    Place();
    EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::Refuse);
}

void RefusalNotice::Clear() {
    shown.clear();
    left = 0;
    Place();
}

void RefusalNotice::Update() {
    if (left <= 0) return;
    // Unscaled time, so the notice still runs out while game time is slowed or stopped.
    left -= engine::Runtime::Current().time().unscaledDeltaTime;
    if (left <= 0) shown.clear();
    Place();
}

void RefusalNotice::Place() {
    const float alpha = shown.empty() ? 0 : std::clamp(left / kFadeTime, 0.0f, 1.0f);
    // Written before the early return below, so an emptied notice turns invisible even without a
    // camera or canvas.
    if (banner) banner->alpha = alpha;
    if (markerGroup) markerGroup->alpha = alpha;
    const engine::Camera* camera = engine::Camera::main();
    const engine::Canvas* canvas = marker ? engine::Canvas::Of(marker->gameObject()) : nullptr;
    if (!camera || !canvas || shown.empty()) return;
    // The ring sits on the aimed cell wherever the camera has the wall.
    const engine::Vector2 screen = engine::Runtime::Current().input.screenSize;
    const float scale = canvas->ScaleFactor(screen);
    if (!(scale > 0)) return;
    const engine::Vector2 centre = camera->WorldToDrawPoint(cell, screen);
    // Dividing by the canvas scale turns pixels into canvas units: 100 pixels a cell at scale 2
    // gives a ring 47.5 wide.
    const float size = camera->PixelsPerUnit(camera->Depth(cell), screen) * 0.95f / scale;
    marker->Pin({0, 0}, {size, size}, {centre.x / scale - size / 2, centre.y / scale - size / 2});
}

} // namespace topout
