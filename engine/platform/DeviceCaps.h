#pragma once

#include <string>
#include <vector>

// What the graphics hardware and the processor of the device can do, and the graphics quality
// levels of the build. The platform reports them (Platform::Caps) and the runtime keeps the
// record of the run; the game reads it through runtime.device().
//
// The default values are the fixed device the headless backend reports, so runs and tests give the
// same answers everywhere: every graphics feature except ray tracing (instancing, shadows, motion
// vectors, compute and geometry shaders), 8 processor cores with 7 job workers, and the quality
// levels "Low", "Medium", "High" with "High" current. That device rates GPU High and CPU High,
// so the device itself is High.

namespace engine {

struct DeviceCaps {
    bool instancing = true;
    bool shadows = true;
    bool motionVectors = true;
    bool computeShaders = true;
    bool geometryShaders = true;
    bool rayTracing = false;
    int processorCount = 8;
    int workerThreads = 7;
    // Whether the game may end itself (a window, a headless run). A browser page is closed by
    // its browser, so the page offers no way out of its own.
    bool canQuit = true;
    std::vector<std::string> qualityLevelNames{"Low", "Medium", "High"};

    int qualityLevel() const { return currentQuality; }
    // An index outside the level list is refused with a log line and changes nothing.
    // applyExpensiveChanges is carried for backends that can defer costly switches; ours apply at once.
    void SetQualityLevel(int index, bool applyExpensiveChanges = true);

private:
    int currentQuality = 2;
};

} // namespace engine
