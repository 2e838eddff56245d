#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace topout {

struct Metadata;

// One stop of the showcase: a route and the scene it is climbed in. The closing stop names
// kEndDemo instead of a route, and the scene that closes the round.
struct RouteNavData {
    static constexpr const char* kEndDemo = "EndDemo";

    std::string routeName;
    std::string sceneName;
};

// The authored showcase, the "demo" resource:
//     {"routeSequence": [{"routeName": "right_left_right", "sceneName": "Alpine"}, ...,
//                        {"routeName": "EndDemo", "sceneName": "Island_Scene"}]}
// Every route must be a catalogue route of the area its scene names, and the sequence must end
// with the closing stop (and hold no other). False with `problem` naming the stop otherwise.
bool ParseDemoSequence(const std::string& text, const Metadata& catalogue, const std::string& closingScene,
                       std::vector<RouteNavData>& sequence, std::string& problem);

// Reads and checks the "demo" resource against the catalogue.
bool LoadDemoSequence(const engine::Resources& resources, const std::string& closingScene,
                      std::vector<RouteNavData>& sequence, std::string& problem);

} // namespace topout
