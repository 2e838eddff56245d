#include "scenes/ReplayRig.h"

#include "engine/scene/Runtime.h"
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
#include "game/climbing/timers/HoldTimerData.h"
#include "game/content/ClimbingData.h"
#include "game/core/GameEvent.h"
#include "game/replay/ReplayDirector.h"
#include "game/replay/Replayer.h"
#include "game/visuals/scheme/CharacterData.h"
#include "scenes/Climber.h"
#include "scenes/Wiring.h"

#include <string>
#include <vector>

namespace scenes {

using namespace topout;

namespace {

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

Replayer& BuildReplayer(engine::Runtime& rt, engine::GameObject& parent, MoveAnimation& live, const std::string& name,
                        std::vector<ClimberFigure*>& figures) {
    const ClimbingTuning& tuning = rt.Asset<TuningAsset>("Tuning").values;
    auto& characterData = rt.Asset<CharacterData>("CharacterData");
    engine::GameObject& root = Child(rt, &parent, name + "Climber");
    const ClimberModel model = BuildClimberModel(rt, root, characterData.playerMaterial, tuning.clipLengths);
    auto& swapper = model.model->AddComponent<PlayerModelSwapper>();
    swapper.playerModels = model.characters;
    swapper.characterData = &characterData;
    auto& clipEnd = rt.Asset<GameEvent>(name + "ClipEnd");
    auto& clips = model.model->AddComponent<AnimatorClips>();
    clips.anim = model.animator;
    clips.animationOver = &clipEnd;
    clips.isReplayer = true;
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
    Listen(rt, parent, clipEnd, "On" + name + "ClipEnd", {[&replayer] { replayer.OnAnimationEnd(); }});
    return replayer;
}

ReplayDirector& BuildReplayRig(engine::Runtime& rt, engine::GameObject& parent, MoveAnimation& live) {
    engine::GameObject& rig = Child(rt, &parent, "Replays");
    auto& director = rig.AddComponent<ReplayDirector>();
    director.recorder = &BuildReplayer(rt, rig, live, "Replayer", director.replayFigures);
    director.ghost = &BuildReplayer(rt, rig, live, "Ghost", director.ghostFigures);
    director.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    director.counter = &rt.Asset<MoveCounterData>("MoveCounterData");
    director.follower = rt.FindObjectOfType<CameraFollower>();
    if (auto* swapper = live.gameObject().GetComponentInChildren<PlayerModelSwapper>()) {
        for (engine::GameObject* character : swapper->playerModels)
            if (auto* figure = character->GetComponent<ClimberFigure>()) director.liveFigures.push_back(figure);
    }
    return director;
}

} // namespace scenes
