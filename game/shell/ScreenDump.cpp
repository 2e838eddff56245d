/*
 * Describes the current screen as one JSON document: the interface's controls and, while a route
 * is climbed, the wall. Controls collects what draws by itself, sorts it by drawing order and lets
 * Walk go down each canvas, with Entry turning one object into one record. Wall takes the climb's
 * state from the hold feedback, Highlighted names the lit cells, and WallOnScreen converts wall
 * coordinates to screen pixels through the camera. A null Json from Entry or Wall means there is
 * nothing to report, and the callers leave it out. WriteScreenDump puts the same text into a file.
 */
#include "game/shell/ScreenDump.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/AtomicFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/focus/Controls.h"
#include "game/animation/driver/MoveAnimation.h"
#include "game/animation/figure/ClimberFigure.h"
#include "game/animation/jump/JumpUI.h"
#include "game/climbing/MoveCounterData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/grid/GridData.h"
#include "game/content/ClimbingData.h"
#include "game/feedback/HoldOverlay.h"
#include "game/feedback/HoldOverlayManager.h"
#include "game/feedback/HoldOverlaySprite.h"
#include "game/feedback/HoldSelectionUI.h"
#include "game/feedback/LockSelectionUI.h"
#include "game/feedback/LockSpriteGraphic.h"
#include "game/feedback/RefusalNotice.h"
#include "game/tutorial/TutorialUIManager.h"
#include "game/tutorial/TutorialVideo.h"
#include "game/ui/InterfaceBands.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace topout {

namespace {

using Json = nlohmann::ordered_json;

// Three decimals: enough for a fade, and the same text on every run.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

// A disabled component counts as absent, so an object whose Button is off can still be listed by
// its Text or Image.
template <class T> const T* Enabled(const engine::GameObject& object) {
    const T* component = object.GetComponent<T>();
    return component && component->enabled() ? component : nullptr;
}

// Positions are compared as whole cells, since equal places may differ slightly as floats.
struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};

Cell CellOf(engine::Vector3 v) {
    // Rounds to the nearest cell instead of cutting off: 2.98 is cell 3 and -0.4 is cell 0. The
    // depth is dropped.
    return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))};
}
Cell CellOf(engine::Vector2 v) { return CellOf(engine::Vector3{v.x, v.y, 0}); }
Json CellJson(Cell c) { return Json::array({c.x, c.y}); }

// Screen pixels, origin top left, one decimal.
Json RectJson(float x, float y, float w, float h) {
    // Rounded as a double, because a float such as 12.3 would otherwise be written with a long
    // tail of digits.
    auto tenth = [](float v) { return std::round(static_cast<double>(v) * 10) / 10; };
    return Json::array({tenth(x), tenth(y), tenth(w), tenth(h)});
}
Json RectJson(const engine::UiBox& box) { return RectJson(box.min.x, box.min.y, box.size.x, box.size.y); }

// The on-screen box of a world rectangle on the wall from (left, bottom) to (right, top).
engine::UiBox WallBox(const engine::Camera& camera, engine::Vector2 screen, float left, float bottom, float right,
                      float top) {
    // Wall y grows upwards and screen y downwards, so the wall's top left corner is projected
    // first. Taking the smaller coordinates and absolute sizes keeps the box valid whichever way
    // the two points fall.
    const engine::Vector2 a = camera.WorldToDrawPoint({left, top, 0}, screen);
    const engine::Vector2 b = camera.WorldToDrawPoint({right, bottom, 0}, screen);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}};
}

