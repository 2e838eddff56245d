/*
 * Turns authored move words into a timed demonstration and plays it on an inset when the hands
 * reach a trigger hold. MakeDemo fills the steps and the cell bounds; OnMove picks a
 * demonstration, Play hands its steps to the Replayer, and Update repeats it until its plays run
 * out. The screen asks Playing() for the current demonstration, then draws the holds from the grid
 * and the climber from the replay figure's current pose.
 */
#include "game/tutorial/TutorialVideo.h"

#include "engine/core/Log.h"
#include "engine/core/VectorText.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "game/animation/driver/AnimationNames.h"
#include "game/animation/figure/ClimberFigure.h"
#include "game/animation/figure/ClimberPose.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/grid/GridData.h"
#include "game/core/EventManager.h"
#include "game/replay/Replayer.h"
#include "game/content/HoldCode.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace topout {

namespace names = animation_names;

namespace {

// Compares x and y to within about 0.00001 units and ignores z, so neither rounding nor a
// different depth misses a hold.
bool SameCell(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

bool ReadDirection(const std::string& word, engine::Vector3& out) {
    if (word == "left") out = engine::Vector3::Left();
    else if (word == "up") out = engine::Vector3::Up();
    else if (word == "right") out = engine::Vector3::Right();
    else if (word == "down") out = engine::Vector3::Down();
    else return false;
    return true;
}

// The figure of the character shown (the others are switched off).
ClimberFigure* ShownFigure(engine::GameObject& object) {
    if (!object.activeInHierarchy()) return nullptr;
    if (auto* figure = object.GetComponent<ClimberFigure>()) return figure;
    for (engine::Transform* child : object.transform().children())
        if (ClimberFigure* figure = ShownFigure(child->gameObject())) return figure;
    return nullptr;
}

// The clips of a move and a jump last this long.
constexpr float kMoveClip = 1.0f;
constexpr float kJumpClip = 2.0f;

} // namespace

// Walks the moves while tracking the hands' cell and the stance, which is the feet's offset from
// the hands. The result is built in a local, so a failed call leaves `out` untouched.
bool MakeDemo(engine::Vector2 hands, const std::vector<std::string>& moves, float stepSeconds, TutorialDemo& out,
              std::string& error) {
    TutorialDemo demo;
    engine::Vector2 stance{0, -1};
    demo.min = demo.max = hands;
    auto reach = [&demo](engine::Vector2 cell) {
        demo.min = {std::min(demo.min.x, cell.x), std::min(demo.min.y, cell.y)};
        demo.max = {std::max(demo.max.x, cell.x), std::max(demo.max.y, cell.y)};
    };
    reach(hands + stance);
    auto rest = [&](float at) {
        ReplayMove still;
        still.timeDelta = at;
        still.startPosHands = still.endPosHands = {hands.x, hands.y, 0};
        still.animation = names::RestName(stance);
        demo.steps.push_back(still);
    };
    rest(0);
    float at = 0;
    for (const std::string& move : moves) {
        std::istringstream words(move);
        std::string part, word;
        words >> part >> word;
        // "jump 2 up" and "jump up" read the same: the number is dropped, and a jump covers two
        // cells either way.
        if (part == "jump" && word == "2") words >> word;
        engine::Vector3 dir;
        if ((part != "hands" && part != "feet" && part != "jump") || !ReadDirection(word, dir)) {
            error = "a demonstration move is \"hands|feet|jump left|up|right|down\", not \"" + move + "\"";
            return false;
        }
        ReplayMove step;
        step.timeDelta = at;
        step.startPosHands = {hands.x, hands.y, 0};
        float clip = kMoveClip;
        if (part == "jump") {
            if (!(stance == engine::Vector2{0, -1})) {
                error = "\"" + move + "\": a jump starts with the feet under the hands";
                return false;
            }
            step.animation = names::JumpName(2, dir);
            // The stance stays as it was, so the feet land under the hands again: from hands at
            // (3, 4), "jump up" ends with the hands at (3, 6) and the feet at (3, 5).
            hands += dir.XY() * 2;
            clip = kJumpClip;
        } else {
            const int bodyPart = part == "hands" ? MoveData::kHands : MoveData::kFeet;
            // The clip is named from the stance before the move, so this must come before
            // StanceAfter replaces it.
            step.animation = names::MoveName(stance, bodyPart, dir);
            if (bodyPart == MoveData::kHands) hands += dir.XY();
            stance = names::StanceAfter(stance, bodyPart, dir);
            if (names::StanceIndex(stance) < 0) {
                error = "\"" + move + "\" leaves the hands and feet too far apart";
                return false;
            }
        }
        step.activeBodyPart = part == "feet" ? MoveData::kFeet : MoveData::kHands;
        step.endPosHands = {hands.x, hands.y, 0};
        demo.steps.push_back(step);
        reach(hands);
        reach(hands + stance);
        // The climber settles on the new holds once the clip is over.
        rest(at + clip);
        // Leaves at least 0.2 s of rest before the next move. With stepSeconds 1, "hands up" then
        // "feet up" start at 0 and 1.2 and settle at 1 and 2.2.
        at += std::max(stepSeconds, clip + 0.2f);
    }
    out = std::move(demo);
    return true;
}

void TutorialVideo::OnEnable() { EventManager::Subscribe(EventManager::PLAYER_MOVE, this, &TutorialVideo::OnMove); }

void TutorialVideo::OnDisable() {
    EventManager::UnSubscribe(EventManager::PLAYER_MOVE, this, &TutorialVideo::OnMove);
    Stop();
}

void TutorialVideo::OnMove(const std::string&) {
    if (!moveData) return;
    engine::Log::Info(engine::ToText(moveData->newPosition));
    if (moveData->activeBodyPart == MoveData::kFeet) return;
    for (size_t j = 0; j < triggerHolds.size() && j < videoClips.size(); ++j)
        if (SameCell(moveData->newPosition, triggerHolds[j])) Play(j);
}

const TutorialDemo* TutorialVideo::Playing() const {
    return playing >= 0 && playing < static_cast<int>(videoClips.size()) ? &videoClips[static_cast<size_t>(playing)]
                                                                         : nullptr;
}

// A running replay is stopped before its steps are replaced; the index, the counters and the inset
// change once the new replay has started.
void TutorialVideo::Play(size_t clip) {
    if (!player) return;
    player->StopReplay();
    player->replayMoves = videoClips[clip].steps;
    if (!player->StartReplay()) return;
    playing = static_cast<int>(clip);
    playsLeft = loops;
    idle = 0;
    if (screen) screen->SetActive(true);
}

// The replayer is stopped only if a demonstration is on, but the inset is hidden either way.
void TutorialVideo::Stop() {
    if (playing >= 0 && player) player->StopReplay();
    playing = -1;
    if (screen) screen->SetActive(false);
}

// One play over, the demonstration starts again after a pause, a few times.
void TutorialVideo::Update() {
    if (playing < 0 || !player || player->replaying) return;
    idle += engine::Runtime::Current().time().deltaTime;
    if (idle < pause) return;
    idle = 0;
    // playsLeft still counts the play that just ended, so loops = 3 gives the first play and two
    // restarts. After the third it reaches 0, and the inset hides after the same pause.
    if (--playsLeft > 0 && player->StartReplay()) return;
    Stop();
}

void TutorialVideoScreen::DrawUi(engine::UiPaint& paint) {
    if (paint.alpha <= 0 || paint.box.Empty()) return;
    engine::ShapeBuilder& shapes = paint.context.shapes;
    shapes.RoundedRect(paint.box.min, paint.box.size, 24 * paint.scale, {0.08f, 0.1f, 0.14f, 0.85f * paint.alpha});
    const TutorialDemo* demo = video ? video->Playing() : nullptr;
    if (!demo || !grid || !video->player || !video->player->player) return;

    // The cells around the demonstration, fitted into the card below its caption.
    // A column of holds on either side, and a row above for the arms to reach into.
    const engine::Vector2 from = demo->min - engine::Vector2{1, 0}, to = demo->max + engine::Vector2{1, 1};
    // Both end cells count, hence the + 1. Bounds (3, 3) to (3, 5) widen to (2, 3) to (4, 6),
    // which is 3 columns and 4 rows; a room of 300 by 400 then gives cells of 100.
    const float cols = to.x - from.x + 1, rows = to.y - from.y + 1;
    const float captionRoom = 84 * paint.scale, pad = 16 * paint.scale;
    const engine::Vector2 room{paint.box.size.x - 2 * pad, paint.box.size.y - captionRoom - pad};
    const float cell = std::min(room.x / cols, room.y / rows);
    if (cell <= 0) return;
    const engine::Vector2 corner{paint.box.center().x - cols * cell / 2,
                                 paint.box.min.y + captionRoom + (room.y + rows * cell) / 2};
    // Wall y grows upwards and screen y downwards, so y is subtracted from the lower left corner.
    // The 0.5 aims at the cell's centre: with cells of 100, the first one lies 50 right of the
    // corner and 50 above it.
    auto drawPoint = [&](float x, float y) {
        return engine::Vector2{corner.x + (x - from.x + 0.5f) * cell, corner.y - (y - from.y + 0.5f) * cell};
    };
    for (float y = from.y; y <= to.y; ++y)
        for (float x = from.x; x <= to.x; ++x) {
            const Point* point = grid->GetPointAt({x, y, 0});
            if (!point || !point->isClimbable) continue;
            // The top is tested first, so it stays gold whatever its difficulty.
            const engine::Color color = point->pointTypeID == CodeNumber(HoldCode::Top)   ? engine::Color{1, 0.82f, 0.3f, 1}
                                        : point->difficulty < 1 ? engine::Color{1, 0.55f, 0.45f, 1}
                                                                : engine::Color{0.75f, 0.82f, 0.9f, 1};
            shapes.Circle(drawPoint(x, y), cell * 0.28f, {color.r, color.g, color.b, paint.alpha});
        }

    // The replay climber drawn here rather than on the wall.
    ClimberFigure* figure = ShownFigure(*video->player->player);
    if (!figure) return;
    // Stands in for the whole pose when the figure has no animator, and is passed to ReadPose
    // otherwise.
    static const ClimberPose kStill = RestPose({0, -1});
    const ClimberPose pose = figure->animator ? ReadPose(*figure->animator, kStill) : kStill;
    const climber_style::CharacterBuild& build = climber_style::Character(figure->character);
    climber_style::Colors colors = ClimberFigure::ColorsFor(figure->material, paint.context.textures, build);
    for (engine::Color& c : colors.paint) c.a *= paint.alpha;
    // The climber's position goes through the same mapping as the holds, so it stays in step with
    // them; drawn last, it covers them.
    const engine::Vector3 root = video->player->player->transform().position();
    ClimberFigure::DrawPose(paint.context, pose, build, colors, drawPoint(root.x, root.y), cell);
}

} // namespace topout
