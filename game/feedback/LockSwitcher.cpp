#include "game/feedback/LockSwitcher.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace topout {

void LockSwitcher::SetLock(engine::Vector4 lockType) {
    const float sides[] = {lockType.x, lockType.y, lockType.z, lockType.w};
    const size_t count = std::min<size_t>(lockSprites.size(), 4);
    for (size_t i = 0; i < count; ++i)
        if (engine::GameObject* sprite = lockSprites[i].Get()) sprite->SetActive(sides[i] == 1);
}

} // namespace topout
