/*
 * Hides every marker, then shows the one the number picks.
 */
#include "game/feedback/LockSwitcher_Editor.h"

#include "engine/scene/GameObject.h"

namespace topout {

void LockSwitcher_Editor::SetLock(int lockType) {
    for (const auto& sprite : lockSprites)
        if (engine::GameObject* object = sprite.Get()) object->SetActive(false);
    if (lockType <= 0 || static_cast<size_t>(lockType) > lockSprites.size()) return;
    // Numbers start at 1 and slots at 0: lock 3 picks slot 2.
    if (engine::GameObject* object = lockSprites[static_cast<size_t>(lockType - 1)].Get())
        object->SetActive(true);
}

} // namespace topout
