/*
 * Builds the visible wall of an area scene and the hold feedback on it as objects linked by plain
 * pointers. BuildWallDressing fills the shared colour and hold object assets first, then adds the
 * wall, the mat, the spawners and the feedback below the parent. The spawners and the overlay
 * manager get functions that make a bolt, a hold or an overlay on request, rather than finished
 * objects. Hold makers and the far colour both read the one ColorHolder asset, and the spawners,
 * the wall and the feedback share one GridData.
 */
#include "scenes/WallDressing.h"

#include "engine/scene/Runtime.h"
#include "game/climbing/grid/GridData.h"
#include "game/content/HoldCode.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/content/ClimbingData.h"
#include "game/feedback/FeedbackStyle.h"
#include "game/feedback/HoldOverlay.h"
#include "game/feedback/HoldOverlayManager.h"
#include "game/feedback/HoldOverlaySprite.h"
#include "game/feedback/HoldSelectionUI.h"
#include "game/feedback/LockSelectionUI.h"
#include "game/feedback/LockSpriteGraphic.h"
#include "game/feedback/LockSwitcher.h"
#include "game/feedback/RendererFeature.h"
#include "game/visuals/wall/BoltGraphic.h"
#include "game/visuals/wall/BoltSpawner.h"
#include "game/visuals/wall/ClimbingHoldSpawner.h"
#include "game/visuals/scheme/ColorHolder.h"
#include "game/visuals/scheme/HoldColorAccesser.h"
#include "game/visuals/wall/HoldGraphic.h"
#include "game/visuals/wall/HoldObjectData.h"
#include "game/visuals/wall/LandingZoneGraphic.h"
#include "engine/physics/Physics.h"
#include "game/visuals/wall/WallGraphic.h"
#include "game/visuals/wall/WallLook.h"
#include "game/visuals/wall/WallStyle.h"
#include "scenes/Wiring.h"

#include <iterator>
#include <string>

