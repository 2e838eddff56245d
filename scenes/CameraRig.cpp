#include "scenes/CameraRig.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/store/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraAssetMatcher.h"
#include "game/camera/CameraFader.h"
#include "game/camera/CameraFollower.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraStyle.h"
#include "game/camera/CurtainGraphic.h"
#include "game/camera/IntroCam.h"
#include "game/camera/RouteNameCaption.h"
#include "game/camera/vista/VistaCamera.h"
#include "game/camera/vista/VistaController.h"
#include "game/camera/vista/VistaCueRelay.h"
#include "game/climbing/legacy/BoulderData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/content/ContentManager.h"
#include "game/content/ClimbingData.h"
#include "scenes/Wiring.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace scenes {

using namespace topout;

namespace {

// The authored camera values.
struct CameraContent {
    // A perspective lens: scenery behind the wall moves with parallax. At this depth a 540 x 960
    // window shows about seven cells across, a cell about 75 pixels.
    float fieldOfView = 60;
    float climbDepth = 11;
    // The camera looks a little above the hands: what matters is the next holds up.
    engine::Vector2 followOffset{0, 2};
    float distThresh = 0.02f;
    float cameraSpeed = 0.06f;
    float cameraAcceleration = 1;
    // The pan after the top is slow and long: the scenery above the wall drifts into view.
    float panAcceleration = 0.35f;
    // A full-width drag moves the camera ten cells: a swipe covers a good stretch of the wall.
    float vistaPanSpeed = 10;
    // The intro starts on the whole route from further back, and settles on the climbing pose
    // as the climb begins (the shell starts it 2.5 s after the scene is made).
    float introTime = 2.5f;
    float introMargin = 2;
    // A slight downward look at the start of the intro, levelling out on the way in.
    float introPitch = 6;
    // Used when the route file cannot be read: a typical route.
    engine::Vector2 fallbackDimensions{7, 12};
    engine::Vector2 fallbackStart{3, 1};
};

const CameraContent kContent{};

// What the scene's route loader will play: the chosen route when the area has it, else the
// area's first route.
struct RouteFraming {
    engine::Vector2 dimensions = kContent.fallbackDimensions;
    engine::Vector2 start = kContent.fallbackStart;
};

RouteFraming FramingFor(engine::Runtime& rt, const std::string& areaID) {
    RouteFraming framing;
    const auto* routes = ContentManager::GetRoutesForArea(areaID);
    if (!routes || routes->empty()) return framing;
    std::string routeID = routes->front().routeID;
    const std::string& chosen = rt.Asset<ClimbingData>("ClimbingData").nextRouteName;
    for (const RouteMetadata& route : *routes)
        if (route.routeID == chosen) routeID = chosen;
    RouteContent content;
    std::string problem;
    if (!ContentManager::ReadRouteFile(rt.resources(), routeID, content, problem))
        return framing;
    if (content.routeData.dimensions.x > 0 && content.routeData.dimensions.y > 0)
        framing.dimensions = content.routeData.dimensions;
    framing.start = content.holdsData.GetStartPosition();
    return framing;
}

engine::Camera& AddLens(engine::GameObject& object) {
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = false;
    camera.fieldOfView = kContent.fieldOfView;
    return camera;
}

// A full-screen veil under `parent` whose alpha the returned canvas group holds.
engine::CanvasGroup& AddVeil(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                             float alpha, int order, engine::Camera* ownCamera) {
    engine::GameObject& object = Child(rt, &parent, name);
    auto& group = object.AddComponent<engine::CanvasGroup>();
    group.alpha = alpha;
    group.interactable = false;
    group.blocksRaycasts = false;
    auto& veil = object.AddComponent<CurtainGraphic>();
    veil.group = &group;
    veil.color = camera_style::kCurtain;
    veil.camera = ownCamera;
    veil.sortingOrder = order;
    return group;
}

CameraManager& AddManager(engine::Runtime& rt) {
    return Child(rt, nullptr, "CameraManager").AddComponent<CameraManager>();
}

engine::GameObject& AddMainCameraObject(engine::Runtime& rt) {
    engine::GameObject& object = Child(rt, nullptr, "Main Camera");
    object.tag = "MainCamera";
    return object;
}

// The depth at which the whole route, with a margin, fits the view.
float WholeRouteDepth(engine::Vector2 dimensions, engine::Vector2 screen) {
    const float halfTan = std::tan(kContent.fieldOfView * 0.5f * 3.14159265f / 180);
    const float aspect = screen.y > 0 ? screen.x / screen.y : 0.5625f;
    const float forHeight = (dimensions.y + kContent.introMargin) / (2 * halfTan);
    const float forWidth = (dimensions.x + kContent.introMargin) / (2 * halfTan * aspect);
    return std::max({forHeight, forWidth, kContent.climbDepth});
}

void BuildIntro(engine::Runtime& rt, CameraRig& rig, const RouteFraming& framing, engine::Vector3 climbPose) {
    engine::GameObject& object = Child(rt, nullptr, "IntroCam");
    // Tagged too: while the climbing camera is off, the intro's camera is the main one.
    object.tag = "MainCamera";
    AddLens(object);
    const float depth = WholeRouteDepth(framing.dimensions, rt.input.screenSize);
    object.transform().localPosition = {(framing.dimensions.x - 1) * 0.5f, (framing.dimensions.y - 1) * 0.5f,
                                        -depth};
    object.transform().localEulerAngles = {kContent.introPitch, 0, 0};

    AddVeil(rt, object, "IntroFade", 1, camera_style::kIntroFadeOrder, nullptr);
    engine::GameObject& nameObject = Child(rt, &object, "RouteName");
    auto& name = nameObject.AddComponent<engine::Text>();
    name.color = camera_style::kCaptionColor;
    name.color.a = 0;
    auto& caption = nameObject.AddComponent<RouteNameCaption>();
    caption.text = &name;
    caption.sortingOrder = camera_style::kIntroCaptionOrder;

    auto& intro = object.AddComponent<IntroCam>();
    intro.endPos = climbPose;
    intro.endRot = {0, 0, 0};
    intro.time = kContent.introTime;
    intro.routeName = &name;
    intro.climbing = &rt.Asset<ClimbingData>("ClimbingData");
    rig.intro = &intro;
}

} // namespace

