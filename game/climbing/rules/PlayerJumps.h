#pragma once

namespace topout {

// Whether this player's stars open the jumps, by the progress keeper's count and the catalogue
// of the content manager; false while either is missing.
bool PlayerJumpsOpen();

} // namespace topout
