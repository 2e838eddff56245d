// Every packaged route climbed live, headless and in-process, by its fewest moves: before each
// move every other command is tried on the live climber, and the verdict the live climb gives
// (its log line) must be the one the rules give on their own grid; each accepted move must land
// where the rules say, and the last one on the top; and the climb's recording passes the
// replay check.

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/climbing/ClimbingTuning.h"
#include "game/climbing/MoveController.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/climbing/rules/ClimbRules.h"
#include "game/content/ContentJson.h"
#include "game/core/GameEvent.h"
#include "game/editor/RouteCheck.h"
#include "game/replay/ReplayDirector.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/Replayer.h"
#include "game/solver/RouteSolver.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace scenario_test {
namespace {

namespace rules = topout::climb_rules;
using rules::Reason;

// Twenty routes of three stars from earlier evenings: every area and the jumps are open.
std::vector<SaveEntry> EveryAreaOpen() {
    // Each record gives three stars, one attempt, a best of five moves, sent and flashed, so the
    // ids earlier_0 to earlier_19 add up to 60 stars.
    std::vector<SaveEntry> entries;
    for (int i = 0; i < 20; ++i)
        entries.push_back({"earlier_" + std::to_string(i), 3, 1, 5, true, true});
    return entries;
}

// The live climb's word on the command just given.
Reason LiveReason(const std::vector<engine::CaptureSink::Line>& lines, size_t from, bool tookJump) {
    // The log keeps growing through the whole test, so the search starts at `from`, the line count
    // taken just before the command; an earlier start would pick up an older verdict. Lines that
    // are no verdict are passed over.
    for (size_t i = from; i < lines.size(); ++i) {
        const std::string& line = lines[i].text;
        if (line == "Go for it!") return Reason::Accepted;
        if (line == "hold is null") return Reason::NoHold;
        if (line == "can't reach") return Reason::OutOfReach;
        if (line == "hold not allowed") return Reason::Locked;
        // This verdict is matched by its ending, so text may stand before it. The words are 18
        // characters long, and the size test comes first because a shorter line would make the
        // unsigned subtraction wrap.
        if (line.size() >= 18 && line.compare(line.size() - 18, 18, "hold not climbable") == 0)
            return Reason::NotClimbable;
    }
    // No verdict line means the command was turned down without a word; the jump flag, read after
    // the command, then tells which of the two silent reasons it was.
    return tookJump ? Reason::JumpsNotOpen : Reason::Blocked;
}

// The commands a player can give: each part in each direction, and the jumps of two.
std::vector<rules::Command> EveryCommand() {
    std::vector<rules::Command> commands;
    // Down stands last so that the jump loop, which stops at index 2, leaves it out: two parts in
    // four directions and three jumps of the hands make eleven commands.
    const engine::Vector3 directions[] = {engine::Vector3::Left(), engine::Vector3::Up(),
                                          engine::Vector3::Right(), engine::Vector3::Down()};
    for (int part : {rules::kHands, rules::kFeet})
        for (engine::Vector3 d : directions)
            commands.push_back({part, d, 1});
    for (int d = 0; d < 3; ++d)
        commands.push_back({rules::kHands, directions[d], 2});
    return commands;
}

bool Same(const rules::Command& a, const topout::SolverMove& b) {
    // The solver marks a jump with a flag where the rules give a size, so size 2 matches true and
    // size 1 matches false.
    return a.bodyPart == b.bodyPart && a.direction == b.direction && (a.jumpSize > 1) == b.jump;
}

// One game running on one route. The test alternates between WaitReady, which lets frames pass,
// and Give, which issues a command without a frame, and reads the outcome from the game's own
// assets.
class LiveClimb {
public:
    LiveClimb(const fs::path& data, const std::string& routeID) {
        options.dataDir = data.string();
        options.assetsDir = TOPOUT_ASSETS_DIR;
        options.deterministicFiles = true;
        rt = std::make_unique<engine::Runtime>(options);
        // Settings, platform, scenes and the requested route are all in place before the start
        // scene is loaded at the end.
        rt->settings().SetInt("FirstPlay", 1);
        rt->input.screenSize = {540, 960};
        rt->SetPlatform(&platform);
        scenes::RegisterScenes(*rt);
        scenes::SkipTutorial(*rt);
        scenes::RequestRoute(*rt, routeID);
        rt->LoadSceneNow(scenes::kStartScene);
    }
    ~LiveClimb() {
        rt->dataFolder().Drain();
        rt->SetPlatform(nullptr);
    }

