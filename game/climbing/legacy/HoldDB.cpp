/*
 * Finds a hold type's template by index; a type without a parallel template yields null.
 */
#include "game/climbing/legacy/HoldDB.h"

namespace topout {

const HoldDB::Template* HoldDB::GetTemplate(HoldType type) const {
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i] == type) return i < templates.size() ? &templates[i] : nullptr;
    return nullptr;
}

} // namespace topout
