#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// `topout route new|set|import|export|solve|check|daily ...`: the commands for route authors and
// scripts. `args` is what follows "route". Status 0 done, 1 a route that fails (solve, check),
// 2 bad arguments, ids or files (with one message naming what is wrong on `err`).
int RunRouteCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace app
