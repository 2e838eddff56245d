#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/focus/Controls.h"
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
#include "game/core/Channels.h"
#include "game/core/GameEvent.h"
#include "game/demo/DemoContentManager.h"
#include "game/feedback/HoldSelectionUI.h"
#include "game/feedback/RefusalNotice.h"
#include "game/ui/InterfaceBands.h"
#include "game/hint/HintGiver.h"
#include "game/visuals/wall/BoltSpawner.h"
#include "game/visuals/wall/ClimbingHoldSpawner.h"
#include "game/input/GamepadController.h"
#include "game/input/KeyboardController.h"
#include "game/input/Steering.h"
#include "game/input/TouchController.h"
#include "game/input/VB_Button.h"
#include "game/input/VirtualButtonController.h"
#include "game/menus/GameMenuManager.h"
#include "game/menus/WideLayout.h"
#include "game/menus/result/SuccessMenuManager.h"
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

// The on-screen panel's controls: the feet's four arrows, the hands' four, the jump button. Each
// has a stable name so scripted input can press it; the HUD lays them out and draws them.
void BuildButtonPanel(engine::Runtime& rt, engine::GameObject& parent, VirtualButtonController& controller) {
    // A name's place in this list is its button id: VB_HandsLeft is 4 and VB_Jump is 8. The jump
    // button's id has to match the last index, since the loop below runs up to and including it; a
    // larger one would read past the list, a smaller one would leave buttons out.
    static const char* const kNames[] = {"VB_FeetLeft",  "VB_FeetUp",  "VB_FeetRight",  "VB_FeetDown",
                                         "VB_HandsLeft", "VB_HandsUp", "VB_HandsRight", "VB_HandsDown", "VB_Jump"};
    for (int id = 0; id <= VirtualButtonController::kJumpButton; ++id) {
        engine::GameObject& object = Child(rt, &parent, kNames[id]);
        object.AddComponent<engine::Button>();
        auto& vb = object.AddComponent<VB_Button>();
        vb.vbController = &controller;
        vb.buttonID = id;
        // The jump button's object is also given to the controller, which otherwise gets no
        // pointer to its buttons here. The other buttons know the controller, not the reverse.
        if (id == VirtualButtonController::kJumpButton) controller.jumpButton = &object;
    }
}

// The climber: its root on the hands' cell with the driver, the model with the state machine
// and the clip-end hook, and one figure per character of which the swapper shows the chosen one.
MoveAnimation& BuildClimber(engine::Runtime& rt, MoveData& moveData, PositionData& positionData,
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
    clips.animationOver = &Channel(rt, channels::ClipEnd);
    clips.jumpLandEvent = &Channel(rt, channels::JumpLand);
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
    driver.animationOverEvent = &Channel(rt, channels::AnimationOver);
    driver.animateEvent = &Channel(rt, channels::Animate);
    driver.landSoundEvent = &Channel(rt, channels::LandSound);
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
    // Made for each area, with or without a reflection; the early return below skips the costly
    // group alone.
    auto& toggler = Child(rt, nullptr, "Quality").AddComponent<QualityToggler>();
    if (!reflection) return;
    engine::GameObject& costly = Child(rt, nullptr, "CostlyEffects");
    // The new object goes between the reflection and its old parent, so the reflection stays
    // within the scenery. The parent has to be read before the reflection moves, as afterwards it
    // would be the new object itself.
    if (engine::Transform* scenery = reflection->transform().parent()) costly.transform().SetParent(scenery);
    auto& gate = costly.AddComponent<CapsActivator>();
    gate.when = CapsCondition::AtLeast;
    gate.ranking = CapsRanking::Low;
    // Two switches work on two objects: the device gate on the parent, the quality toggler on the
    // reflection itself. Neither overwrites the other's setting, and the reflection shows when
    // both allow it.
    reflection->SetParent(&costly);
    toggler.midQualityObjects.push_back(reflection->ref());
}