CameraRig BuildCameraRig(engine::Runtime& rt, const std::string& areaID) {
    engine::Runtime::Batch batch(rt);
    CameraRig rig;
    rig.manager = &AddManager(rt);
    const RouteFraming framing = FramingFor(rt, areaID);
    // Where the climbing camera takes over from the intro: back far enough for a wide wall, and
    // sideways on the wall's middle when the whole wall fits across the view.
    const float depth = CameraFollower::WallDepth(framing.dimensions.x, rt.input.screenSize, kContent.fieldOfView,
                                                  kContent.climbDepth);
    const float viewWidth = 2 * depth * std::tan(kContent.fieldOfView * 0.5f * 3.14159265f / 180) *
                            (rt.input.screenSize.y > 0 ? rt.input.screenSize.x / rt.input.screenSize.y : 0.5625f);
    const float poseX = framing.dimensions.x <= viewWidth ? (framing.dimensions.x - 1) / 2
                                                          : framing.start.x + kContent.followOffset.x;
    const engine::Vector3 climbPose{poseX, framing.start.y + kContent.followOffset.y, -depth};

    engine::GameObject& object = AddMainCameraObject(rt);
    object.transform().localPosition = climbPose;
    rig.cameraObject = &object;
    rig.camera = &AddLens(object);
    // Off until the climb starts: the intro's camera shows the scene until then.
    rig.camera->SetEnabled(false);

    auto& follower = object.AddComponent<CameraFollower>();
    follower.followPlayer = false;
    follower.moveData = &rt.Asset<MoveData>("MoveData");
    follower.distThresh = kContent.distThresh;
    follower.cameraSpeed = kContent.cameraSpeed;
    follower.offset = kContent.followOffset;
    follower.cameraAcceleration = kContent.cameraAcceleration;
    follower.panAcceleration = kContent.panAcceleration;
    follower.currentAcceleration = kContent.cameraAcceleration;
    follower.positions = &rt.Asset<PositionData>("PositionData");
    follower.climbDepth = kContent.climbDepth;
    rig.follower = &follower;

    auto& fader = object.AddComponent<CameraFader>();
    fader.curtainCanvas = &AddVeil(rt, object, "Curtain", 0, camera_style::kCurtainOrder, rig.camera);
    // The curtain closes when the scene loads, behind the intro; this fade opens it again before
    // the intro hands over, so the climb appears as soon as the intro's fade lifts.
    fader.fadeInOnStart = true;
    rig.fader = &fader;

    auto& vista = object.AddComponent<VistaCamera>();
    vista.panSpeed = kContent.vistaPanSpeed;
    vista.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    rig.vista = &vista;

    BuildIntro(rt, rig, framing, climbPose);
    return rig;
}

CameraRig BuildTitleCameraRig(engine::Runtime& rt, engine::GameObject* sceneryRoot,
                              engine::GameObject* gameplayRoot) {
    engine::Runtime::Batch batch(rt);
    CameraRig rig;
    rig.manager = &AddManager(rt);

    auto& boulders = rt.Asset<BoulderData>("BoulderData");
    if (boulders.cameraPoints.empty() || boulders.cameraZoom.empty()) {
        boulders.cameraPoints = {{0, 0, 0}};
        boulders.cameraZoom = {-kContent.climbDepth};
        boulders.currentBoulder = 0;
    }

    engine::GameObject& object = AddMainCameraObject(rt);
    object.transform().localPosition = {0, 0, boulders.cameraZoom.front()};
    rig.cameraObject = &object;
    rig.camera = &AddLens(object);
    auto& fader = object.AddComponent<CameraFader>();
    fader.curtainCanvas = &AddVeil(rt, object, "Curtain", 0, camera_style::kCurtainOrder, rig.camera);
    rig.fader = &fader;

    auto& matcher = Child(rt, nullptr, "CameraAssetMatcher").AddComponent<CameraAssetMatcher>();
    matcher.sceneAssetsRoot = sceneryRoot;
    matcher.gameplayAssetsRoot = gameplayRoot;
    matcher.boulderData = &boulders;
    rig.matcher = &matcher;
    return rig;
}

void AddVistaInputSwitch(engine::Runtime& rt, engine::GameObject& inputObject) {
    engine::Runtime::Batch batch(rt);
    auto& controller = inputObject.AddComponent<VistaController>();
    Child(rt, &inputObject, "VistaCueRelay").AddComponent<VistaCueRelay>().target = &controller;
}

} // namespace scenes