// The entry of one object, or null when it shows nothing a script reads.
Json Entry(const engine::GameObject& object, engine::Vector2 screen) {
    const auto* button = Enabled<engine::Button>(object);
    const auto* toggle = Enabled<engine::Toggle>(object);
    const auto* slider = Enabled<engine::Slider>(object);
    const auto* text = Enabled<engine::Text>(object);
    const auto* image = Enabled<engine::Image>(object);
    // A lesson's animated hints and its demonstration inset, drawn from shapes.
    const auto* hint = Enabled<TutorialHint>(object);
    const auto* picture = Enabled<TutorialPicture>(object);
    const bool drawing = hint || picture || Enabled<TutorialVideoScreen>(object);
    // An object can carry several of these components, and the first match names it: a button with
    // its own image is a "button", and a toggle wins over both. Moving a line here changes the
    // kinds that scripts see.
    const char* kind = toggle    ? "toggle"
                       : slider  ? "slider"
                       : button  ? "button"
                       : text    ? "text"
                       : image   ? "image"
                       : drawing ? "drawing"
                                 : nullptr;
    if (!kind) return nullptr;
    std::string label = text ? text->text : "";
    float fontSize = text ? text->fontSize : 0;
    // A label drawn by the button itself replaces that of a Text on the same object, together with
    // its font size, so that the words and the size reported belong together.
    if (const auto* look = Enabled<engine::ButtonGraphic>(object); look && !look->label.empty()) {
        label = look->label;
        fontSize = look->fontSize;
    }
    // A slider answers for itself. All other kinds go by the Button found on the object, and read
    // false without one.
    const bool usable = slider ? engine::IsUsable(*slider) : button && engine::IsUsable(*button);
    Json entry = {{"path", engine::ObjectPath(object)},
                  {"name", object.name},
                  {"kind", kind},
                  {"text", label},
                  {"alpha", Rounded(engine::GroupAlpha(object))},
                  {"usable", usable}};
    const auto* rect = object.GetComponent<engine::RectTransform>();
    // The key is written even when the object has no RectTransform; it is null then, so a reader
    // need not test whether it is there.
    entry["rect"] = rect ? RectJson(engine::VisibleScreenRect(object, screen)) : Json(nullptr);
    // The size its words are drawn at, in screen pixels (larger text included, where it is drawn).
    if (!label.empty() && rect) {
        const float scale = rect->ScaleFactor(screen);
        // A first value from font size and scale alone. It stands when there is no renderer or its
        // text is not ready; otherwise the size measured by the component that draws the words
        // replaces it.
        float px = engine::TextPixels(object, fontSize, scale);
        if (engine::Renderer* renderer = object.runtime().renderer(); renderer && renderer->text().ready()) {
            const engine::UiBox box = rect->ScreenRect(screen);
            // The same preference as for the label above, so the size measured is that of the
            // words reported.
            if (const auto* look = Enabled<engine::ButtonGraphic>(object); look && !look->label.empty())
                px = look->LabelPixels(renderer->text(), box, scale);
            else if (text)
                px = text->DrawnPixels(renderer->text(), box, scale);
        }
        entry["px"] = px;
    }
    // A lesson's picture reports the smallest of the words it draws.
    if (const float words = hint ? hint->wordsPixels : picture ? picture->wordsPixels : 0; words > 0)
        entry["px"] = words;
    // These two keys appear only on their own kinds, so a reader must not expect them on each
    // entry.
    if (toggle) entry["on"] = toggle->isOn;
    if (slider) entry["value"] = Rounded(slider->value);
    return entry;
}

// A canvas's tree as it draws it: parents first, siblings in order; a canvas inside draws its
// own tree at its own order.
void Walk(const engine::GameObject& object, bool root, engine::Vector2 screen, Json& controls) {
    // An inactive object hides everything below it, so the whole branch is dropped here.
    if (object.destroyed() || !object.activeSelf()) return;
    // A nested canvas is already among the roots in Controls; going into it here would list its
    // controls twice. The root itself is let through, being a canvas too.
    if (!root && object.GetComponent<engine::Canvas>()) return;
    // An object without an entry of its own, such as a plain group, still has its children
    // visited.
    if (Json entry = Entry(object, screen); !entry.is_null()) controls.push_back(std::move(entry));
    for (const engine::Transform* child : object.transform().children())
        Walk(child->gameObject(), false, screen, controls);
}

