#pragma once

#include "game/replay/ReplayFile.h"

#include <iosfwd>
#include <string>

namespace engine {
class Runtime;
}

namespace app {

// --play-replay: the file is read before the game starts, and played on the wall once the climb
// of its route is under way.
class ReplayStart {
public:
    // Reads `path` and asks for a climb of its route; false with one message on `err` (naming
    // the file) when it cannot be read or its route cannot be climbed.
    bool Prepare(engine::Runtime& runtime, const std::string& path, std::ostream& err);
    // Once a frame: hands the replay over when the climb has started. False with one message on
    // `err` (naming the file and the step) when the replay does not fit the route.
    // One second after the replay's last step it has ended ("replay end: topped in 16 moves").
    bool Frame(std::ostream& err);
    bool ended() const { return isOver; }

private:
    // The replay's steps through the climbing rules on its route as the content has it now.
    bool FitsRules(engine::Runtime& runtime, std::string& error) const;

    std::string file;
    topout::ReplayFile replay;
    bool pending = false;
    bool playing = false;
    bool isOver = false;
};

} // namespace app
