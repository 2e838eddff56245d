/*
 * Reads and steps the choice within a list of colours.
 */
#include "game/visuals/scheme/ColorScheme.h"

namespace topout {

engine::Color ColorScheme::GetColor(int index) const {
    if (index < 0 || index >= ColorCount()) return {0, 0, 0, 1};
    return colors[static_cast<size_t>(index)];
}

int ColorScheme::UpdateIndex(int increment) {
    currentIndex += increment;
    // With 5 colours, -1 becomes 4 and 5 becomes 0. With none, this line gives -1 and the next
    // brings it to 0.
    if (currentIndex < 0) currentIndex = ColorCount() - 1;
    if (currentIndex >= ColorCount() || currentIndex < 0) currentIndex = 0;
    return currentIndex;
}

} // namespace topout
