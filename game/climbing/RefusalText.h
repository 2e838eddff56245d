#pragma once

#include "game/climbing/rules/ClimbRules.h"

#include <string>

namespace topout {

// The words a player reads when a command is refused: "No hold there", "Too far: bring your
// feet up", "Locked from this side", "Jumps open at 14 stars"; nothing for a move that is only
// held back. `holdThere` tells whether the aimed cell holds a hold one can take (a move onto
// bare wall says so even when it is also out of reach); `jumpStars` is the star count that
// opens the jumps, below 0 when unknown. Every reason of the rules becomes words here.
std::string RefusalText(const climb_rules::Verdict& verdict, const climb_rules::Command& command, bool holdThere,
                        int jumpStars);

} // namespace topout
