/*
 * Fills a card from values its caller has already looked up. Init first writes the card as if
 * open, then darkens the picture and replaces the star count if it is locked.
 */
#include "game/menus/choice/Area.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/overlay/TextFit.h"

#include <cmath>

namespace topout {

namespace {

// Rounds to the nearest whole number, halves away from zero: 2.5 gives "3".
std::string Whole(float value) { return std::to_string(static_cast<long>(std::lround(value))); }

} // namespace

void Area::Init(const std::string& name, int index, bool unlocked, engine::Vector2 stars, float unlockPoints) {
    if (nameTextMesh) {
        nameTextMesh->text = name;
        FitTextToWidth(*nameTextMesh, nameTextMesh->fontSize, kSmallestName);
    }
    if (statsTextMesh) statsTextMesh->text = Whole(stars.x) + "/" + Whole(stars.y);
    // An index with no picture leaves the image's texture as it was.
    if (areaImage && index >= 0 && static_cast<size_t>(index) < areaImages.size())
        areaImage->texture = areaImages[static_cast<size_t>(index)];
    if (lockedMark) lockedMark->SetActive(!unlocked);
    if (starMark) starMark->SetActive(unlocked);
    if (unlocked) return;
    if (areaImage) areaImage->color = kLockedTint;
    if (statsTextMesh) statsTextMesh->text = "Unlocks at " + Whole(unlockPoints) + " stars.";
}

} // namespace topout
