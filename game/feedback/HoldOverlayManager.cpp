/*
 * Hands out hold overlays by cell and takes them back. An overlay sits in activeOverlays while it
 * marks a hold and in overlayPool once it is let go, even if it is still fading out. Adding draws
 * from the pool through TakeOverlay; deactivating and dissolving return overlays to it. The
 * entries are references that can go empty, so each is tested before use.
 */
#include "game/feedback/HoldOverlayManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "game/climbing/grid/GridData.h"
#include "game/content/HoldCode.h"
#include "game/feedback/HoldOverlay.h"

namespace topout {

// Searches the pool from the front, dropping entries whose overlay is gone, then falls back on the
// template. Returns null when neither yields an overlay, which the caller has to handle.
HoldOverlay* HoldOverlayManager::TakeOverlay() {
    // An overlay still fading out of the hold just left stays on it until it is done, so the
    // player sees the old hold let go while the new one lights up.
    for (auto it = overlayPool.begin(); it != overlayPool.end();) {
        HoldOverlay* overlay = it->Get();
        if (!overlay) {
            it = overlayPool.erase(it);
            continue;
        }
        if (overlay->Fading()) {
            ++it;
            continue;
        }
        overlayPool.erase(it);
        overlay->gameObject().SetActive(true);
        return overlay;
    }
    if (!overlayTemplate) {
        engine::Log::Error("HoldOverlayManager has no overlay template");
        return nullptr;
    }
    engine::GameObject* copy = overlayTemplate(engine::Runtime::Current());
    if (!copy) return nullptr;
    copy->SetParent(&gameObject());
    HoldOverlay* overlay = copy->GetComponent<HoldOverlay>();
    if (!overlay) engine::Log::Error("HoldOverlayManager: the overlay template has no HoldOverlay");
    return overlay;
}

void HoldOverlayManager::AddOverlayAtPosition(engine::Vector2 pos, float time, engine::Color color,
                                              int holdSize) {
    // Checked before an overlay is taken, since a taken one has already left the pool.
    if (holdSize < 0) return;
    HoldOverlay* overlay = TakeOverlay();
    if (!overlay) return;
    overlay->ChangeSize(holdSize);
    overlay->ChangeColor(color, 0);
    // Appear has to come last: a colour change stops whatever the overlay is doing and would cut
    // off the fade in.
    overlay->Appear(pos, time);
    activeOverlays.push_back(overlay->refAs<HoldOverlay>());
}

void HoldOverlayManager::AddPath(const std::vector<engine::Vector2>& positions, engine::Color col,
                                 float time) {
    engine::Log::Info("addpath");
    for (engine::Vector2 p : positions)
        AddOverlayAtPosition(p, time, col, SizeStepAt(p));
}

void HoldOverlayManager::DeactivateAtPosition(engine::Vector2 pos, float time) {
    // Walking backwards keeps the indices still to be visited valid when an entry is erased.
    // Several overlays on one cell are all released, and empty references are dropped on the way.
    for (size_t i = activeOverlays.size(); i-- > 0;) {
        HoldOverlay* overlay = activeOverlays[i].Get();
        if (overlay && !(overlay->pos == pos)) continue;
        if (overlay) {
            overlay->Dissolve(time);
            overlayPool.push_back(activeOverlays[i]);
        }
        activeOverlays.erase(activeOverlays.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void HoldOverlayManager::DeactivateAll() {
    for (const auto& entry : activeOverlays) {
        HoldOverlay* overlay = entry.Get();
        if (!overlay) continue;
        overlay->Dissolve(0);
        // With its object inactive the overlay no longer counts as fading, so TakeOverlay can hand
        // it out straight away.
        overlay->gameObject().SetActive(false);
        overlayPool.push_back(entry);
    }
    activeOverlays.clear();
}

void HoldOverlayManager::DissolveAll() {
    for (const auto& entry : activeOverlays) {
        HoldOverlay* overlay = entry.Get();
        if (!overlay) continue;
        overlay->Dissolve(0.5f);
        overlayPool.push_back(entry);
    }
    activeOverlays.clear();
}

void HoldOverlayManager::BlinkAtPos(engine::Vector2 position, engine::Color col) {
    // Only the first overlay found on the cell blinks: 0.1 seconds towards the colour and 0.1
    // back.
    for (const auto& entry : activeOverlays)
        if (HoldOverlay* overlay = entry.Get(); overlay && overlay->pos == position) {
            overlay->StartSequence(overlay->PingPongColorRoutine(0.1f, col));
            return;
        }
}

int HoldOverlayManager::SizeStepAt(engine::Vector2 cell) const {
    // Tiny has code 1 and Medium 3, so a medium hold gives step 2.
    const Point* point = grid ? grid->GetPointAt({cell.x, cell.y, 0}) : nullptr;
    // The size steps start with the tiny holds.
    return point ? point->pointTypeID - CodeNumber(HoldCode::Tiny) : -1;
}

} // namespace topout