namespace scenes {

using namespace topout;
namespace wall = topout::wall_style;
namespace cue = topout::feedback_style;

namespace {

// Highest hold code with an authored hold object.
constexpr int kLastHoldCode = CodeNumber(HoldCode::Start);

// Indexed by side, 0 to 3, for both the blinking markers and the lock markers on a hold, so a side
// number means the same direction in both.
const char* const kSideNames[] = {"LockLeft", "LockUp", "LockRight", "LockDown"};
// Indexed by lock set, 0 to 4, in the same order as the array of sets in BuildLockSets.
const char* const kSetNames[] = {"tinyLocks", "smallLocks", "mediumLocks", "largeLocks", "saveLocks"};

// The wall pointer is handed on as it is, so the wall graphic has to outlive the bolts made for
// it.
engine::GameObject* MakeBolt(engine::Runtime& rt, const WallGraphic* wall) {
    engine::Runtime::Batch batch(rt);
    engine::GameObject& bolt = rt.CreateObject("Bolt");
    bolt.AddComponent<BoltGraphic>().wall = wall;
    return &bolt;
}

// The overlay and the sprite it drives sit on the same object, so the pointer between them stays
// good as long as the object does.
engine::GameObject* MakeOverlay(engine::Runtime& rt, RendererFeature* feature) {
    engine::Runtime::Batch batch(rt);
    engine::GameObject& object = rt.CreateObject("HoldOverlay");
    auto& sprite = object.AddComponent<HoldOverlaySprite>();
    sprite.feature = feature;
    auto& overlay = object.AddComponent<HoldOverlay>();
    overlay.sizeSteps.assign(std::begin(cue::kSizeSteps), std::end(cue::kSizeSteps));
    overlay.sr = &sprite;
    return &object;
}

// The blinking markers: one set of four per hold size, hidden until they blink.
void BuildLockSets(engine::Runtime& rt, engine::GameObject& parent, LockSelectionUI& lockUI) {
    // The order must match kSetNames and cue::kLockSets, because one index picks the name, the
    // position, the length and the slot. Set 2 with side 1, for example, makes "LockUp" under
    // "mediumLocks" and stores it in mediumLocks[1].
    LockSelectionUI::SpriteSet* sets[] = {&lockUI.tinyLocks, &lockUI.smallLocks, &lockUI.mediumLocks,
                                          &lockUI.largeLocks, &lockUI.saveLocks};
    for (int set = 0; set < 5; ++set) {
        engine::GameObject& group = Child(rt, &parent, kSetNames[set]);
        for (int side = 0; side < 4; ++side) {
            engine::GameObject& marker = Child(rt, &group, kSideNames[side]);
            marker.transform().localPosition = cue::LockPosition(set, side);
            auto& sprite = marker.AddComponent<LockSpriteGraphic>();
            sprite.sortingOrder = cue::kLockBlinkOrder;
            sprite.side = side;
            // Starts from the length that the lock markers in MakeHoldObject use and scales it by
            // the growth factor. Both kinds also take their place from cue::LockPosition, so a
            // blink lies where the hold's own lock would be.
            sprite.length = cue::kLockSets[set].length * cue::kLockBlinkGrowth;
            sprite.thickness = cue::kLockBlinkThickness;
            sprite.outlineWidth = cue::kLockBlinkOutlineWidth;
            sprite.color = cue::kLockBlink;
            // Switched off once it is set up; the pointer stored next is how LockSelectionUI
            // reaches the hidden marker.
            marker.SetActive(false);
            (*sets[set])[static_cast<size_t>(side)] = &sprite;
        }
    }
}

} // namespace

// Replaces the wall colours and clears the hold colours before adding, so a second call gives the
// same list instead of a doubled one. The list keeps the order of kHoldColors, which makes a hold
// colour's index its place in that table.
void FillColorHolder(ColorHolder& colors) {
    colors.wallColors = {{wall::kPlywood, wall::kSeam}};
    colors.holdColors.clear();
    for (const wall::HoldPair& pair : wall::kHoldColors)
        colors.holdColors.push_back({pair.dark, pair.bright, wall::kHighlight, wall::kWarning});
}

// The width doubles as the test for a drawable code. It comes before CreateObject, so a null
// result leaves no empty object behind in the runtime.
engine::GameObject* MakeHoldObject(engine::Runtime& rt, int holdCode, ColorHolder* colors) {
    if (HoldGraphic::Width(holdCode) <= 0) return nullptr;
    engine::Runtime::Batch batch(rt);
    engine::GameObject& hold = rt.CreateObject("Hold" + std::to_string(holdCode));
    auto& graphic = hold.AddComponent<HoldGraphic>();
    graphic.holdCode = holdCode;
    graphic.look = &rt.Asset<WallLook>("WallLook");
    auto& paint = hold.AddComponent<HoldColorAccesser>();
    paint.mr = &graphic;
    paint.materialIndex_main = 0;
    paint.materialIndex_secondary = 1;
    paint.holdType = holdCode;
    paint.colorHolder = colors;
    auto& locks = hold.AddComponent<LockSwitcher>();
    // Worked out once per hold and copied into makeMarker, so the four sides take position and
    // length from the same set.
    const int set = cue::LockSetOf(holdCode);
    // Small enough a capture for the function to hold it in place: a route has thousands.
    locks.makeMarker = [&hold, set](int side) {
        // The runtime comes from the hold instead of being captured, which keeps the capture to
        // one reference and one int. The reference is good because the function is stored on a
        // component of that same hold.
        engine::Runtime& rt = hold.runtime();
        engine::Runtime::Batch markerBatch(rt);
        engine::GameObject& marker = rt.CreateObject(kSideNames[side]);
        // The parent is set before the local position, so the offset is measured from the hold.
        marker.SetParent(&hold);
        marker.transform().localPosition = cue::LockPosition(set, side);
        auto& sprite = marker.AddComponent<LockSpriteGraphic>();
        sprite.side = side;
        sprite.length = cue::kLockSets[set].length;
        sprite.thickness = cue::kLockThickness;
        sprite.outlineWidth = cue::kLockOutlineWidth;
        // It stays on its hold, which stays where the route put it.
        sprite.rowReach = 0.6f;
        return &marker;
    };
    return &hold;
}

// The returned struct holds plain pointers and owns nothing; the objects below the parent carry
// the components. The assets are fetched and filled first because the components and functions
// made afterwards keep their addresses.
WallDressing BuildWallDressing(engine::Runtime& rt, engine::GameObject& parent) {
    engine::Runtime::Batch batch(rt);
    auto& grid = rt.Asset<GridData>("GridData");
    auto& colors = rt.Asset<ColorHolder>("ColorHolder");
    if (colors.holdColors.empty()) FillColorHolder(colors);
    auto& holdObjects = rt.Asset<HoldObjectData>("HoldObjectData");
    if (holdObjects.holdObjectArray.empty()) {
        // Entry 0 is bare wall: the plywood and its bolt holes are the wall itself.
        holdObjects.holdObjectArray.emplace_back();
        // Adds the codes in order after entry 0, so the index of an entry is its hold code. A code
        // without a drawing still takes up an entry, whose maker returns null, and so the later
        // codes stay in step. The test for an empty array keeps a later scene from adding them all
        // again.
        for (int code = 1; code <= kLastHoldCode; ++code)
            holdObjects.holdObjectArray.emplace_back(
                [code, &colors](engine::Runtime& r) { return MakeHoldObject(r, code, &colors); });
        // What HoldColorAccesser::SetColor paints a hold's body.
        holdObjects.farColor = [&colors](int holdColor) {
            // A colour number that gives no paint falls back to the dark shade of the first hold
            // pair. The function refers to the ColorHolder asset, which must therefore live as
            // long as the hold object data.
            const HoldColor* paint = colors.GetHoldColor(holdColor);
            return paint ? paint->colorHoldDark : wall_style::kHoldColors[0].dark;
        };
    }
    // One feature serves both sides: each overlay sprite gets it through the overlay template, and
    // HoldSelectionUI gets it directly below.
    auto& highlights = rt.Asset<RendererFeature>("HoldHighlights");
    highlights.name = "HoldHighlights";

    WallDressing built;
    engine::GameObject& wallObject = Child(rt, &parent, "Wall");
    // Made before the mat and the bolts, since both take this pointer.
    built.wall = &wallObject.AddComponent<WallGraphic>();
    built.wall->gridData = &grid;
    built.wall->columnsBeside = wall::kColumnsBeside;
    // Taken from the bolt spawner's own constant, so wall and bolts agree on the lowest row.
    built.wall->firstRow = BoltSpawner::kFirstRow;
    built.wall->rowsAboveTop = wall::kRowsAboveTop;

    wallObject.AddComponent<ContrastSetting>().look = &rt.Asset<WallLook>("WallLook");

    engine::GameObject& matObject = Child(rt, &parent, "LandingZone");
    matObject.tag = LandingZoneGraphic::kTag;
    built.landingZone = &matObject.AddComponent<LandingZoneGraphic>();
    built.landingZone->wall = built.wall;
    built.landingZone->overhang = wall::kMatOverhang;
    built.landingZone->depth = wall::kMatDepth;
    built.landingZone->thickness = wall::kMatThickness;
    built.landingZone->collider = &matObject.AddComponent<engine::BoxCollider>();

    built.bolts = &Child(rt, &parent, "Bolts").AddComponent<BoltSpawner>();
    // Copies the wall pointer into the function rather than referring to the local struct, which
    // is gone by the time the spawner asks for a bolt.
    built.bolts->bolt = [wallGraphic = built.wall](engine::Runtime& r) { return MakeBolt(r, wallGraphic); };
    built.bolts->gridData = &grid;

    built.holds = &Child(rt, &parent, "Holds").AddComponent<ClimbingHoldSpawner>();
    built.holds->holdObjects = &holdObjects;
    built.holds->gridData = &grid;
    built.holds->climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    built.holds->farTextures = &rt.Asset<FarHoldTextures>("FarHoldTextures");

    engine::GameObject& feedback = Child(rt, &parent, "HoldSelection");
    engine::GameObject& overlayObject = Child(rt, &feedback, "HoldOverlays");
    built.overlays = &overlayObject.AddComponent<HoldOverlayManager>();
    built.overlays->grid = &grid;
    built.overlays->overlayTemplate = [feature = &highlights](engine::Runtime& r) {
        return MakeOverlay(r, feature);
    };
    engine::GameObject& lockObject = Child(rt, &feedback, "LockSelectionUI");
    built.lockUI = &lockObject.AddComponent<LockSelectionUI>();
    BuildLockSets(rt, lockObject, *built.lockUI);

    // Comes last because it ties together the overlay manager and the lock markers, which must
    // exist by now. It sits on the object that is the parent of both.
    built.holdUI = &feedback.AddComponent<HoldSelectionUI>();
    HoldSelectionUI& holdUI = *built.holdUI;
    holdUI.positions = &rt.Asset<PositionData>("PositionData");
    holdUI.overlayManager = built.overlays;
    holdUI.move = &rt.Asset<MoveData>("MoveData");
    holdUI.highlightColor = cue::kHighlight;
    holdUI.warningCol = cue::kWarning;
    holdUI.grid = &grid;
    holdUI.lockUI = built.lockUI;
    holdUI.rendererFeature = &highlights;

    return built;
}

} // namespace scenes
