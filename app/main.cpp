/*
 * Sends the arguments to the route commands or the shell, whose result becomes the exit status.
 */
#include "app/RouteCommands.h"
#include "app/Shell.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The word itself is dropped: `route a b` passes on {a, b}.
    if (!args.empty() && args.front() == "route")
        return app::RunRouteCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    return app::RunShell(args, std::cout, std::cerr);
}
