/*
 * Answers a wish for a hint with the next move of a searched way up. Request and OnFall only set
 * `pending`; Update waits until the climber can move, then calls Think each frame until it has an
 * answer or gives up. Think looks the current place up in `known` first and otherwise advances one
 * search, whose whole way goes into `known`. OnRouteLoad drops all of this, since the answers hold
 * for one route only.
 */
#include "game/hint/HintGiver.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentRecords.h"
#include "game/core/EventManager.h"
#include "game/hint/HintData.h"
#include "game/hint/HintMarker.h"

namespace topout {

namespace {

const char* DirectionName(engine::Vector3 direction) {
    if (direction == engine::Vector3::Left()) return "left";
    if (direction == engine::Vector3::Right()) return "right";
    if (direction == engine::Vector3::Down()) return "down";
    return "up";
}

} // namespace

// A jump is named before the body part is looked at, so its `bodyPart` never shows in the text.
std::string HintGiver::MoveText(const SolverMove& move) {
    const char* part = move.jump ? "jump " : move.bodyPart == MoveData::kHands ? "hands " : "feet ";
    return part + std::string(DirectionName(move.direction));
}

void HintGiver::Awake() {
    EventManager::Subscribe(EventManager::ROUTE_STARTED, this, &HintGiver::OnRouteLoad);
}

void HintGiver::OnRouteLoad(const std::string&) {
    pending = false;
    // A new climb may be of another route, or of this one changed.
    known.clear();
    search.reset();
    if (climbingData) climbingData->hintShown = false;
    if (marker) marker->Hide();
}

void HintGiver::Request() { pending = true; }

void HintGiver::OnFall() {
    if (marker) marker->Hide();
    if (!hintData || !climbingData || !climbingData->routeRuntime) return;
    // With a limit of 3, the first two falls on a route return false and leave an earlier request
    // pending; the third and later ones ask for a hint themselves.
    if (hintData->CountFailure(climbingData->routeRuntime->routeID)) pending = true;
}

// `pending` stays set, so a request not yet answered is served from the place this move leads to.
void HintGiver::OnMove() {
    if (marker) marker->Hide();
}

void HintGiver::Update() {
    // Shown once the climber hangs still and may move: after the intro, after the return from a
    // fall, after the move in progress.
    if (pending && moveData && moveData->CanMove() && !moveData->isMoving) Think();
}

// `canJump` is part of the key: once jumps open or close, answers and a search made under the
// other setting no longer match.
HintGiver::Place HintGiver::Here() const {
    const engine::Vector3 hands = positionData->hands(), feet = positionData->feet();
    return {static_cast<int>(hands.x), static_cast<int>(hands.y), static_cast<int>(feet.x), static_cast<int>(feet.y),
            moveData->canJump};
}

void HintGiver::StartSearch(bool withTimeLeft) {
    RouteContent route;
    route.routeData = *climbingData->routeRuntime;
    route.holdsData = climbingData->routeRuntime->holds;
    // A copy, so the shared `rules` keep their own jump setting.
    SolverRules now = rules;
    now.jumps = moveData->canJump;
    SolverStart from{positionData->hands().XY(), positionData->feet().XY()};
    searchTimed = withTimeLeft;
    if (withTimeLeft) from.secondsLeft = timerData->currentTimer;
    search = std::make_unique<RouteSearch>(route, now, &from);
    searchedFrom = Here();
}

void HintGiver::Think() {
    if (!climbingData || !climbingData->routeRuntime || !positionData) {
        pending = false;
        return;
    }
    const Place here = Here();
    if (const auto hit = known.find(here); hit != known.end()) {
        pending = false;
        search.reset();
        Show(hit->second);
        return;
    }
    // A search is only good for the place it began at; if the climber has moved meanwhile, it
    // starts afresh from the new one.
    if (!search || searchedFrom != here) {
        const bool timed =
            timerData && timerData->timerIsOn && timerData->currentPointTimer && !timerData->practiceMode;
        StartSearch(timed);
    }
    // Unfinished: `pending` and `search` stay as they are, and the next Update goes on from here.
    if (!search->Advance(kPositionsPerFrame)) return;
    const SolveResult way = search->result();
    // Too little time left to get anywhere: the way on as if the hold were fresh.
    if (!way.solvable && searchTimed) {
        // This clears `searchTimed`, so a second failure falls through to the log line instead of
        // searching again without end.
        StartSearch(false);
        return;
    }
    search.reset();
    pending = false;
    if (!way.solvable || way.moves.empty()) {
        engine::Log::Info("hint: no way up from here");
        return;
    }
    Remember(way, std::get<4>(here));
    // `at` throws on a missing key, so the way must begin at exactly the cells and jump setting in
    // `here`.
    Show(known.at(here));
}

// Needs one more position than there are moves, as move i leads from entry i to i + 1: three moves
// read entries 0 to 3. `emplace` keeps an answer already known for a place.
void HintGiver::Remember(const SolveResult& way, bool jumps) {
    for (size_t i = 0; i < way.moves.size(); ++i) {
        const SolverMove& move = way.moves[i];
        const bool hands = move.jump || move.bodyPart == MoveData::kHands;
        const Place at{static_cast<int>(way.hands[i].x), static_cast<int>(way.hands[i].y),
                       static_cast<int>(way.feet[i].x), static_cast<int>(way.feet[i].y), jumps};
        known.emplace(at, Answer{move, hands ? way.hands[i] : way.feet[i], hands ? way.hands[i + 1] : way.feet[i + 1]});
    }
}

void HintGiver::Show(const Answer& answer) {
    engine::Log::Info("hint: " + MoveText(answer.move));
    climbingData->hintShown = true;
    if (marker) marker->Show(answer.from, answer.to);
}

} // namespace topout
