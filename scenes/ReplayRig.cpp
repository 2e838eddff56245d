/*
 * Builds the climbers that replay a finished climb and the director that runs them. There are two
 * replayers, a recorder and a ghost, made by the same function with separate models, figures and
 * clip-end channels. The director also gets the live climber's figures, the camera follower, a
 * move counter on a canvas of its own and a hold timer ring. The recorder must exist before the
 * ring is built, because the ring is stored in it.
 */
#include "scenes/ReplayRig.h"

#include "engine/render/TextStyle.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/animation/driver/AnimatorClips.h"
#include "game/animation/driver/MoveAnimation.h"
#include "game/animation/driver/PlayerModelSwapper.h"
#include "game/animation/figure/ClimberClips.h"
#include "game/animation/figure/ClimberFigure.h"
#include "game/camera/CameraFollower.h"
#include "game/climbing/MoveCounterData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/StartingPosition.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/content/ClimbingData.h"
#include "game/core/GameEvent.h"
#include "game/replay/ReplayDirector.h"
#include "game/replay/Replayer.h"
#include "game/ui/HoldTimerDisplay.h"
#include "game/ui/HudStyle.h"
#include "game/visuals/scheme/CharacterData.h"
#include "scenes/Climber.h"
#include "scenes/Wiring.h"

#include <string>
#include <vector>

