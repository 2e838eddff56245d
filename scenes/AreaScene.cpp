#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/animation/driver/AnimationData.h"
#include "game/animation/driver/AnimationLogic_SO.h"
#include "game/animation/driver/AnimatorClips.h"
#include "game/animation/figure/BodyPartSwitcher.h"
#include "game/animation/figure/ClimberClips.h"
#include "game/animation/driver/CustomAnimator.h"
#include "game/animation/jump/JumpLander.h"
#include "game/core/EventManager.h"
#include "game/animation/jump/JumpUI.h"
#include "game/animation/driver/MoveAnimation.h"
#include "game/animation/driver/PlayerController.h"
#include "game/animation/driver/PlayerData.h"
#include "game/animation/driver/PlayerModelSwapper.h"
#include "game/visuals/scheme/CharacterData.h"
#include "game/visuals/scheme/Material.h"
#include "game/camera/CameraFollower.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/timers/HoldTimerController.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/climbing/timers/HoldTimerUI.h"
#include "game/climbing/MoveController.h"
#include "game/climbing/MoveCounterUI.h"
#include "game/climbing/MoveCounterData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/StartingPosition.h"
#include "game/climbing/RouteControllerBase.h"
#include "game/content/ContentManager.h"
#include "game/content/ClimbingData.h"
#include "game/content/RouteLoader.h"
#include "game/content/RouteToggler.h"
#include "game/core/GameEvent.h"
#include "game/feedback/RefusalNotice.h"
#include "game/input/GamepadController.h"
#include "game/input/KeyboardController.h"
#include "game/input/TouchController.h"
#include "game/input/VB_Button.h"
#include "game/input/VirtualButtonController.h"
#include "game/ui/ClimbGoalsUI.h"
#include "game/visuals/quality/CapsActivator.h"
#include "game/visuals/quality/QualityToggler.h"
#include "game/sound/SoundPlayer.h"
#include "scenes/CameraRig.h"
#include "scenes/Climber.h"
#include "scenes/DemoRig.h"
#include "scenes/HintRig.h"
#include "scenes/Hud.h"
#include "scenes/ReplayRig.h"
#include "game/replay/ReplayDirector.h"
#include "scenes/JumpDisplay.h"
#include "scenes/Scenery.h"
#include "scenes/SoundRig.h"
#include "scenes/TutorialRig.h"
#include "game/tutorial/TutorialLessons.h"
#include "game/tutorial/TutorialPathManager.h"
#include "scenes/WallDressing.h"
#include "scenes/Wiring.h"

#include <algorithm>
#include <functional>

