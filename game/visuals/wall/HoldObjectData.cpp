/*
 * Looks up a hold template by code; the pointer returned goes into holdObjectArray, so resizing
 * that list can invalidate it.
 */
#include "game/visuals/wall/HoldObjectData.h"

namespace topout {

const HoldObjectData::Template* HoldObjectData::ReturnObjectByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= holdObjectArray.size()) return nullptr;
    const Template& entry = holdObjectArray[static_cast<size_t>(index)];
    return entry ? &entry : nullptr;
}

} // namespace topout
