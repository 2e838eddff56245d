#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

class CameraView;
class Graphic;
class Runtime;

// Every graphic alive in a run (the runtime keeps one: Runtime::graphicRegistry), so a frame need
// not search the scenes for them. Graphics that stay in
// one place on the z = 0 plane are filed by the world row (one unit tall) they stand in, and a
// frame visits only the rows on screen; a route of thousands of holds then costs what its
// visible rows cost.
class GraphicRegistry {
public:
    void Add(Graphic& graphic);
    void Remove(Graphic& graphic);

    // The active, enabled graphics of `runtime` that may show through `view`, in drawing order.
    void Collect(Runtime& runtime, const CameraView& view, std::vector<Graphic*>& out);


private:
    void File(Graphic& graphic);
    static void Take(std::vector<Graphic*>& list, Graphic& graphic);

    // A graphic taken into a frame, with what orders it.
    struct Placed {
        int order;
        bool later; // not of the persistent scene
        uint64_t made;
        Graphic* graphic;
    };
    std::vector<Placed> sorting;
    std::vector<Graphic*> loose;
    std::map<int, std::vector<Graphic*>> rows;
    float farthestReach = 0;
    unsigned long long made = 0;
};

} // namespace engine
