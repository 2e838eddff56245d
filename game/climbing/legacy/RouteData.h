#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"

#include <string>
#include <vector>

namespace topout {

class RouteToGridCreator;
class WallData;

// The legacy record of a route made of pitches. The climbing rules only use its speed record
// (the climb timer); the save points give the pitch start cells.
class RouteData : public engine::DataAsset {
public:
    static constexpr int kNoSavePoint = 999;
    // No time recorded yet: any finished climb beats it.
    static constexpr float kNoRecord = 99999;

    std::string routeName;
    std::string displayName;
    bool isUnlocked = false;
    bool isSent = false;
    bool isFreeSolo = false;
    WallData* parentWall = nullptr;
    int totalPitches = 0;
    int pitchesUnlocked = 0;
    float fastestPlaythrough = kNoRecord;
    std::vector<engine::Vector2> savePointsInOrder;
    engine::Vector2 dimensions;
    std::vector<RouteToGridCreator*> allPitchTemplates;

    bool PitchIsUnlocked(int pitchIndex) const { return pitchIndex < pitchesUnlocked; }
    // kNoSavePoint when the cell is not one of the save points.
    int GetSavePointIndex(engine::Vector2 savePoint) const;
    // Stores the time and says so when it beats the record.
    bool CheckSpeedRecord(float newTime);
};

} // namespace topout
