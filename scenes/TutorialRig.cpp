/*
 * Turns the tutorial content file into one hidden lesson object per route. Each lesson carries its
 * own canvas of prompts, hints, pictures and edge strips, plus the managers that its route's data
 * calls for. A shared toggler collects the lessons by route identifier, and the caller gets back
 * the set of managers made for each. Within a lesson the cards are built first, because the card
 * placer gathers them by name from the canvas at the end. A missing file is logged and leaves the
 * climb without lessons.
 */
#include "scenes/TutorialRig.h"

#include "engine/core/Log.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/Runtime.h"
#include "engine/store/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/animation/driver/MoveAnimation.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/grid/GridData.h"
#include "game/input/KeyBindings.h"
#include "game/content/ClimbingData.h"
#include "game/content/LaunchData.h"
#include "game/core/Channels.h"
#include "game/feedback/HoldOverlayManager.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/tutorial/HowToPlayModule.h"
#include "game/tutorial/LessonCardPlacer.h"
#include "game/tutorial/TutorialControlsManager.h"
#include "game/tutorial/TutorialLessons.h"
#include "game/tutorial/TutorialPathManager.h"
#include "game/tutorial/TutorialSwipePainter.h"
#include "game/tutorial/TutorialTextPrompt.h"
#include "game/tutorial/TutorialToggler.h"
#include "game/tutorial/TutorialUIManager.h"
#include "game/tutorial/TutorialVideo.h"
#include "scenes/ReplayRig.h"
#include "game/menus/MenuKit.h"
#include "scenes/Wiring.h"

