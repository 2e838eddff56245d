/*
 * Connects the jump rules to the running game, handing them the content manager's catalogue and
 * the progress manager's star total, both fetched anew on each call.
 */
#include "game/climbing/rules/PlayerJumps.h"

#include "game/climbing/rules/ClimbRules.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"

namespace topout {

bool PlayerJumpsOpen() {
    const ProgressManager* progress = ProgressManager::instance();
    const ContentManager* content = ContentManager::instance();
    return progress && content && climb_rules::JumpsOpen(content->routeMetadata, progress->GetTotalStars());
}

int JumpsOpenAtStars() {
    const ContentManager* content = ContentManager::instance();
    return content ? climb_rules::JumpStars(content->routeMetadata) : -1;
}

std::string JumpsOpenWords() {
    const int stars = JumpsOpenAtStars();
    // Zero stars still gives the sentence with the number; only a negative count gives the other.
    return stars >= 0 ? "Jumps open at " + std::to_string(stars) + " stars" : "Jumps are not open yet";
}

} // namespace topout
