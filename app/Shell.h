#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace app {

// The whole program: parse the command line, pick the backend, build the start scene, run
// frames until a stop condition, exit status back (0 done, 2 bad command line or timeline).
// `args` is the command line without the program name. In-process callers (the tests) get the
// same run as the executable; only the platform log sinks touch the real stdout / stderr.
int RunShell(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "0.1.0": the version of this build.
const char* Version();

// A timeline's `press NAME` or `press PAGE/NAME`: down and up on the first usable control at
// that path (engine/ui/focus/Controls.h); none is one warning line and the run goes on.
void PressControl(engine::Runtime& runtime, const std::string& path);

// Headless runs without --frames, --seconds or a quit stop here, so a forgotten quit never hangs CI.
inline constexpr double kHeadlessTimeLimit = 600;

} // namespace app
