/*
 * Turns a block code into a raise of the matching event channel, skipping channels left unset.
 */
#include "game/tutorial/TutorialControlsManager.h"

#include "game/core/GameEvent.h"

namespace topout {

void TutorialControlsManager::BlockInput(int type) {
    GameEvent* channels[] = {blockHands, blockFeet, blockAll, unblockAll};
    if (type < 0 || type > 3 || !channels[type]) return;
    channels[type]->Raise();
}

} // namespace topout
