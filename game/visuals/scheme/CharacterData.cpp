/*
 * Looks up the selected character's gender code, treating a selection outside the list as 0.
 */
#include "game/visuals/scheme/CharacterData.h"

namespace topout {

int CharacterData::GetGender() const {
    if (characterSelected < 0 || static_cast<size_t>(characterSelected) >= maleFemale.size()) return 0;
    return maleFemale[static_cast<size_t>(characterSelected)];
}

} // namespace topout