Json Controls(engine::Runtime& runtime) {
    // What draws on its own: every canvas, and interface graphics outside any canvas.
    std::vector<const engine::Graphic*> roots;
    for (engine::Canvas* canvas : runtime.FindObjectsOfType<engine::Canvas>())
        roots.push_back(canvas);
    // Graphics inside a canvas are reached by Walk, so only those outside one are added.
    for (engine::UiGraphic* graphic : runtime.FindObjectsOfType<engine::UiGraphic>())
        if (!engine::Canvas::Of(graphic->gameObject())) roots.push_back(graphic);
    // Stable, so roots of equal order stay as they were collected, canvases before loose graphics.
    // Lower orders come first in the list.
    std::stable_sort(roots.begin(), roots.end(), [](const engine::Graphic* a, const engine::Graphic* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    const engine::Vector2 screen = runtime.input.screenSize;
    Json controls = Json::array();
    for (const engine::Graphic* root : roots) {
        // A canvas brings its whole tree, a loose graphic just its own entry.
        if (dynamic_cast<const engine::Canvas*>(root))
            Walk(root->gameObject(), true, screen, controls);
        else if (Json entry = Entry(root->gameObject(), screen); !entry.is_null())
            controls.push_back(std::move(entry));
    }
    return controls;
}

bool SameColour(engine::Color a, engine::Color b) {
    // Alpha is left out on purpose of the comparison's result: a highlight that is fading still
    // counts as the same colour. The margin of 0.01 absorbs small float differences.
    return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f;
}

bool LockBlinking(const LockSelectionUI& lockUI) {
    // One active sprite in whichever size set is enough. Being active in the hierarchy is what
    // counts, so a sprite under a switched-off parent does not.
    for (const LockSelectionUI::SpriteSet* set :
         {&lockUI.tinyLocks, &lockUI.smallLocks, &lockUI.mediumLocks, &lockUI.largeLocks, &lockUI.saveLocks})
        for (const LockSpriteGraphic* sprite : *set)
            if (sprite && sprite->gameObject().activeInHierarchy()) return true;
    return false;
}

// The overlays an overlay manager shows now.
template <class Visit>
void ForEachShown(const HoldOverlayManager& overlays, Visit visit) {
    for (const engine::Ref<HoldOverlay>& ref : overlays.activeOverlays) {
        // The reference may no longer lead to an overlay, so it is looked up and tested before
        // use. An overlay whose sprite is missing or switched off is passed over too.
        const HoldOverlay* overlay = ref.Get();
        const HoldOverlaySprite* sprite = overlay ? overlay->gameObject().GetComponent<HoldOverlaySprite>() : nullptr;
        if (sprite && sprite->isActiveAndEnabled()) visit(*overlay, *sprite);
    }
}

Json Highlighted(engine::Runtime& runtime, const HoldSelectionUI& holdUI) {
    // Collected before the overlays are read, because an overlay does not say by itself that it
    // marks a jump.
    std::vector<Cell> jumpTargets;
    if (const JumpUI* jump = runtime.FindObjectOfType<JumpUI>())
        for (engine::Vector3 target : jump->positionsInReach)
            jumpTargets.push_back(CellOf(target));
    Json lit = Json::array();
    auto add = [&lit](Cell cell, const char* kind) {
        // The whole item is compared, so one cell may be listed under several kinds, such as
        // "held" and "path", but not twice under the same one.
        const Json item = {{"cell", CellJson(cell)}, {"kind", kind}};
        if (std::find(lit.begin(), lit.end(), item) == lit.end()) lit.push_back(item);
    };
    // The wall's own overlays light the holds the climber takes, blink red on one a move could
    // not leave, and show where a charged jump reaches.
    if (const HoldOverlayManager* overlays = holdUI.overlayManager)
        ForEachShown(*overlays, [&](const HoldOverlay& overlay, const HoldOverlaySprite& sprite) {
            const Cell cell = CellOf(overlay.pos);
            // Tested before the colour: a cell within jump reach is a "jump" even if its overlay
            // has the highlight colour. Of the rest, the highlight colour means "held" and another
            // colour "reach".
            if (std::find(jumpTargets.begin(), jumpTargets.end(), cell) != jumpTargets.end())
                add(cell, "jump");
            else
                add(cell, SameColour(sprite.color, holdUI.highlightColor) ? "held" : "reach");
        });
    // A lesson lights the rings of its current path with overlays of its own.
    for (const HoldOverlayManager* lesson : runtime.FindObjectsOfType<HoldOverlayManager>())
        if (lesson != holdUI.overlayManager)
            ForEachShown(*lesson, [&](const HoldOverlay& overlay, const HoldOverlaySprite&) {
                add(CellOf(overlay.pos), "path");
            });
    // The lock's cell is taken from where the lock display itself stands.
    if (const LockSelectionUI* lockUI = holdUI.lockUI; lockUI && LockBlinking(*lockUI))
        add(CellOf(lockUI->transform().position()), "lock");
    if (const RefusalNotice* notice = runtime.FindObjectOfType<RefusalNotice>();
        notice && !notice->ShownText().empty())
        add(CellOf(notice->ShownCell()), "refused");
    return lit;
}

// Where the wall, the climber and every hold in view are on the screen.
void WallOnScreen(engine::Runtime& runtime, const GridData& grid, Json& wall) {
    const engine::Camera* camera = engine::Camera::main();
    // Without a camera nothing can be projected; `wall` then keeps its cells and moves but gets no
    // "rect", "climber" or "holds".
    if (!camera) return;
    const engine::Vector2 screen = runtime.input.screenSize;
    const int width = static_cast<int>(grid.gridDimensions.x), height = static_cast<int>(grid.gridDimensions.y);
    // Cells are centred on whole numbers, so a wall 10 cells wide runs from -0.5 to 9.5.
    wall["rect"] = RectJson(WallBox(*camera, screen, -0.5f, -0.5f, width - 0.5f, height - 0.5f));
    // The figure as it is drawn now; without one, hanging from its root at the hands, the feet
    // two rows below.
    if (const MoveAnimation* climber = runtime.FindObjectOfType<MoveAnimation>()) {
        const engine::Vector3 root = climber->transform().position();
        engine::Vector2 min{root.x - 0.6f, root.y - 2.5f}, max{root.x + 0.6f, root.y + 1};
        // The estimate above stays in place unless a figure is shown, which then sets both
        // corners.
        if (const ClimberFigure* figure = ClimberFigure::Shown(climber->gameObject())) figure->CoveredBox(min, max);
        wall["climber"] = RectJson(WallBox(*camera, screen, min.x, min.y, max.x, max.y));
    }
    // The wall is seen between the interface's bands at the top and the bottom.
    const InterfaceBands* bands = runtime.FindObjectOfType<InterfaceBands>();
    // Without bands the whole screen counts as view.
    const engine::UiBox whole = bands ? bands->View(screen) : engine::UiBox{{0, 0}, screen};
    Json holds = Json::array();
    // Holds are listed from the bottom row up, each row from left to right.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const engine::Vector3 at{static_cast<float>(x), static_cast<float>(y), 0};
            if (!grid.PointIsClimbable(at)) continue;
            // A hold's grip fills most of its cell.
            const engine::UiBox box = WallBox(*camera, screen, at.x - 0.4f, at.y - 0.4f, at.x + 0.4f, at.y + 0.4f);
            // The part in view is what gets reported, not the full grip: a box 40 pixels high with
            // 10 behind a band is given as 30. The middle of the rectangle is therefore a point
            // where the hold can be seen. A hold wholly out of view is skipped.
            const engine::UiBox seen = box.Intersect(whole);
            if (seen.Empty()) continue;
            holds.push_back({{"cell", CellJson({x, y})}, {"rect", RectJson(seen)}});
        }
    wall["holds"] = std::move(holds);
}

// Only while a route is climbed: its wall's feedback is live and the route is known.
Json Wall(engine::Runtime& runtime) {
    const ClimbingData& climbing = runtime.Asset<ClimbingData>("ClimbingData");
    const HoldSelectionUI* holdUI = runtime.FindObjectOfType<HoldSelectionUI>();
    // All three are needed: the route for its id, the feedback for the highlights and the
    // positions for hands and feet. If one is missing, the document has no "wall" key at all.
    if (!climbing.routeRuntime || !holdUI || !holdUI->positions) return nullptr;
    const Cell hands = CellOf(holdUI->positions->hands());
    const Cell feet = CellOf(holdUI->positions->feet());
    Json wall = {{"route", climbing.routeRuntime->routeID},
                 {"hands", CellJson(hands)},
                 {"feet", CellJson(feet)},
                 {"moves", runtime.Asset<MoveCounterData>("MoveCounterData").moves},
                 {"highlighted", Highlighted(runtime, *holdUI)}};
    // Without a grid the wall is still described by its cells, only without places on the screen.
    if (holdUI->grid) WallOnScreen(runtime, *holdUI->grid, wall);
    const RefusalNotice* notice = runtime.FindObjectOfType<RefusalNotice>();
    // Uses the same test as the "refused" highlight, so the two appear together. The key is there
    // even with no notice, as null.
    wall["notice"] = notice && !notice->ShownText().empty() ? Json(notice->ShownText()) : Json(nullptr);
    return wall;
}

} // namespace

std::string ScreenDumpJson(engine::Runtime& runtime) {
    // The Json type keeps keys in the order they are added, so frame, time and controls come first
    // and the wall last.
    Json document = {{"frame", runtime.time().frameCount},
                     {"time", Rounded(runtime.time().unscaledTime)},
                     {"controls", Controls(runtime)}};
    if (Json wall = Wall(runtime); !wall.is_null()) document["wall"] = std::move(wall);
    // Indented by one space with a closing line break, which gives a dump that can be compared
    // line by line.
    return document.dump(1) + "\n";
}

bool WriteScreenDump(engine::Runtime& runtime, const std::string& path) {
    std::string problem;
    // The text is complete before the file is touched. A failed write is logged with its reason
    // and reported by the return value, so the caller decides whether it matters.
    if (!engine::WriteFileAtomic(path, ScreenDumpJson(runtime), &problem)) {
        engine::Log::Warning("dump " + path + ": " + problem);
        return false;
    }
    engine::Log::Info("dump " + path);
    return true;
}

} // namespace topout
