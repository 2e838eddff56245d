#pragma once

namespace topout {

// Whether this player's stars open the jumps, by the progress keeper's count and the catalogue
// of the content manager; false while either is missing.
bool PlayerJumpsOpen();
// The stars that open them, by the content manager's catalogue; -1 while it is missing.
int JumpsOpenAtStars();

} // namespace topout
