#pragma once

#include <string>

namespace topout {

// Whether this player's stars open the jumps, by the progress keeper's count and the catalogue
// of the content manager; false while either is missing.
bool PlayerJumpsOpen();
// The stars that open them, by the content manager's catalogue; -1 while it is missing.
int JumpsOpenAtStars();
// When they open, as the player reads it: "Jumps open at 14 stars" ("Jumps are not open yet"
// while the catalogue is missing).
std::string JumpsOpenWords();

} // namespace topout