    topout::MoveData& Move() { return rt->Asset<topout::MoveData>("MoveData"); }
    topout::PositionData& Positions() { return rt->Asset<topout::PositionData>("PositionData"); }
    topout::GameEvent& Input() { return rt->Asset<topout::GameEvent>("Input"); }
    // Looked up afresh at each call and null while there is none; the test dereferences it only
    // after WaitReady has returned true.
    topout::MoveController* Referee() { return rt->FindObjectOfType<topout::MoveController>(); }

    // Frames until the climber may move (or the route is done); false past `seconds`.
    bool WaitReady(double seconds) {
        // The limit counts the game's time, not the wall clock: at 1/60 s a frame, five seconds
        // are about 300 frames.
        const double until = rt->time().unscaledTime + seconds;
        while (rt->time().unscaledTime < until) {
            topout::MoveController* referee = Referee();
            // A completed route counts as ready too, so the wait after the last move need not see
            // the climber free to move again.
            if (referee && (referee->routeComplete || (Move().CanMove() && !Move().isMoving))) return true;
            rt->Frame(1.0 / 60);
        }
        return false;
    }

    void Give(const rules::Command& command) {
        topout::MoveData& move = Move();
        // The command must be complete before the event is raised, since the verdict is given
        // during Raise: the callers read the log straight afterwards, with no frame between.
        move.activeBodyPart = command.bodyPart;
        move.moveDirection = command.direction;
        move.playerInput = true;
        move.jumpSize = command.jumpSize;
        Input().Raise();
    }