namespace scenes {

using namespace topout;

namespace {

// Besides collecting the figures it makes them fully transparent, so a replay climber stays unseen
// until its opacity is raised. Characters without a ClimberFigure are left out, so the result can
// be shorter than the input.
std::vector<ClimberFigure*> Figures(const std::vector<engine::GameObject*>& characters) {
    std::vector<ClimberFigure*> figures;
    for (engine::GameObject* character : characters)
        if (auto* figure = character->GetComponent<ClimberFigure>()) {
            figure->opacity = 0;
            figures.push_back(figure);
        }
    return figures;
}

} // namespace

// Builds a second climber model with its own animator and a Replayer to drive it. The name is the
// prefix for what belongs to it: "Ghost" gives the objects "GhostClimber" and "Ghost" and the
// channel "GhostClipEnd", so two replayers under one parent need different names. The contents of
// `figures` are replaced, not added to.
Replayer& BuildReplayer(engine::Runtime& rt, engine::GameObject& parent, MoveAnimation& live, const std::string& name,
                        std::vector<ClimberFigure*>& figures) {
    const ClimbingTuning& tuning = rt.Asset<TuningAsset>("Tuning").values;
    auto& characterData = rt.Asset<CharacterData>("CharacterData");
    engine::GameObject& root = Child(rt, &parent, name + "Climber");
    const ClimberModel model = BuildClimberModel(rt, root, characterData.playerMaterial, tuning.clipLengths);
    auto& swapper = model.model->AddComponent<PlayerModelSwapper>();
    swapper.playerModels = model.characters;
    swapper.characterData = &characterData;
    // A channel for this replayer alone. On a shared one, the end of a ghost clip would also
    // advance the recorder.
    GameEvent& clipEnd = PrivateChannel(rt, name + "ClipEnd");
    auto& clips = model.model->AddComponent<AnimatorClips>();
    clips.anim = model.animator;
    clips.animationOver = &clipEnd;
    clips.isReplayer = true;
    // The move clips are taken from the controller of the model just built, so its animator must
    // already have one.
    clips.allClips = ClimberMoveClips(*model.animator->controller);
    figures = Figures(model.characters);

    auto& replayer = Child(rt, &parent, name).AddComponent<Replayer>();
    replayer.moveData = &rt.Asset<MoveData>("MoveData");
    replayer.positionData = &rt.Asset<PositionData>("PositionData");
    replayer.holdTimer = &rt.Asset<HoldTimerData>("HoldTimerData");
    replayer.startPosData = &rt.Asset<StartingPosition>("StartingPosition");
    replayer.playerMoveAnim = &live;
    replayer.player = &root;
    replayer.animator = model.animator;
    // The lambda refers to the Replayer component, not to a local, so it stays valid after this
    // function returns for as long as the component exists.
    ListenPrivate(rt, parent, clipEnd, {[&replayer] { replayer.OnAnimationEnd(); }});
    return replayer;
}

namespace {

// Just over the climb's own interface, which the success page fades out.
constexpr int kReplayHudOrder = 1001;
// Opaque, so the climb's own count under it does not show through.
constexpr engine::Color kReplayPill = hud_style::Rgb(0x23303F);

// The replay's move count, where the climb's own counter sits.
void BuildReplayCounter(engine::Runtime& rt, engine::GameObject& parent, ReplayDirector& director) {
    // A canvas of its own gives the replay count a sorting order apart from the HUD's. The pill
    // uses the HUD's size and margin constants, so it covers the live counter exactly and follows
    // any change to them.
    engine::GameObject& hud = Child(rt, &parent, "ReplayHud");
    auto& canvas = hud.AddComponent<engine::Canvas>();
    canvas.sortingOrder = kReplayHudOrder;
    canvas.FollowDevice(rt.input.deviceKind);
    engine::GameObject& pill = Child(rt, &hud, "ReplayCounterPill");
    pill.AddComponent<engine::RectTransform>().Pin({0, 0}, hud_style::kCounterPill, hud_style::kCounterMargin);
    auto& back = pill.AddComponent<engine::Image>();
    back.shape = engine::Image::Shape::RoundedRectangle;
    back.cornerRadius = hud_style::kCounterPill.y / 2;
    back.color = kReplayPill;
    engine::GameObject& label = Child(rt, &pill, "ReplayMoveCounter");
    label.AddComponent<engine::RectTransform>().Stretch();
    auto& text = label.AddComponent<engine::Text>();
    text.text = "Moves: 0";
    text.color = hud_style::kCounterText;
    text.fontSize = engine::StyleOf(engine::TextRole::Body).referenceSize;
    text.bold = true;
    text.alignment = engine::TextAnchor::MiddleCenter;
    // The director gets the whole canvas object as well as the text, so the counter can be
    // switched as one piece.
    director.counterObject = &hud;
    director.counterText = &text;
}

// The ring of the replay's hold timer, drawn at the hold the replay climber holds.
void BuildReplayTimer(engine::Runtime& rt, engine::GameObject& parent, ReplayDirector& director) {
    // Needs director.recorder to be set, as it writes through it. The display here is given an
    // image but no timer data, unlike the ring in the live HUD; the recorder receives the image
    // and the object directly. The ghost gets no ring.
    engine::GameObject& ring = Child(rt, &parent, "ReplayHoldTimer");
    auto& fill = ring.AddComponent<engine::Image>();
    ring.AddComponent<HoldTimerDisplay>().fillImage = &fill;
    director.recorder->holdTimerImage = &fill;
    director.recorder->holdTimerObject = &ring;
    director.timerObject = &ring;
}

} // namespace

ReplayDirector& BuildReplayRig(engine::Runtime& rt, engine::GameObject& parent, MoveAnimation& live) {
    engine::GameObject& rig = Child(rt, &parent, "Replays");
    auto& director = rig.AddComponent<ReplayDirector>();
    // The director component is created first because the figure lists filled here are its own
    // members.
    director.recorder = &BuildReplayer(rt, rig, live, "Replayer", director.replayFigures);
    director.ghost = &BuildReplayer(rt, rig, live, "Ghost", director.ghostFigures);
    director.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    director.gridData = &rt.Asset<GridData>("GridData");
    director.positionData = &rt.Asset<PositionData>("PositionData");
    director.counter = &rt.Asset<MoveCounterData>("MoveCounterData");
    // Looked up once, so the camera's follower must already be in the runtime; otherwise this is
    // null.
    director.follower = rt.FindObjectOfType<CameraFollower>();
    BuildReplayCounter(rt, rig, director);
    BuildReplayTimer(rt, rig, director);
    // The live figures are collected without touching their opacity, unlike those of the replay
    // climbers. If the live climber has no PlayerModelSwapper beneath it, the list stays empty.
    if (auto* swapper = live.gameObject().GetComponentInChildren<PlayerModelSwapper>()) {
        for (engine::GameObject* character : swapper->playerModels)
            if (auto* figure = character->GetComponent<ClimberFigure>()) director.liveFigures.push_back(figure);
    }
    return director;
}

} // namespace scenes