namespace scenes {

using namespace topout;

namespace {

// The channels of the climbing scene, one asset each.
struct Channels {
    explicit Channels(engine::Runtime& rt)
        : input(rt.Asset<GameEvent>("Input")), beginAnimation(rt.Asset<GameEvent>("BeginAnimation")),
          animationOver(rt.Asset<GameEvent>("AnimationOver")), saveGame(rt.Asset<GameEvent>("SaveGame")),
          complete(rt.Asset<GameEvent>("Complete")), reject(rt.Asset<GameEvent>("Reject")),
          flashHoldRed(rt.Asset<GameEvent>("FlashHoldRed")), flashLock(rt.Asset<GameEvent>("FlashLock")),
          timeOver(rt.Asset<GameEvent>("TimeOver")), startRoute(rt.Asset<GameEvent>("StartRoute")),
          restartRoute(rt.Asset<GameEvent>("RestartRoute")), spawnVisuals(rt.Asset<GameEvent>("SpawnVisuals")),
          moveCounterUpdate(rt.Asset<GameEvent>("MoveCounterUpdate")),
          unblockControls(rt.Asset<GameEvent>("UnblockControls")), jumpCatch(rt.Asset<GameEvent>("JumpCatch")),
          jumpCancel(rt.Asset<GameEvent>("JumpCancel")), clipEnd(rt.Asset<GameEvent>("ClipEnd")),
          jumpLand(rt.Asset<GameEvent>("JumpLand")), animate(rt.Asset<GameEvent>("Animate")),
          landSound(rt.Asset<GameEvent>("LandSound")) {}
    GameEvent &input, &beginAnimation, &animationOver, &saveGame, &complete, &reject, &flashHoldRed, &flashLock,
        &timeOver, &startRoute, &restartRoute, &spawnVisuals, &moveCounterUpdate, &unblockControls, &jumpCatch,
        &jumpCancel, &clipEnd, &jumpLand, &animate, &landSound;
};

// The on-screen panel's controls: the feet's four arrows, the hands' four, the jump button. Each
// has a stable name so scripted input can press it; the HUD lays them out and draws them.
void BuildButtonPanel(engine::Runtime& rt, engine::GameObject& parent, VirtualButtonController& controller) {
    static const char* const kNames[] = {"VB_FeetLeft",  "VB_FeetUp",  "VB_FeetRight",  "VB_FeetDown",
                                         "VB_HandsLeft", "VB_HandsUp", "VB_HandsRight", "VB_HandsDown", "VB_Jump"};
    for (int id = 0; id <= VirtualButtonController::kJumpButton; ++id) {
        engine::GameObject& object = Child(rt, &parent, kNames[id]);
        object.AddComponent<engine::Button>();
        auto& vb = object.AddComponent<VB_Button>();
        vb.vbController = &controller;
        vb.buttonID = id;
        if (id == VirtualButtonController::kJumpButton) controller.jumpButton = &object;
    }
}

// The climber: its root on the hands' cell with the driver, the model with the state machine
// and the clip-end hook, and one figure per character of which the swapper shows the chosen one.
MoveAnimation& BuildClimber(engine::Runtime& rt, Channels& ch, MoveData& moveData, PositionData& positionData,
                            ClimbingData& climbingData) {
    const ClimbingTuning& tuning = rt.Asset<TuningAsset>("Tuning").values;
    auto& characterData = rt.Asset<CharacterData>("CharacterData");
    auto& playerMaterial = rt.Asset<Material>("PlayerMaterial");
    characterData.playerMaterial = &playerMaterial;
    if (!characterData.playerSelectMaterial) characterData.playerSelectMaterial = &rt.Asset<Material>("PlayerSelectMaterial");

    engine::GameObject& root = Child(rt, nullptr, "Climber");
    const ClimberModel model = BuildClimberModel(rt, root, &playerMaterial, tuning.clipLengths);
    auto& swapper = model.model->AddComponent<PlayerModelSwapper>();
    swapper.playerModels = model.characters;
    swapper.characterData = &characterData;
    characterData.modelCount = static_cast<int>(model.characters.size());
    auto& clips = model.model->AddComponent<AnimatorClips>();
    clips.anim = model.animator;
    clips.animationOver = &ch.clipEnd;
    clips.jumpLandEvent = &ch.jumpLand;
    clips.allClips = ClimberMoveClips(*model.animator->controller);

    auto& logic = rt.Asset<AnimationLogic_SO>("AnimationLogic");
    logic.move = &moveData;
    logic.position = &positionData;
    auto& player = rt.Asset<CustomAnimator>("CustomAnimator");
    player.animationData = &rt.Asset<AnimationData>("AnimationData");
    player.animationLogic = &logic;

    auto& driver = root.AddComponent<MoveAnimation>();
    driver.moveData = &moveData;
    driver.positionData = &positionData;
    driver.animationData = player.animationData;
    driver.climbingData = &climbingData;
    driver.objectToAnimate = &root;
    driver.playerMesh = swapper.GetActive();
    driver.animationLogic = &logic;
    driver.anim = model.animator;
    driver.animator = &player;
    driver.animationOverEvent = &ch.animationOver;
    driver.animateEvent = &ch.animate;
    driver.landSoundEvent = &ch.landSound;
    driver.landThreshold = tuning.landThreshold;
    swapper.onModelUpdate = [&driver] { driver.OnModelUpdate(); };

    auto& publisher = root.AddComponent<PlayerController>();
    publisher.playerObject = &root;
    publisher.playerData = &rt.Asset<PlayerData>("PlayerData");
    return driver;
}

// The player's tier decides what the scene draws; the lake's reflection, the costliest picture,
// needs the medium tier and a device above the weakest.
void BuildQuality(engine::Runtime& rt, engine::GameObject* reflection) {
    auto& toggler = Child(rt, nullptr, "Quality").AddComponent<QualityToggler>();
    if (!reflection) return;
    engine::GameObject& costly = Child(rt, nullptr, "CostlyEffects");
    if (engine::Transform* scenery = reflection->transform().parent()) costly.transform().SetParent(scenery);
    auto& gate = costly.AddComponent<CapsActivator>();
    gate.when = CapsCondition::AtLeast;
    gate.ranking = CapsRanking::Low;
    reflection->SetParent(&costly);
    toggler.midQualityObjects.push_back(reflection->ref());
}

// The pixels the pills take at the top of the screen and the on-screen buttons, while they
// show, at the bottom: the camera frames the climber between.
std::function<engine::Vector2()> HudInsets(engine::Runtime& rt, engine::GameObject& pills,
                                           engine::GameObject& buttons) {
    return [&rt, pills = pills.ref(), buttons = buttons.ref()] {
        const engine::Vector2 screen = rt.input.screenSize;
        engine::Vector2 insets;
        if (const engine::GameObject* top = pills.Get(); top && top->activeInHierarchy())
            if (const auto* rect = top->GetComponent<engine::RectTransform>())
                insets.x = rect->ScreenRect(screen).max().y;
        const engine::GameObject* panel = buttons.Get();
        const auto* group = panel ? panel->GetComponent<engine::CanvasGroup>() : nullptr;
        if (!panel || !panel->activeInHierarchy() || (group && group->alpha <= 0)) return insets;
        for (const engine::Transform* child : panel->transform().children()) {
            const engine::GameObject& button = child->gameObject();
            const auto* rect = button.GetComponent<engine::RectTransform>();
            if (rect && button.activeSelf()) insets.y = std::max(insets.y, screen.y - rect->ScreenRect(screen).min.y);
        }
        return insets;
    };
}

} // namespace

void BuildAreaScene(engine::Runtime& rt, const std::string& areaID) {
    Channels ch(rt);
    auto& moveData = rt.Asset<MoveData>("MoveData");
    auto& positionData = rt.Asset<PositionData>("PositionData");
    auto& startPosition = rt.Asset<StartingPosition>("StartingPosition");
    auto& counterData = rt.Asset<MoveCounterData>("MoveCounterData");
    auto& grid = rt.Asset<GridData>("GridData");
    auto& timerData = rt.Asset<HoldTimerData>("HoldTimerData");
    auto& climbingData = rt.Asset<ClimbingData>("ClimbingData");

    // First: the camera manager hears the loader's scene-complete event when the loader starts.
    const CameraRig cameras = BuildCameraRig(rt, areaID);

    // The route files of the area's routes, in catalogue order.
    engine::GameObject& loaderObject = Child(rt, nullptr, "RouteLoader");
    auto& loader = loaderObject.AddComponent<RouteLoader>();
    loader.climbingData = &climbingData;
    if (const auto* routes = ContentManager::GetRoutesForArea(areaID))
        for (const RouteMetadata& route : *routes) loader.AddRouteFile(route.routeID);
    auto& toggler = loaderObject.AddComponent<RouteToggler>();
    toggler.climbingData = &climbingData;
    toggler.routeHolder = Child(rt, &loaderObject, "Routes").ref();

    engine::GameObject& climbing = Child(rt, nullptr, "Climbing");
    auto& moves = Child(rt, &climbing, "MoveController").AddComponent<MoveController>();
    moves.moveData = &moveData;
    moves.positionData = &positionData;
    moves.startPositionData = &startPosition;
    moves.gridData = &grid;
    moves.timerData = &timerData;
    moves.saveGameEvent = &ch.saveGame;
    moves.completeEvent = &ch.complete;
    moves.beginAnimationEvent = &ch.beginAnimation;
    moves.flashHoldRed = &ch.flashHoldRed;
    moves.flashLockEvent = &ch.flashLock;
    moves.rejectEvent = &ch.reject;

    const WallDressing dressing = BuildWallDressing(rt, climbing);

    // The countdown runs only once the climb has started: its object wakes then.
    engine::GameObject& timerObject = Child(rt, &climbing, "HoldTimer");
    timerObject.SetActive(false);
    auto& timerUi = Child(rt, nullptr, "HoldTimerUI").AddComponent<HoldTimerUI>();
    timerUi.holdTimerData = &timerData;
    timerUi.positionData = &positionData;
    timerUi.fillImage = &timerUi.gameObject().AddComponent<engine::Image>();
    auto& timer = timerObject.AddComponent<HoldTimerController>();
    timer.ui = &timerUi;
    timer.holdTimerData = &timerData;
    timer.timeOverEvent = &ch.timeOver;
    timer.gridData = &grid;
    timer.positionData = &positionData;
    timer.moveData = &moveData;
    AddTimerPenaltyAnimator(timerObject);

    RouteControllerBase& route = AddRouteController(rt, Child(rt, &climbing, "RouteController"));
    route.positionData = &positionData;
    route.startPositionData = &startPosition;
    route.climbingData = &climbingData;
    route.gridData = &grid;
    route.moveData = &moveData;
    route.moveCounter = &counterData;
    route.startRouteEvent = &ch.startRoute;
    route.restartRouteEvent = &ch.restartRoute;
    route.spawnVisualsEvent = &ch.spawnVisuals;
    route.moveCounterUpdateEvent = &ch.moveCounterUpdate;
    route.unblockControlsEvent = &ch.unblockControls;
    route.timerController = &timer;

    MoveAnimation& climber = BuildClimber(rt, ch, moveData, positionData, climbingData);
    cameras.follower->grid = &grid;
    cameras.follower->climber = climber.gameObject().ref();
    JumpUI& jumpUi = BuildJumpDisplay(rt, climbing, moveData, positionData, grid, dressing.holdUI);
    BodyPartSwitcher& markers = BuildBodyPartMarkers(rt, climbing, moveData, positionData);
    auto& lander = Child(rt, &climbing, "JumpLander").AddComponent<JumpLander>();

    engine::GameObject& counterObject = Child(rt, nullptr, "MoveCounter");
    auto& counter = counterObject.AddComponent<MoveCounterUI>();
    counter.counterTxt = &counterObject.AddComponent<engine::Text>();
    counter.counterData = &counterData;

    engine::GameObject& inputObject = Child(rt, nullptr, "Input");
    auto& touch = inputObject.AddComponent<TouchController>();
    touch.moveData = &moveData;
    touch.inputEvent = &ch.input;
    touch.jumpCatchEvent = &ch.jumpCatch;
    touch.jumpCancelEvent = &ch.jumpCancel;
    auto& keyboard = inputObject.AddComponent<KeyboardController>();
    keyboard.moveData = &moveData;
    keyboard.moveEvent = &ch.input;
    keyboard.jumpCancelEvent = &ch.jumpCancel;
    keyboard.jumpCatchEvent = &ch.jumpCatch;
    auto& pad = inputObject.AddComponent<GamepadController>();
    pad.moveData = &moveData;
    pad.moveEvent = &ch.input;
    engine::GameObject& panel = Child(rt, &inputObject, "VirtualButtons");
    panel.AddComponent<engine::CanvasGroup>();
    auto& buttons = panel.AddComponent<VirtualButtonController>();
    buttons.moveData = &moveData;
    buttons.moveEvent = &ch.input;
    buttons.vbPanel = &panel;
    BuildButtonPanel(rt, panel, buttons);
    AddVistaInputSwitch(rt, inputObject);
    engine::GameObject& hud = BuildHud(rt, counterObject, timerUi.gameObject(), panel, timerData);
    ClimbGoalsUI& goals = BuildClimbGoals(rt, hud, counterData, climbingData);
    RefusalNotice& refusals = BuildRefusalNotice(rt, hud);
    cameras.follower->hudInsets = HudInsets(rt, goals.gameObject(), panel);
    moves.explain = [&refusals](const std::string& words, engine::Vector3 cell) { refusals.Show(words, cell); };
    BuildQuality(rt, BuildScenery(rt, areaID));

    // Which effect answers which channel. Responses of one listener run in the order listed.
    engine::GameObject& wiring = Child(rt, nullptr, "Channels");
    // The voice hears how much time the hold had left before the move is checked and played.
    engine::Ref<SoundPlayer> voice;
    if (SoundPlayer* player = FindSoundPlayer(rt)) voice = player->refAs<SoundPlayer>();
    Listen(rt, wiring, ch.input, "OnInput",
           {[voice] {
                if (voice) voice->OnMoveCommand();
            },
            [&moves] { moves.InitiateMove(); }, [&markers] { markers.OnMoveEvent(); }});
    Listen(rt, wiring, ch.beginAnimation, "OnBeginAnimation",
           {[&climber] { climber.AnimateMovement(); }, [&timer] { timer.OnTimerTrigger(); },
            [&route] { route.RegisterMove(); }});
    Listen(rt, wiring, ch.clipEnd, "OnClipEnd", {[&climber] { climber.OnAnimClipEnd(); }});
    // The lessons look at the move once it is committed.
    const std::vector<TutorialLessonSet> lessons = BuildTutorial(rt, *dressing.overlays);
    auto on = [](engine::Component* lesson) { return lesson && lesson->isActiveAndEnabled(); };
    Listen(rt, wiring, ch.animationOver, "OnAnimationOver",
           {[&moves] { moves.OnAnimationOver(); },
            [lessons, on] {
                for (const TutorialLessonSet& lesson : lessons) {
                    if (on(lesson.paths)) lesson.paths->OnMoveFinished();
                    if (on(lesson.jump)) lesson.jump->OnMove();
                    if (on(lesson.timer)) lesson.timer->OnMove();
                }
            }});
    Listen(rt, wiring, ch.flashLock, "OnLockLesson", {[lessons, on] {
               for (const TutorialLessonSet& lesson : lessons)
                   if (on(lesson.lock)) lesson.lock->OnLock();
           }});
    Listen(rt, wiring, ch.restartRoute, "OnTimerLessonRestart", {[lessons, on] {
               for (const TutorialLessonSet& lesson : lessons)
                   if (on(lesson.timer)) lesson.timer->OnRestart();
           }});
    Listen(rt, wiring, ch.beginAnimation, "OnJumpLesson", {[lessons, on, &moveData] {
               if (!moveData.isJump) return;
               for (const TutorialLessonSet& lesson : lessons)
                   if (on(lesson.jump)) lesson.jump->OnJump();
           }});
    Listen(rt, wiring, ch.restartRoute, "OnRefusalRestart", {[&refusals] { refusals.Clear(); }});
    Listen(rt, wiring, ch.saveGame, "OnSaveGame", {[&route] { route.OnSaveGame(); }});
    Listen(rt, wiring, ch.complete, "OnComplete",
           {[&climber] { climber.OnCompleteRoute(); }, [&route] { route.OnCompleteRoute(); }});
    Listen(rt, wiring, ch.reject, "OnReject", {[&climber] { climber.OnReject(); }});
    Listen(rt, wiring, ch.timeOver, "OnTimeOver",
           {[&moves] { moves.OnHoldTimerOver(); }, [&climber] { climber.OnHoldTimerOver(""); },
            [&route] { route.OnHoldTimerOver(); }, [&goals] { goals.OnFall(); }});
    // The save the route controller read when the scene woke is in by the climb start, so the
    // on-screen buttons look at the unlocks again then (the jump button of a first climb).
    Listen(rt, wiring, ch.startRoute, "OnStartRoute",
           {[&moves] { moves.OnStartRoute(); }, [&timer] { timer.OnRouteStart(); },
            [&climber] { climber.OnStartRoute(); }, [&buttons] { buttons.Setup(""); }});
    Listen(rt, wiring, ch.spawnVisuals, "OnPlaceClimber", {[&climber] { climber.PlaceAtStart(); }});
    Listen(rt, wiring, ch.restartRoute, "OnRestartRoute",
           {[&moves] { moves.OnRestartRoute(); }, [&climber] { climber.OnRestartRoute(); }});
    Listen(rt, wiring, ch.jumpCancel, "OnJumpCancel", {[&jumpUi] { jumpUi.OnHideUI(); }});
    Listen(rt, wiring, ch.jumpLand, "OnJumpLand", {[&lander] { lander.OnLandAnimation(); }});
    // A long fall's thud when the climber reaches the mat.
    Listen(rt, wiring, ch.landSound, "OnLandSound",
           {[] { EventManager::TriggerEvent(EventManager::PLAY_SOUND, "LAND"); }});
    Listen(rt, wiring, ch.moveCounterUpdate, "OnMoveCounterUpdate",
           {[&counter] { counter.OnMoveCounterUpdate(); }, [&goals] { goals.Refresh(); }});
    // The climb's recording, its replay and the ghost of the route's best climb.
    ReplayDirector& replays = BuildReplayRig(rt, climbing, climber);
    // The way on for a stuck climber, asked for or after falls.
    BuildHintRig(rt, climbing);
    Listen(rt, wiring, ch.animate, "OnAnimate", {[&replays] { replays.OnMoveMade(); }});
    Listen(rt, wiring, ch.startRoute, "OnStartRouteReplays", {[&replays] { replays.OnStartRoute(); }});
    Listen(rt, wiring, ch.complete, "OnCompleteReplays", {[&replays] { replays.OnComplete(); }});
    Listen(rt, wiring, ch.unblockControls, "OnUnblockControls",
           {[&touch] { touch.BlockInput(InputBlock::None); }, [&keyboard] { keyboard.BlockInput(InputBlock::None); },
            [&pad] { pad.BlockInput(InputBlock::None); }, [&buttons] { buttons.BlockInput(InputBlock::None); }});
    // A lesson's blocking reaches every input source.
    const std::pair<const char*, InputBlock> blocks[] = {{"BlockHands", InputBlock::Hands},
                                                         {"BlockFeet", InputBlock::Feet},
                                                         {"BlockAll", InputBlock::All},
                                                         {"UnblockAll", InputBlock::None}};
    for (const auto& entry : blocks) {
        const InputBlock block = entry.second;
        Listen(rt, wiring, rt.Asset<GameEvent>(entry.first), std::string("On") + entry.first,
               {[&touch, block] { touch.BlockInput(block); }, [&keyboard, block] { keyboard.BlockInput(block); },
                [&pad, block] { pad.BlockInput(block); }, [&buttons, block] { buttons.BlockInput(block); }});
    }
    if (DemoPlaying(rt)) BuildDemoClimb(rt, wiring);
}

} // namespace scenes
