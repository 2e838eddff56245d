#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"
#include "engine/render/TextureId.h"
#include "engine/scene/DataAsset.h"
#include "game/climbing/grid/Grid2D.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace topout {

class ClimbingData;
class GridData;
class HoldObjectData;

// The pictures a tall wall is drawn from when seen from afar, kept for the run so every route
// that needs them paints into the same textures.
class FarHoldTextures : public engine::DataAsset {
public:
    std::vector<engine::TextureId> levels;
};

// Dresses the wall once a route's grid is built: one hold object per point, at its cell, with
// its lock markers and in the route's hold colour (and pattern, for high contrast). The spawned holds are its children. Only
// the rows near the camera's view have their holds; rows are added and dropped as the view
// moves, so a tall route costs no more objects than a short one. A wall coming into view is
// dressed over a few frames, the rows nearest the middle of the view first, so no frame makes
// thousands of holds.
//
// Seen from so far off that a cell is a few pixels across (the intro's view of a tall route),
// no hold objects are made at all: the spawner draws the holds itself from one picture of the
// whole wall, a dab of each hold's colour, and it fills in the rows in view whose holds are not
// made yet the same way.
class ClimbingHoldSpawner : public engine::Graphic {
public:
    HoldObjectData* holdObjects = nullptr;
    GridData* gridData = nullptr;
    // [x, y]; empty where nothing was spawned.
    Grid2D<engine::Ref<engine::GameObject>> allHolds;
    ClimbingData* climbingData = nullptr;
    FarHoldTextures* farTextures = nullptr;

    // Rows beyond the edges of the view that have their holds too.
    static constexpr int kRowMargin = 4;
    // The most holds made in one frame (the rows are made whole, so a frame may pass it by one
    // row). A short route is dressed whole in its first frame.
    static constexpr int kHoldsPerFrame = 1024;
    // Texels a cell across in the finest far picture; each further level halves it.
    static constexpr int kFarTexelsPerCell = 4;

    ClimbingHoldSpawner();

    // The route controller's spawn-visuals channel: the previous route's holds go first.
    void OnSpawnVisuals();
    // Spawns the holds of the rows near the view that have none yet (as many as a frame
    // makes), drops those of the rows that have left it.
    void SpawnHoldVisuals();
    // Whether row `y` has its hold objects now.
    bool RowHasHolds(int y) const;

    // After the cameras, so the rows follow where the view stands this frame.
    int UpdateOrder() const override { return engine::update_order::kCamera + 1; }

    void Draw(engine::DrawContext& context) override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SpawnRow(int y);
    void DropRow(int y);
    // The far pictures of this route: a dab a hold, finest first.
    std::vector<engine::Picture> FarPictures() const;
    void LetFarPicturesGo();

    bool spawned = false;
    int holdColor = 0;
    std::vector<bool> rowSpawned;  // by row of allHolds
    // The far pictures are in farTextures for this route.
    bool farMade = false;
};

} // namespace topout