// The pixels the pills take at the top of the screen and the on-screen buttons, while they
// show, at the bottom: the camera frames the climber between.
std::function<engine::Vector2()> HudInsets(engine::Runtime& rt, engine::GameObject& pills,
                                           engine::GameObject& buttons) {
    // The menus are looked up once, hidden pages too: a tall wall's scene has tens of thousands
    // of components.
    return [&rt, pills = pills.ref(), buttons = buttons.ref(), menuRef = engine::Ref<GameMenuManager>(),
            successRef = engine::Ref<SuccessMenuManager>()]() mutable {
        if (!menuRef)
            if (GameMenuManager* found = rt.FindObjectOfType<GameMenuManager>(true))
                menuRef = found->refAs<GameMenuManager>();
        if (!successRef)
            if (SuccessMenuManager* found = rt.FindObjectOfType<SuccessMenuManager>(true))
                successRef = found->refAs<SuccessMenuManager>();
        const engine::Vector2 screen = rt.input.screenSize;
        engine::Vector2 insets;
        if (const engine::GameObject* top = pills.Get(); top && top->activeInHierarchy())
            if (const auto* rect = top->GetComponent<engine::RectTransform>())
                insets.x = rect->ScreenRect(screen).max().y;
        // The pause and hint buttons up in the corner take the top band too.
        if (const GameMenuManager* menu = menuRef.Get();
            menu && menu->isActiveAndEnabled() && menu->controlBar && engine::IsShown(*menu->controlBar))
            for (const engine::Transform* child : menu->controlBar->transform().children()) {
                const engine::GameObject& button = child->gameObject();
                const auto* rect = button.GetComponent<engine::RectTransform>();
                if (!rect || !engine::IsShown(button)) continue;
                const engine::UiBox box = rect->ScreenRect(screen);
                if (box.min.y < screen.y / 2) insets.x = std::max(insets.x, box.max().y);
            }
        // A replay's bar lies across the foot of an upright screen (in a wide one it stands in
        // the corner, beside the wall).
        if (const SuccessMenuManager* success = successRef.Get();
            success && success->isActiveAndEnabled() && success->replayGroup && success->replayGroup->alpha > 0 &&
            screen.x <= screen.y)
            if (const auto* rect = success->replayGroup->gameObject().GetComponent<engine::RectTransform>())
                insets.y = std::max(insets.y, screen.y - rect->ScreenRect(screen).min.y);
        const engine::GameObject* panel = buttons.Get();
        const auto* group = panel ? panel->GetComponent<engine::CanvasGroup>() : nullptr;
        if (!panel || !panel->activeInHierarchy() || (group && group->alpha <= 0)) return insets;
        // On a phone's side they stand beside the wall: see HudSides.
        if (WideLayout::Short(*panel)) return insets;
        for (const engine::Transform* child : panel->transform().children()) {
            const engine::GameObject& button = child->gameObject();
            const auto* rect = button.GetComponent<engine::RectTransform>();
            if (rect && button.activeSelf()) insets.y = std::max(insets.y, screen.y - rect->ScreenRect(screen).min.y);
        }
        return insets;
    };
}

// The pixels the on-screen buttons take on each side of a phone on its side, while they show:
// the wall is framed between them.
std::function<float()> HudSides(engine::Runtime& rt, engine::GameObject& buttons) {
    return [&rt, buttons = buttons.ref()] {
        const engine::GameObject* panel = buttons.Get();
        const auto* group = panel ? panel->GetComponent<engine::CanvasGroup>() : nullptr;
        if (!panel || !panel->activeInHierarchy() || (group && group->alpha <= 0) || !WideLayout::Short(*panel))
            return 0.0f;
        const engine::Vector2 screen = rt.input.screenSize;
        float side = 0;
        for (const engine::Transform* child : panel->transform().children()) {
            const engine::GameObject& button = child->gameObject();
            const auto* rect = button.GetComponent<engine::RectTransform>();
            if (!rect || !button.activeSelf()) continue;
            const engine::UiBox box = rect->ScreenRect(screen);
            side = std::max(side, box.center().x < screen.x / 2 ? box.max().x : screen.x - box.min.x);
        }
        return side;
    };
}

} // namespace

