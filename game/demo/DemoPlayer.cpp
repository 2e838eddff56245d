/*
 * Climbs the started route by itself: the solver works out a plan from where the climber hangs,
 * and its moves go one at a time into the shared move data as player input. LateUpdate sets the
 * pace and asks for a plan when there is none; Follow compares the real stance with the plan
 * before each move, so a fall or a changed climb leads to another place in the plan or to a new
 * one.
 */
#include "game/demo/DemoPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/rules/ClimbRules.h"
#include "game/content/ClimbingData.h"
#include "game/content/HoldCode.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/demo/DemoData.h"

#include <algorithm>

namespace topout {

namespace {

// The route as it stands for a climber put back on `hands` with the feet under them: that hold
// becomes the start.
RouteContent StartingFrom(const RouteRuntime& route, engine::Vector2 hands) {
    RouteContent content{route, route.holds};
    std::vector<int>& codes = content.holdsData.holdArrayFlat;
    // The old start has to become a medium hold first: done after the new start is set, this would
    // wipe that one too. Only the copy in content changes.
    std::replace(codes.begin(), codes.end(), CodeNumber(HoldCode::Start), CodeNumber(HoldCode::Medium));
    content.holdsData.UpdateHoldType(static_cast<int>(hands.x), static_cast<int>(hands.y),
                                     CodeNumber(HoldCode::Start));
    return content;
}

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

} // namespace

void DemoPlayer::Awake() { EventManager::Subscribe(EventManager::ROUTE_STARTED, this, &DemoPlayer::OnRouteStarted); }

void DemoPlayer::OnRouteStarted(const std::string&) {
    planned = false;
    refusedBefore = false;
}

bool DemoPlayer::Matches(size_t step) const {
    // Entry n of hands and feet is the stance from which move n is made, so both lists are read at
    // the same step.
    return step < plan.hands.size() && plan.hands[step] == Flat(positionData->hands()) &&
           plan.feet[step] == Flat(positionData->feet());
}

void DemoPlayer::Plan() {
    planned = true;
    next = 0;
    plan = SolveResult{};
    if (!climbingData || !climbingData->routeRuntime) return;
    const RouteRuntime& route = *climbingData->routeRuntime;
    rules.jumps = moveData->canJump;
    const engine::Vector2 hands = Flat(positionData->hands());
    const bool atStart = hands == route.holds.GetStartPosition();
    plan = SolveRoute(atStart ? RouteContent{route, route.holds} : StartingFrom(route, hands), rules);
    if (!plan.solvable) engine::Log::Info("demo: no way up " + route.routeID + ": " + plan.reason);
}

void DemoPlayer::LateUpdate() {
    if (!moveData || !positionData || (demoData && !demoData->playing)) return;
    // The pause starts over while the climber moves or may not move, so it counts from the end of
    // a move.
    if (!moveData->CanMove() || moveData->isMoving) {
        wait = pause;
        return;
    }
    if (wait > 0) {
        wait -= engine::Runtime::Current().time().deltaTime;
        return;
    }
    if (!planned) Plan();
    Follow();
}

void DemoPlayer::Follow() {
    if (!plan.solvable) return;
    // Off the plan (put back on a save after a fall): find the place again, or plan anew.
    if (!Matches(next)) {
        size_t step = 0;
        while (step < plan.moves.size() && !Matches(step)) ++step;
        if (step == plan.moves.size()) {
            Plan();
            if (!plan.solvable || !Matches(0)) return;
            step = 0;
        }
        next = step;
    }
    if (next >= plan.moves.size()) return;
    const SolverMove& move = plan.moves[next];
    if (gridData) {
        // A plan the rules no longer take from here (the climb has changed under it) is made anew.
        climb_rules::Situation situation;
        situation.stances = &positionData->validSecondaryRelatives;
        situation.jumpsOpen = moveData->canJump;
        const climb_rules::Body body{positionData->hands(), positionData->feet()};
        const climb_rules::Command command{move.bodyPart, move.direction, move.jump ? 2 : 1};
        if (!climb_rules::Judge(*gridData, body, command, situation).accepted()) {
            // Once more from here; a fresh plan refused as well is given up on.
            engine::Log::Info(refusedBefore ? "demo: the rules refuse the plan; it is given up"
                                            : "demo: the plan's next move is refused; planning again");
            // The first refusal leaves planned false, so the next LateUpdate plans again; the
            // second empties the plan and leaves planned true, so no further move is made until a
            // route starts.
            if (refusedBefore) plan = SolveResult{};
            planned = refusedBefore;
            refusedBefore = !refusedBefore;
            return;
        }
    }
    refusedBefore = false;
    ++next;
    moveData->jumpSize = move.jump ? 2 : 1;
    moveData->activeBodyPart = move.bodyPart;
    moveData->moveDirection = move.direction;
    moveData->playerInput = true;
    // Listeners answer inside Raise, so the whole move has to be written out before it.
    if (moveEvent) moveEvent->Raise();
    wait = pause;
}

} // namespace topout