namespace scenes {

using namespace topout;
using namespace topout::menu_kit;

namespace {

constexpr engine::Vector2 kPromptSize{540, 230};
constexpr float kPromptFont = 40;
// Three lines of 52 units take 156 of the card's 230 in height.
constexpr int kPromptLines = 3;
// Below the banners that tell of a fall or a new area, beside the wall.
constexpr float kPromptRow = 0.28f;

// One side's prompt: a dark rounded card with its words, hidden until a lesson speaks.
void BuildPrompt(engine::Runtime& rt, engine::GameObject& canvas, const char* name, bool left,
                 engine::Ref<engine::CanvasGroup>& group, std::vector<engine::Ref<engine::Text>>& lines) {
    // The card hangs on its own screen edge and is pushed 24 units inward, so the sign of the
    // offset flips with the side.
    engine::GameObject& panel = MakePanel(rt, canvas, name, {left ? 0.0f : 1.0f, kPromptRow}, kPromptSize,
                                          {left ? 24.0f : -24.0f, 0});
    auto* cg = panel.GetComponent<engine::CanvasGroup>();
    // Hidden by its alpha while the object stays active. With interaction and raycasts off, the
    // invisible card does not take input meant for what lies under it.
    cg->alpha = 0;
    cg->interactable = cg->blocksRaycasts = false;
    group = cg->refAs<engine::CanvasGroup>();
    const float lineHeight = kPromptFont * 1.3f;
    for (int i = 0; i < kPromptLines; ++i) {
        // Centres the lines on the middle of the card: with three lines of height 40 * 1.3 = 52,
        // the offsets are -52, 0 and 52.
        const float y = (static_cast<float>(i) - (kPromptLines - 1) / 2.0f) * lineHeight;
        engine::Text& line = MakeText(rt, panel, std::string(name) + "Txt" + std::to_string(i + 1), "", kPromptFont,
                                      {0.5f, 0.5f}, {kPromptSize.x - 30, lineHeight}, {0, y});
        line.bold = true;
        // Added in the order of their numbers, so index 0 is the line named with "Txt1".
        lines.push_back(line.refAs<engine::Text>());
    }
}

// A hint is switched off as an object, unlike the prompts, which are hidden by alpha. The position
// given here is only a start: the caller pins the jump hint anew.
engine::Ref<engine::GameObject> BuildHint(engine::Runtime& rt, engine::GameObject& canvas, const char* name) {
    engine::GameObject& hint = Child(rt, &canvas, name);
    hint.AddComponent<engine::RectTransform>().Pin({0.5f, 0.62f}, {200, 200});
    hint.AddComponent<TutorialHint>();
    hint.SetActive(false);
    return hint.ref();
}

// A picture prompt: a dark card, hidden until a lesson fades it in, its drawing on a child.
engine::Ref<engine::Image> BuildPicture(engine::Runtime& rt, engine::GameObject& canvas, const char* name,
                                        engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset) {
    engine::GameObject& card = Child(rt, &canvas, name);
    card.AddComponent<engine::RectTransform>().Pin(anchor, size, offset);
    // A little of the wall shows through: the holds under the card stay in sight.
    card.AddComponent<engine::CanvasGroup>().alpha = 0.85f;
    // The returned image is the card's background, starting with alpha 0 on an inactive object;
    // both have to change before it can be seen.
    auto& image = card.AddComponent<engine::Image>();
    image.shape = engine::Image::Shape::RoundedRectangle;
    image.color = {0.08f, 0.1f, 0.14f, 0};
    engine::GameObject& drawing = Child(rt, &card, std::string(name) + "Picture");
    // A margin of 24 on each side: a 300 by 300 card leaves 252 by 252 for the drawing.
    drawing.AddComponent<engine::RectTransform>().Stretch(24, 24, 24, 24);
    drawing.AddComponent<TutorialPicture>();
    card.SetActive(false);
    return image.refAs<engine::Image>();
}

// A strip along one edge of the screen, in the colour of the body part that side steers, seen
// only while it flashes.
engine::Ref<engine::Image> BuildIndicator(engine::Runtime& rt, engine::GameObject& canvas, const char* name,
                                          bool left, engine::Color color) {
    engine::GameObject& strip = Child(rt, &canvas, name);
    auto& rect = strip.AddComponent<engine::RectTransform>();
    // Both anchors share one x and span y from 0 to 1, so the strip follows the full height of the
    // canvas. The size then adds 36 in width and nothing in height, and the pivot on the edge
    // makes that width grow inward.
    rect.anchorMin = {left ? 0.0f : 1.0f, 0};
    rect.anchorMax = {left ? 0.0f : 1.0f, 1};
    rect.pivot = {left ? 0.0f : 1.0f, 0.5f};
    rect.sizeDelta = {36, 0};
    auto& image = strip.AddComponent<engine::Image>();
    image.color = color;
    // Only the alpha is cleared; the red, green and blue stay, so a flash needs to raise nothing
    // but the alpha.
    image.color.a = 0;
    return image.refAs<engine::Image>();
}

// The demonstrations of a route: a replay climber of its own, drawn on an inset on the left
// ("DemoScreen", with the caption "Like this:") while a demonstration plays.
void BuildVideo(engine::Runtime& rt, engine::GameObject& lesson, engine::GameObject& canvas, const std::string& routeID,
                const TutorialRoute& route) {
    // The replay climber is modelled on the live one, so without a live climb in the scene the
    // lesson goes without demonstrations.
    auto* live = rt.FindObjectOfType<MoveAnimation>();
    if (!live) return;
    auto& video = lesson.AddComponent<TutorialVideo>();
    video.moveData = &rt.Asset<MoveData>("MoveData");
    std::vector<ClimberFigure*> figures;
    video.player = &BuildReplayer(rt, lesson, *live, "DemoReplayer_" + routeID, figures);
    for (const AuthoredDemo& authored : route.demos) {
        TutorialDemo demo;
        std::string error;
        // A demonstration that cannot be made is logged and left out, and the others still play.
        if (!MakeDemo(authored.at, authored.moves, 1.2f, demo, error)) {
            engine::Log::Error("tutorial.json: " + routeID + ": " + error);
            continue;
        }
        // Clip and trigger hold are added together, only after success, so the same index belongs
        // to both. If the second of three demonstrations fails, index 1 is the third one in both
        // lists.
        video.videoClips.push_back(std::move(demo));
        video.triggerHolds.push_back({authored.at.x, authored.at.y, 0});
    }
    engine::GameObject& screen = Child(rt, &canvas, "DemoScreen");
    screen.AddComponent<engine::RectTransform>().Pin({0, 0.55f}, {330, 460}, {24, 0});
    auto& picture = screen.AddComponent<TutorialVideoScreen>();
    picture.video = &video;
    picture.grid = &rt.Asset<GridData>("GridData");
    MakeText(rt, screen, "DemoCaption", "Like this:", 36, {0.5f, 0}, {300, 50}, {0, 34}).bold = true;
    screen.SetActive(false);
    // The video keeps the reference because the screen starts inactive and has to be switched on
    // when a demonstration plays.
    video.screen = screen.ref();
}

// Builds everything for one route and returns the managers it made. A field of the set is assigned
// only if the route has that kind of lesson, so callers must check before using one.
TutorialLessonSet BuildLesson(engine::Runtime& rt, const std::string& routeID, const TutorialContent& content,
                              HoldOverlayManager& wallOverlays, TutorialToggler& toggler) {
    engine::GameObject& lesson = Child(rt, nullptr, "Tutorial_" + routeID);
    // The identifier and the lesson object go into parallel lists: push to both or neither, or the
    // toggler's entries no longer pair up.
    toggler.tutorialIDs.push_back(routeID);
    toggler.tutorialManagers.push_back(lesson.ref());
    // The lesson has its own overlay manager but borrows the wall's grid and template. Those must
    // be set on the wall's manager before the tutorial is built, since they are read here once.
    auto& overlays = lesson.AddComponent<HoldOverlayManager>();
    overlays.grid = wallOverlays.grid;
    overlays.overlayTemplate = wallOverlays.overlayTemplate;

    auto& controls = lesson.AddComponent<TutorialControlsManager>();
    controls.blockHands = &Channel(rt, channels::BlockHands);
    controls.blockFeet = &Channel(rt, channels::BlockFeet);
    controls.blockAll = &Channel(rt, channels::BlockAll);
    controls.unblockAll = &Channel(rt, channels::UnblockAll);

    engine::GameObject& canvas = Child(rt, &lesson, "TutorialCanvas");
    // A phone on its side lays the lesson out on the wide canvas, as the menus and the HUD.
    canvas.AddComponent<engine::Canvas>().FollowDevice(rt.input.deviceKind);
    canvas.AddComponent<engine::CanvasGroup>();
    // On a touch screen the lesson shows each swipe as the game read it.
    if (rt.input.deviceKind == engine::DeviceKind::Handheld) {
        engine::GameObject& painter = Child(rt, &canvas, "SwipePainter");
        painter.AddComponent<engine::RectTransform>().Stretch();
        painter.AddComponent<TutorialSwipePainter>();
    }
    auto& prompt = lesson.AddComponent<TutorialTextPrompt>();
    BuildPrompt(rt, canvas, "LeftPrompt", true, prompt.leftCanvas, prompt.leftText);
    BuildPrompt(rt, canvas, "RightPrompt", false, prompt.rightCanvas, prompt.rightText);

    auto& ui = lesson.AddComponent<TutorialUIManager>();
    ui.moveUIanimator = BuildHint(rt, canvas, "MoveHint");
    ui.jumpUIanimator = BuildHint(rt, canvas, "JumpHint");
    // The jump hint sits low, clear of the climber and the holds the jump reaches.
    if (auto* rect = ui.jumpUIanimator->GetComponent<engine::RectTransform>()) rect->Pin({0.5f, 0.9f}, {400, 200});
    ui.leftImage = BuildPicture(rt, canvas, "LeftPicture", {0, kPromptRow}, {300, 300}, {24, 250});
    ui.rightImage = BuildPicture(rt, canvas, "RightPicture", {1, kPromptRow}, {300, 300}, {-24, 250});
    ui.centralImage = BuildPicture(rt, canvas, "CentralPicture", {0.5f, 0.38f}, {380, 270}, {});
    // Left takes the feet's colour and right the hands', matching the body part each side steers.
    ui.indicatorLeft = BuildIndicator(rt, canvas, "IndicatorLeft", true, content.feetColor);
    ui.indicatorRight = BuildIndicator(rt, canvas, "IndicatorRight", false, content.handColor);

    // This lookup throws for an unknown route. It holds because the caller walks the same map for
    // its identifiers.
    const TutorialRoute& route = content.routes.at(routeID);
    if (route.afterTutorial) toggler.afterTutorial.push_back(routeID);
    auto& moveData = rt.Asset<MoveData>("MoveData");
    TutorialLessonSet set;
    // From here on each manager is added only when the route's data asks for it, so a route with
    // just a jump trigger gets the jump manager and no paths, lock or timer.
    if (!route.paths.empty()) {
        set.paths = &lesson.AddComponent<TutorialPathManager>();
        set.paths->paths = route.paths;
        set.paths->handColor = content.handColor;
        set.paths->feetColor = content.feetColor;
        set.paths->moveData = &moveData;
        set.paths->climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    }
    if (route.jumpTrigger) {
        set.jump = &lesson.AddComponent<TutorialJumpManager>();
        // Copied out of an optional value, which the check above has shown to be filled.
        set.jump->jumpTrigger = *route.jumpTrigger;
        set.jump->moveData = &moveData;
        set.jump->position = &rt.Asset<PositionData>("PositionData");
    }
    if (route.lockLesson) set.lock = &lesson.AddComponent<TutorialLockManager>();
    if (route.timerTrigger) {
        set.timer = &lesson.AddComponent<TutorialTimerManager>();
        set.timer->timerTrigger = *route.timerTrigger;
        set.timer->timersOff = true;
        set.timer->moveData = &moveData;
        set.timer->holdTimerData = &rt.Asset<HoldTimerData>("HoldTimerData");
    }
    // Must come before the cards are gathered below, as it creates the "DemoScreen" that the
    // placer looks for.
    if (!route.demos.empty()) BuildVideo(rt, lesson, canvas, routeID, route);
    // The words first: they keep their place over a picture or a hint.
    auto& placer = lesson.AddComponent<LessonCardPlacer>();
    // Read after the path manager has had its chance to be made; on a route without paths this
    // passes on the set's untouched field.
    placer.paths = set.paths;
    placer.positions = &rt.Asset<PositionData>("PositionData");
    placer.grid = &rt.Asset<GridData>("GridData");
    // The outer loop runs over the names, so the cards end up in this order of precedence and not
    // in the order they were created. Only direct children of the canvas are matched, and a name
    // without a child, such as "DemoScreen" on a route with no demonstrations, adds nothing.
    // Renaming a card where it is built silently drops it from the placer.
    for (const char* name : {"RightPrompt", "LeftPrompt", "CentralPicture", "RightPicture", "LeftPicture", "MoveHint",
                             "JumpHint", "DemoScreen"})
        for (engine::Transform* child : canvas.transform().children())
            if (child->gameObject().name == name) placer.cards.push_back(child->gameObject().ref());
    // Switches off the lesson with its canvas and managers in one step. The toggler already holds
    // the reference it needs to find this one again.
    lesson.SetActive(false);
    return set;
}

} // namespace

// Call this once the wall's overlay manager is set up and, for demonstrations, once the live
// climber exists. The result has one set per parsed route, in the order of the content's map, and
// is empty when no route was read.
std::vector<TutorialLessonSet> BuildTutorial(engine::Runtime& rt, HoldOverlayManager& wallOverlays) {
    TutorialContent content;
    std::string error;
    if (auto text = rt.resources().LoadText("tutorial")) {
        // A failed parse is logged but does not stop the build: whatever routes the content holds
        // afterwards still get their lessons.
        if (!ParseTutorialContent(*text, content, error)) engine::Log::Error("tutorial.json: " + error);
        for (const std::string& problem : content.skipped)
            engine::Log::Warning("tutorial.json: route " + problem + "; that route climbs without its lessons");
    } else {
        engine::Log::Error("tutorial.json: not found; the tutorial routes play without their lessons");
    }
    // Built whatever became of the content file, as is the toggler below.
    HowToPlayModule::Build(rt);
    auto& toggler = Child(rt, nullptr, "TutorialToggler").AddComponent<TutorialToggler>();
    toggler.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    // The lessons are still built when the run asks for no tutorial; the toggler is only told to
    // be off.
    toggler.off = rt.Asset<LaunchData>("LaunchData").noTutorial;
    std::vector<TutorialLessonSet> lessons;
    for (const auto& [routeID, route] : content.routes) {
        // The toggler is filled along the way, one entry per route, so it has to exist before this
        // loop.
        lessons.push_back(BuildLesson(rt, routeID, content, wallOverlays, toggler));
    }
    return lessons;
}

} // namespace scenes