void BuildAreaScene(engine::Runtime& rt, const std::string& areaID) {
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
    // The day's route or the player's own climbs on the wall of its area too.
    if (const RouteMetadata* outside = ContentManager::OutsideClimbIn(areaID)) loader.AddRouteFile(outside->routeID);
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
    moves.saveHoldEvent = &Channel(rt, channels::SaveHold);
    moves.completeEvent = &Channel(rt, channels::Complete);
    moves.beginAnimationEvent = &Channel(rt, channels::BeginAnimation);
    moves.flashHoldRed = &Channel(rt, channels::FlashHoldRed);
    moves.flashLockEvent = &Channel(rt, channels::FlashLock);
    moves.rejectEvent = &Channel(rt, channels::Reject);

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
    timer.timeOverEvent = &Channel(rt, channels::TimeOver);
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
    route.startRouteEvent = &Channel(rt, channels::StartRoute);
    route.restartRouteEvent = &Channel(rt, channels::RestartRoute);
    route.spawnVisualsEvent = &Channel(rt, channels::SpawnVisuals);
    route.moveCounterUpdateEvent = &Channel(rt, channels::MoveCounterUpdate);
    route.unblockControlsEvent = &Channel(rt, channels::UnblockControls);
    route.timerController = &timer;

    MoveAnimation& climber = BuildClimber(rt, moveData, positionData, climbingData);
    cameras.follower->grid = &grid;
    cameras.follower->climber = climber.gameObject().ref();
    JumpUI& jumpUi = BuildJumpDisplay(rt, climbing, moveData, positionData, grid, dressing.holdUI);
    BodyPartSwitcher& markers = BuildBodyPartMarkers(rt, climbing, moveData, positionData);
    auto& lander = Child(rt, &climbing, "JumpLander").AddComponent<JumpLander>();

    engine::GameObject& counterObject = Child(rt, nullptr, "MoveCounter");
    auto& counter = counterObject.AddComponent<MoveCounterUI>();
    counter.counterTxt = &counterObject.AddComponent<engine::Text>();
    counter.counterData = &counterData;

    // The devices turn presses into actions; the steering holds, blocks and delivers them.
    engine::GameObject& inputObject = Child(rt, nullptr, "Input");
    auto& steering = inputObject.AddComponent<Steering>();
    steering.moveData = &moveData;
    steering.commandEvent = &Channel(rt, channels::Input);
    steering.jumpCancelEvent = &Channel(rt, channels::JumpCancel);
    steering.hintEvent = &Channel(rt, channels::HintRequest);
    steering.devices = {&inputObject.AddComponent<TouchController>(), &inputObject.AddComponent<KeyboardController>(),
                        &inputObject.AddComponent<GamepadController>()};
    engine::GameObject& panel = Child(rt, &inputObject, "VirtualButtons");
    panel.AddComponent<engine::CanvasGroup>();
    auto& buttons = panel.AddComponent<VirtualButtonController>();
    buttons.steering = &steering;
    buttons.vbPanel = &panel;
    BuildButtonPanel(rt, panel, buttons);
    AddVistaInputSwitch(rt, inputObject);
    engine::GameObject& hud = BuildHud(rt, counterObject, timerUi.gameObject(), panel, timerData);
    ClimbGoalsUI& goals = BuildClimbGoals(rt, hud, counterData, climbingData);
    RefusalNotice& refusals = BuildRefusalNotice(rt, hud);
    cameras.follower->hudInsets = HudInsets(rt, goals.gameObject(), panel);
    cameras.follower->hudSides = HudSides(rt, panel);
    if (auto* bands = hud.GetComponent<InterfaceBands>()) {
        bands->insets = cameras.follower->hudInsets;
        bands->sides = cameras.follower->hudSides;
    }
    moves.explain = [&refusals](const std::string& words, engine::Vector3 cell) { refusals.Show(words, cell); };
    BuildQuality(rt, BuildScenery(rt, areaID));

    // The lessons of the tutorial routes, the climb's recording, its replay and the ghost of the
    // route's best climb, the way on for a stuck climber, and the showcase's own climber.
    const std::vector<TutorialLessonSet> lessons = BuildTutorial(rt, *dressing.overlays);
    ReplayDirector& replays = BuildReplayRig(rt, climbing, climber);
    HintGiver& hint = BuildHintRig(rt, climbing);
    DemoContentManager* demo = DemoPlaying(rt) ? &BuildDemoClimb(rt) : nullptr;
    // The voice hears how much time the hold had left before the move is checked and played.
    engine::Ref<SoundPlayer> voice;
    if (SoundPlayer* player = FindSoundPlayer(rt)) voice = player->refAs<SoundPlayer>();

    // Which effect answers which channel: everything a channel does, in the order it happens.
    // A move runs down this list: Input, BeginAnimation, ClipEnd, AnimationOver, then SaveHold
    // and Complete at a save hold or the top; a refusal raises Reject, FlashHoldRed or FlashLock.
    engine::GameObject& wiring = Child(rt, nullptr, "Channels");
    HoldSelectionUI& holdUI = *dressing.holdUI;
    ClimbingHoldSpawner& holds = *dressing.holds;
    BoltSpawner& bolts = *dressing.bolts;
    auto on = [](engine::Component* lesson) { return lesson && lesson->isActiveAndEnabled(); };
    Listen(rt, wiring, channels::Input,
           {[voice] {
                if (voice) voice->OnMoveCommand();
            },
            [&moves] { moves.InitiateMove(); }, [&markers] { markers.OnMoveEvent(); }});
    Listen(rt, wiring, channels::BeginAnimation,
           {[&hint] { hint.OnMove(); },
            [lessons, on, &moveData] {
                if (!moveData.isJump) return;
                for (const TutorialLessonSet& lesson : lessons)
                    if (on(lesson.jump)) lesson.jump->OnJump();
            },
            [&climber] { climber.AnimateMovement(); }, [&timer] { timer.OnTimerTrigger(); },
            [&route] { route.RegisterMove(); }, [&holdUI] { holdUI.OnMove(); }});
    Listen(rt, wiring, channels::Animate, {[&replays] { replays.OnMoveMade(); }});
    Listen(rt, wiring, channels::ClipEnd, {[&climber] { climber.OnAnimClipEnd(); }});
    // The lessons look at the move once it is committed.
    Listen(rt, wiring, channels::AnimationOver,
           {[&moves] { moves.OnAnimationOver(); },
            [lessons, on] {
                for (const TutorialLessonSet& lesson : lessons) {
                    if (on(lesson.paths)) lesson.paths->OnMoveFinished();
                    if (on(lesson.jump)) lesson.jump->OnMove();
                    if (on(lesson.timer)) lesson.timer->OnMove();
                }
            }});
    Listen(rt, wiring, channels::SaveHold, {[&route] { route.OnSaveHold(); }});
    Listen(rt, wiring, channels::Complete,
           {[demo] {
                if (demo) demo->OnCompleteRoute();
            },
            [&replays] { replays.OnComplete(); }, [&climber] { climber.OnCompleteRoute(); },
            [&route] { route.OnCompleteRoute(); }, [&holdUI] { holdUI.OnRouteEnd(); }});
    Listen(rt, wiring, channels::Reject, {[&climber] { climber.OnReject(); }});
    Listen(rt, wiring, channels::FlashHoldRed, {[&holdUI] { holdUI.OnFlashRed(); }});
    Listen(rt, wiring, channels::FlashLock,
           {[lessons, on] {
                for (const TutorialLessonSet& lesson : lessons)
                    if (on(lesson.lock)) lesson.lock->OnLock();
            },
            [&holdUI] { holdUI.OnTriggerLock(); }});
    Listen(rt, wiring, channels::TimeOver,
           {[&hint] { hint.OnFall(); }, [&moves] { moves.OnHoldTimerOver(); },
            [&climber] { climber.OnHoldTimerOver(""); }, [&route] { route.OnHoldTimerOver(); },
            [&goals, &positionData, &startPosition] {
                goals.OnFall(positionData.latestSavePosition == startPosition.primaryStartingPosition);
            },
            [&holdUI] { holdUI.OnReset(); }});
    // The save the route controller read when the scene woke is in by the climb start, so the
    // on-screen buttons look at the unlocks again then (the jump button of a first climb).
    Listen(rt, wiring, channels::StartRoute,
           {[&replays] { replays.OnStartRoute(); }, [&moves] { moves.OnStartRoute(); },
            [&timer] { timer.OnRouteStart(); }, [&climber] { climber.OnStartRoute(); },
            [&buttons] { buttons.Setup(""); }});
    Listen(rt, wiring, channels::RestartRoute,
           {[&moves] { moves.OnRestartRoute(); }, [&climber] { climber.OnRestartRoute(); },
            [lessons, on] {
                for (const TutorialLessonSet& lesson : lessons)
                    if (on(lesson.timer)) lesson.timer->OnRestart();
            },
            [&holdUI] { holdUI.OnRestart(kHighlightDelay); }, [&refusals] { refusals.Clear(); }});
    Listen(rt, wiring, channels::SpawnVisuals,
           {[&climber] { climber.PlaceAtStart(); }, [&holds] { holds.OnSpawnVisuals(); },
            [&bolts] { bolts.SpawnBolts(); }, [&holdUI] { holdUI.OnRestart(kHighlightDelay); }});
    Listen(rt, wiring, channels::MoveCounterUpdate,
           {[&counter] { counter.OnMoveCounterUpdate(); }, [&goals] { goals.Refresh(); }});
    Listen(rt, wiring, channels::JumpCancel, {[&jumpUi] { jumpUi.OnHideUI(); }});
    // The jump display tells when a held charge lit a jump's targets.
    Listen(rt, wiring, channels::JumpCharged, {[lessons] {
               for (const TutorialLessonSet& lesson : lessons)
                   if (lesson.jump && lesson.jump->isActiveAndEnabled()) lesson.jump->OnJumpCharged();
           }});
    Listen(rt, wiring, channels::JumpLand, {[&lander] { lander.OnLandAnimation(); }});
    // A long fall's thud when the climber reaches the mat.
    Listen(rt, wiring, channels::LandSound,
           {[] { EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::Land); }});
    Listen(rt, wiring, channels::HintRequest, {[&hint] { hint.Request(); }});
    // The climb start and a lesson's blocking reach the steering, which holds back every device.
    auto everySource = [&steering](InputBlock block) -> std::vector<std::function<void()>> {
        return {[&steering, block] { steering.BlockInput(block); }};
    };
    Listen(rt, wiring, channels::UnblockControls, everySource(InputBlock::None));
    Listen(rt, wiring, channels::BlockHands, everySource(InputBlock::Hands));
    Listen(rt, wiring, channels::BlockFeet, everySource(InputBlock::Feet));
    Listen(rt, wiring, channels::BlockAll, everySource(InputBlock::All));
    Listen(rt, wiring, channels::UnblockAll, everySource(InputBlock::None));
}

} // namespace scenes