    engine::RuntimeOptions options;
    headless::HeadlessPlatform platform;
    // Declared last and so destroyed first, while the platform and the options still exist.
    std::unique_ptr<engine::Runtime> rt;
};

TEST(RulesScenario, EveryPackagedRouteClimbedLiveGivesTheVerdictsAndLandingsOfTheRules) {
    const engine::Resources assets(TOPOUT_ASSETS_DIR, "");
    topout::Metadata catalogue;
    std::string error;
    ASSERT_TRUE(topout::ParseMetadata(*assets.LoadText("metadataFile"), catalogue, error)) << error;
    topout::ClimbingTuning tuning;
    ASSERT_TRUE(topout::ParseTuning(*assets.LoadText("tuning"), tuning, error)) << error;
    topout::HoldMappingTable mapping;
    ASSERT_TRUE(topout::ParseHoldMapping(*assets.LoadText("holdMapping"), mapping.colorMappings, error))
        << error;
    topout::RouteToGridCreator creator;
    // The creator holds a pointer, so the mapping has to outlive it and every grid built through
    // it.
    creator.holdMapping = &mapping;
    // An empty catalogue would skip the loop below and leave the climbs untested.
    ASSERT_FALSE(catalogue.routes.empty());

    ScratchFolder folder;
    // One data folder serves all the climbs, so it is filled once, before the first runtime
    // starts.
    WriteFile(folder / "data" / "saveGameJson.json", SaveFileText(EveryAreaOpen()));
    engine::ScopedLogCapture log;
    std::set<std::string> refusalsSeen;
    for (const topout::RouteMetadata& entry : catalogue.routes) {
        SCOPED_TRACE(entry.routeID);
        topout::RouteContent content;
        ASSERT_TRUE(topout::ParseRouteContent(*assets.LoadText("routes/" + entry.routeID), content, error))
            << error;
        const bool jumps = rules::AreaHasJumps(catalogue, entry.sceneID);
        topout::SolverRules solverRules;
        ASSERT_TRUE(topout::LoadSolverRules(assets, jumps, solverRules, error)) << error;
        const topout::SolveResult plan = topout::SolveRoute(content, solverRules);
        ASSERT_TRUE(plan.solvable) << plan.reason;

        // The rules' own grid, built apart from the live one.
        topout::RouteRuntime runtime = content.routeData;
        runtime.holds = content.holdsData;
        topout::GridData grid;
        grid.gridCreator = &creator;
        grid.CreatePointsFromGymData(runtime);
        rules::Situation situation;
        situation.stances = &tuning.validSecondaryRelatives;

        LiveClimb live(folder / "data", entry.routeID);
        ASSERT_TRUE(live.WaitReady(10)) << "the climb never started";
        ASSERT_TRUE(live.Move().canJump) << "every area is open to this player";
        // The judge follows what the live player may do, while the solver above follows the
        // route's area, so a jump can be acceptable here and still never be planned.
        situation.jumpsOpen = live.Move().canJump;
        for (size_t m = 0; m < plan.moves.size(); ++m) {
            SCOPED_TRACE("move " + std::to_string(m) + " " + plan.moves[m].Text());
            ASSERT_TRUE(live.WaitReady(5));
            ASSERT_FALSE(live.Referee()->routeComplete) << "topped before the last move";
            const rules::Body body{live.Positions().primaryPosition, live.Positions().secondaryPosition};
            // Entry m of the plan's positions is where the climber stands before move m.
            ASSERT_EQ(body.hands.XY(), plan.hands[m]);
            ASSERT_EQ(body.feet.XY(), plan.feet[m]);
            rules::Command planned{};
            for (const rules::Command& command : EveryCommand()) {
                if (Same(command, plan.moves[m])) {
                    // The planned command is set aside for last, because accepting it would move
                    // the climber away from the position the refusals are tried from.
                    planned = command;
                    continue;
                }
                const rules::Verdict verdict = rules::Judge(grid, body, command, situation);
                // Another command that the rules accept is not given live either: it would carry
                // the climber off the plan.
                if (verdict.accepted()) continue;
                const size_t from = log.sink.Lines().size();
                live.Give(command);
                EXPECT_EQ(rules::ReasonText(LiveReason(log.sink.Lines(), from, live.Move().isJump)),
                          std::string(rules::ReasonText(verdict.reason)));
                EXPECT_EQ(live.Positions().primaryPosition, body.hands) << "a refusal moves nothing";
                refusalsSeen.insert(rules::ReasonText(verdict.reason));
            }
            const rules::Verdict verdict = rules::Judge(grid, body, planned, situation);
            ASSERT_TRUE(verdict.accepted()) << rules::ReasonText(verdict.reason);
            const size_t from = log.sink.Lines().size();
            live.Give(planned);
            // A fatal check, as the remaining moves only make sense from the planned landing.
            ASSERT_EQ(LiveReason(log.sink.Lines(), from, live.Move().isJump), Reason::Accepted);
            ASSERT_TRUE(live.WaitReady(5));
            EXPECT_EQ(live.Positions().primaryPosition, verdict.landing.after.hands);
            EXPECT_EQ(live.Positions().secondaryPosition, verdict.landing.after.feet);
            EXPECT_EQ(live.Referee()->routeComplete, verdict.landing.top);
            // The top must come with the last move and no sooner: in a plan of three, only m = 2
            // may report it.
            EXPECT_EQ(verdict.landing.top, m + 1 == plan.moves.size());
        }
        // The climb's own recording, top-out included, is one the replay check takes.
        for (int frame = 0; frame < 10; ++frame) live.rt->Frame(1.0 / 60);
        // Read while `live` is still in scope, for the recording belongs to the running game.
        const topout::ReplayDirector* director = topout::ReplayDirector::Active();
        ASSERT_TRUE(director && director->recorder);
        topout::ReplayFile recorded;
        recorded.routeID = entry.routeID;
        recorded.content = topout::RouteFingerprint(runtime);
        recorded.steps = director->recorder->replayMoves;
        topout::ReplayCheck check;
        // The recording is checked against the rules' grid, not the live one.
        check.grid = &grid;
        check.stances = &tuning.validSecondaryRelatives;
        EXPECT_TRUE(topout::ReplayFitsRoute(recorded, runtime, check, error)) << error;
        // And so is it as a file of the first layout, whose steps name no command.
        for (topout::ReplayMove& step : recorded.steps) step.hasCommand = false;
        EXPECT_TRUE(topout::ReplayFitsRoute(recorded, runtime, check, error)) << error;
        // A plan of five moves must therefore leave seven steps.
        EXPECT_EQ(recorded.steps.size(), plan.moves.size() + 2) << "the rest, every move and the top-out";
    }
    const std::set<std::string> kinds = {"no hold", "out of reach", "locked from this side", "not climbable"};
    // The refusals are gathered over all routes, as a single one need not show each kind. Equality
    // also fails on a kind outside these four, such as a silent refusal.
    EXPECT_EQ(refusalsSeen, kinds) << "refusals of every kind met along the way";
}

} // namespace
} // namespace scenario_test
