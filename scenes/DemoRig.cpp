/*
 * Sets up the self-playing showcase across the scenes. A request raises the playing flag in the
 * shared DemoData asset, and the area scenes read that flag to choose their route controller, so
 * it must be set before they are built. The start scene adds the persistent manager and its
 * banner. The title and climb scenes each add a content manager, which loads the route sequence
 * and takes over the banner list from the persistent manager.
 */
#include "scenes/DemoRig.h"

#include "engine/core/Log.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/climbing/DemoRouteController.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/climbing/grid/GridData.h"
#include "game/content/ClimbingData.h"
#include "game/core/EventManager.h"
#include "game/core/Channels.h"
#include "game/demo/DemoContentManager.h"
#include "game/demo/DemoData.h"
#include "game/demo/DemoPlayer.h"
#include "game/demo/PersistentDemoManager.h"
#include "game/ui/HudStyle.h"
#include "scenes/Scenes.h"
#include "scenes/Wiring.h"

namespace scenes {

using namespace topout;

namespace {

constexpr const char* kManagerObject = "DemoManager";
constexpr const char* kBannerObject = "DemoBanner";
// Over the curtain of the scene changes, so the banner stays while the scenes fade.
constexpr int kBannerOrder = 11000;
constexpr engine::Vector2 kBannerPill{860, 110};
// The pill hangs from the bottom centre and y grows downwards, so -60 lifts it 60 units off the
// edge.
constexpr engine::Vector2 kBannerMargin{0, -60};

// The escaped bytes are the UTF-8 middle dot. The wording is picked once, when the banner is
// built, from the device kind at that moment.
const char* BannerText(engine::Runtime& rt) {
    return rt.input.deviceKind == engine::DeviceKind::Handheld ? "DEMO  \xc2\xb7  tap to play"
                                                               : "DEMO  \xc2\xb7  press any key to play";
}

engine::GameObject& BuildBanner(engine::Runtime& rt, engine::GameObject& parent) {
    engine::GameObject& banner = Child(rt, &parent, kBannerObject);
    auto& canvas = banner.AddComponent<engine::Canvas>();
    canvas.sortingOrder = kBannerOrder;
    // A phone on its side lays the banner out on the wide canvas, as large as upright.
    canvas.FollowDevice(rt.input.deviceKind);
    engine::GameObject& pill = Child(rt, &banner, "DemoBannerPill");
    pill.AddComponent<engine::RectTransform>().Pin({0.5f, 1}, kBannerPill, kBannerMargin);
    auto& back = pill.AddComponent<engine::Image>();
    back.shape = engine::Image::Shape::RoundedRectangle;
    // Half the height turns the short sides into half circles: a pill 110 high gets a radius of
    // 55.
    back.cornerRadius = kBannerPill.y / 2;
    back.color = hud_style::kPill;
    engine::GameObject& label = Child(rt, &pill, "DemoBannerText");
    label.AddComponent<engine::RectTransform>().Stretch();
    auto& text = label.AddComponent<engine::Text>();
    text.text = BannerText(rt);
    text.fontSize = engine::StyleOf(engine::TextRole::Body).referenceSize;
    text.bold = true;
    text.shadow = true;
    text.color = hud_style::kCounterText;
    text.alignment = engine::TextAnchor::MiddleCenter;
    // Off until the round begins.
    banner.SetActive(false);
    return banner;
}

// Shared by the title and the climb scenes, so both read the same sequence, DemoData and fade
// channel. The channel handed to the content manager is the one listened to below: raising it
// starts the change to the game scene.
DemoContentManager& AddContentManager(engine::Runtime& rt, engine::GameObject& object) {
    auto& content = object.AddComponent<DemoContentManager>();
    content.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    content.cameraFadeOutEvent = &Channel(rt, channels::DemoFadeOut);
    content.demoData = &rt.Asset<DemoData>("DemoData");
    std::string problem;
    // A sequence that cannot be loaded is only logged here, and the scene is still built.
    // CheckDemo runs the same load beforehand for callers that want to know first.
    if (!LoadDemoSequence(rt.resources(), kTitleScene, content.routeSequence, problem))
        engine::Log::Error("demo: " + problem);
    // The list, with the banner in it, is copied from the manager made by BuildDemoStart. When no
    // such manager is found, the component keeps the list it was created with.
    if (const auto* manager = rt.FindObjectOfType<PersistentDemoManager>()) content.playObjects = manager->playObjects;
    // The camera fades as at every scene change, and the next climb starts after its intro.
    Listen(rt, object, channels::DemoFadeOut,
           {[] { EventManager::TriggerEvent(EventManager::SCENE_CHANGE_STARTED, "GAME"); }});
    return content;
}

} // namespace

void RequestDemo(engine::Runtime& runtime, const std::string& playerDataDir) {
    auto& demo = runtime.Asset<DemoData>("DemoData");
    demo.playing = true;
    demo.playerDataDir = playerDataDir;
    // The built-in climber needs no lessons.
    SkipTutorial(runtime);
}

std::string CheckDemo(engine::Runtime& runtime) {
    std::vector<RouteNavData> sequence;
    std::string problem;
    // The loaded sequence is thrown away and the returned flag ignored: the problem text alone is
    // the answer.
    LoadDemoSequence(runtime.resources(), kTitleScene, sequence, problem);
    return problem;
}

bool DemoPlaying(engine::Runtime& runtime) { return runtime.Asset<DemoData>("DemoData").playing; }

void BuildDemoStart(engine::Runtime& rt) {
    engine::GameObject& object = Child(rt, nullptr, kManagerObject);
    engine::GameObject& banner = BuildBanner(rt, object);
    auto& manager = object.AddComponent<PersistentDemoManager>();
    // The banner is a child of the manager's object, and this list is what the later content
    // managers copy to reach it.
    manager.playObjects = {banner.ref()};
    manager.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    manager.demoData = &rt.Asset<DemoData>("DemoData");
    manager.titleScene = kTitleScene;
    // The menus are looked up by name, so "UI" must already exist when this runs. Otherwise
    // menuRoot stays unset.
    if (engine::GameObject* menus = rt.Find("UI")) manager.menuRoot = menus->ref();
}

void BuildDemoTitle(engine::Runtime& rt) {
    DemoContentManager& content = AddContentManager(rt, Child(rt, nullptr, "Demo"));
    // The delayed call lets the scene finish building before the round starts. Capturing the
    // reference is sound after this function returns, since it names the component itself and not
    // a local.
    engine::DelayedCall(content, 0, [&content] { content.StartDemo(); });
}

RouteControllerBase& AddRouteController(engine::Runtime& rt, engine::GameObject& object) {
    // The choice is made once, while the scene is built. Changing the flag later does not swap the
    // controller.
    if (DemoPlaying(rt)) return object.AddComponent<DemoRouteController>();
    return object.AddComponent<RouteControllerBase>();
}

DemoContentManager& BuildDemoClimb(engine::Runtime& rt) {
    engine::GameObject& object = Child(rt, nullptr, "Demo");
    DemoContentManager& content = AddContentManager(rt, object);

    auto& player = object.AddComponent<DemoPlayer>();
    player.moveData = &rt.Asset<MoveData>("MoveData");
    player.positionData = &rt.Asset<PositionData>("PositionData");
    player.climbingData = content.climbingData;
    player.moveEvent = &Channel(rt, channels::Input);
    player.gridData = &rt.Asset<GridData>("GridData");
    player.demoData = content.demoData;
    // The solver rules are made from the assets as they stand now, so whatever fills Tuning and
    // HoldMapping has to run before this.
    player.rules = SolverRules::From(rt.Asset<TuningAsset>("Tuning").values,
                                     rt.Asset<HoldMappingTable>("HoldMapping").colorMappings, false);
    return content;
}

} // namespace scenes
