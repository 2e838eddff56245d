/*
 * Looks up wall and hold colours by index through one shared bounds-checked template.
 */
#include "game/visuals/scheme/ColorHolder.h"

namespace topout {

namespace {
template <class T> const T* Entry(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    // Points into the vector itself, so a reallocation of the list invalidates it.
    return &list[static_cast<size_t>(index)];
}
} // namespace

const WallColors* ColorHolder::GetWallColors(int index) const { return Entry(wallColors, index); }
const HoldColor* ColorHolder::GetHoldColor(int index) const { return Entry(holdColors, index); }

} // namespace topout
