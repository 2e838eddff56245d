#pragma once

#include <iosfwd>

namespace app {

struct ShellOptions;

// --soak FRAMES: a long headless run of random keys over every route of the catalogue, one
// climb after another. After every frame the climber must stand in an allowed stance with hands
// and feet on the wall's grid; after every climb the bus's handler count and the process's
// resident memory must stay near what they were once every route had been climbed once. A
// violation is one line on `err` and exit status 1; otherwise one line of figures on `out`.
int RunSoak(const ShellOptions& options, std::ostream& out, std::ostream& err);

} // namespace app
