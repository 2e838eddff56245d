// Every packaged route, climbed by a breadth-first search that drives the real move controller
// on the real grid: each route can be topped, jumps are needed exactly on the IslandSpikes
// routes, and each route's three-star goal is its shortest solution. Hold timers are left out
// of the search, but the moves of the solution found must fit in the time of every timed hold.

#include "engine/scene/Runtime.h"
#include "game/climbing/ClimbingTuning.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/climbing/MoveController.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "game/core/EventManager.h"
#include "game/editor/RouteCheck.h"
#include "engine/store/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <queue>
#include <sstream>
#include <unordered_map>

namespace climb_test {
namespace {

using engine::Vector3;
using topout::MoveData;

std::string ReadAsset(const std::string& name) {
    std::ifstream in(std::string(TOPOUT_ASSETS_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Seconds a player needs per move, reaction included, when counting moves against a hold timer.
constexpr float kSecondsPerMove = 0.85f;

struct Step {
    Vector3 hands, feet;
    std::string command; // the command that led here
};

struct Search {
    int moves = -1; // -1: the top cannot be reached
    std::vector<Step> path;
    int jumpFalls = 0; // jumps that landed on a tiny hold and fell
};

// A climbing scene reduced to the referee: the real controller on the real grid, no channels.
class Referee {
public:
    explicit Referee(const topout::RouteContent& content) {
        engine::GameObject& managers = rt.CreateObject("Managers");
        managers.AddComponent<topout::EventManager>();
        std::string error;
        EXPECT_TRUE(topout::ParseHoldMapping(ReadAsset("holdMapping.json"), editor.colorMappings, error))
            << error;
        EXPECT_TRUE(topout::ParseTuning(ReadAsset("tuning.json"), tuning, error)) << error;
        topout::ApplyTuning(tuning, move, pos, timers);
        creator.holdMapping = &editor;
        grid.gridCreator = &creator;
        move.positionData = &pos;
        mc = &rt.CreateObject("Climber").AddComponent<topout::MoveController>();
        mc->moveData = &move;
        mc->positionData = &pos;
        mc->gridData = &grid;
        mc->timerData = &timers;
        route = content.routeData;
        route.holds = content.holdsData;
        grid.CreatePointsFromGymData(route);
    }

    const topout::RouteRuntime& Route() const { return route; }
    const topout::GridData& Grid() const { return grid; }
    const topout::ClimbingTuning& Tuning() const { return tuning; }

    Search Solve(bool jumps) {
        const engine::Vector2 startCell = route.holds.GetStartPosition();
        const Vector3 start{startCell.x, startCell.y, 0};
        struct Node {
            Vector3 hands, feet;
            int parent;
            std::string command;
            int depth;
        };
        std::vector<Node> nodes{{start, start + Vector3::Down(), -1, "", 0}};
        std::unordered_map<long long, int> seen{{Key(nodes[0].hands, nodes[0].feet), 0}};
        Search result;
        for (size_t open = 0; open < nodes.size(); ++open) {
            const Node node = nodes[open];
            for (const auto& [bodyPart, direction, size, label] : Commands(jumps)) {
                const Outcome out = Try(node.hands, node.feet, bodyPart, direction, size);
                if (out.fell) ++result.jumpFalls;
                if (!out.moved) continue;
                const std::string command = label;
                if (out.topped) {
                    // Breadth first: the first top found is a shortest solution.
                    result.moves = node.depth + 1;
                    result.path.push_back({out.hands, out.feet, command});
                    for (int at = static_cast<int>(open); at >= 0; at = nodes[static_cast<size_t>(at)].parent)
                        result.path.push_back({nodes[static_cast<size_t>(at)].hands,
                                               nodes[static_cast<size_t>(at)].feet,
                                               nodes[static_cast<size_t>(at)].command});
                    std::reverse(result.path.begin(), result.path.end());
                    return result;
                }
                if (out.fell) continue;
                const long long key = Key(out.hands, out.feet);
                if (seen.count(key)) continue;
                seen[key] = static_cast<int>(nodes.size());
                nodes.push_back({out.hands, out.feet, static_cast<int>(open), command, node.depth + 1});
            }
        }
        return result;
    }

private:
    struct Outcome {
        bool moved = false, topped = false, fell = false;
        Vector3 hands, feet;
    };
    struct Command {
        int bodyPart;
        Vector3 direction;
        int jumpSize;
        const char* label;
    };

    static std::vector<Command> Commands(bool jumps) {
        std::vector<Command> all = {
            {MoveData::kHands, Vector3::Left(), 1, "hands left"},
            {MoveData::kHands, Vector3::Up(), 1, "hands up"},
            {MoveData::kHands, Vector3::Right(), 1, "hands right"},
            {MoveData::kHands, Vector3::Down(), 1, "hands down"},
            {MoveData::kFeet, Vector3::Left(), 1, "feet left"},
            {MoveData::kFeet, Vector3::Up(), 1, "feet up"},
            {MoveData::kFeet, Vector3::Right(), 1, "feet right"},
            {MoveData::kFeet, Vector3::Down(), 1, "feet down"},
        };
        // Touch, keys and buttons only ever make two-cell jumps.
        if (jumps) {
            all.push_back({MoveData::kHands, Vector3::Left(), 2, "jump 2 left"});
            all.push_back({MoveData::kHands, Vector3::Up(), 2, "jump 2 up"});
            all.push_back({MoveData::kHands, Vector3::Right(), 2, "jump 2 right"});
        }
        return all;
    }

    static long long Key(Vector3 hands, Vector3 feet) {
        auto cell = [](float v) { return static_cast<long long>(v) + 64; };
        return ((cell(hands.x) * 256 + cell(hands.y)) * 256 + cell(feet.x)) * 256 + cell(feet.y);
    }

    Outcome Try(Vector3 hands, Vector3 feet, int bodyPart, Vector3 direction, int jumpSize) {
        pos.primaryPosition = hands;
        pos.secondaryPosition = feet;
        // Every try starts from a climber free to move: no fall or top of the last try holds it.
        move.Unblock(topout::MoveBlock::Intro);
        move.Unblock(topout::MoveBlock::Falling);
        move.Unblock(topout::MoveBlock::Complete);
        move.isMoving = false;
        move.canJump = jumpSize > 1;
        move.jumpSize = jumpSize;
        move.activeBodyPart = bodyPart;
        move.moveDirection = direction;
        mc->routeComplete = false;
        mc->InitiateMove();
        mc->moveCommand = false;
        Outcome out;
        // A jump request off the rest stance is an ordinary move, tried on its own already.
        if (!move.isMoving || (jumpSize > 1 && !move.isJump)) return out;
        mc->OnAnimationOver();
        out.moved = true;
        out.topped = mc->routeComplete;
        out.fell = !out.topped && !move.CanMove();
        out.hands = pos.primaryPosition;
        out.feet = pos.secondaryPosition;
        return out;
    }

    engine::Runtime rt;
    MoveData& move = rt.Asset<MoveData>("moveData");
    topout::PositionData& pos = rt.Asset<topout::PositionData>("positionData");
    topout::GridData& grid = rt.Asset<topout::GridData>("gridData");
    topout::HoldTimerData& timers = rt.Asset<topout::HoldTimerData>("holdTimerData");
    topout::HoldMappingTable& editor = rt.Asset<topout::HoldMappingTable>("editorData");
    topout::RouteToGridCreator& creator = rt.Asset<topout::RouteToGridCreator>("routeToGrid");
    topout::ClimbingTuning tuning;
    topout::MoveController* mc = nullptr;
    topout::RouteRuntime route;
};

std::string Describe(const Search& s) {
    std::string text;
    for (const Step& step : s.path) {
        text += "  " + (step.command.empty() ? std::string("start") : step.command) + " -> hands " +
                topout::MoveController::CellText(step.hands) + " feet " +
                topout::MoveController::CellText(step.feet) + "\n";
    }
    return text;
}

topout::Metadata Catalogue() {
    topout::Metadata catalogue;
    std::string error;
    EXPECT_TRUE(topout::ParseMetadata(ReadAsset("metadataFile.json"), catalogue, error)) << error;
    return catalogue;
}

TEST(StarterContent, FiveAreasOpenOneAfterAnotherForAPlayerOfTwoStars) {
    const topout::Metadata catalogue = Catalogue();
    const std::tuple<const char*, const char*, int> areas[] = {{"Alpine", "Alpine", 0},
                                                               {"AutumnLake", "Autumn Lake", 6},
                                                               {"IslandSpikes", "Island Spikes", 14},
                                                               {"SeaCliff", "Sea Cliff", 30},
                                                               {"DesertTower", "Desert Tower", 48}};
    ASSERT_EQ(catalogue.areas.size(), std::size(areas));
    std::map<std::string, std::vector<std::string>> byArea;
    for (const topout::RouteMetadata& r : catalogue.routes) {
        byArea[r.sceneID].push_back(r.routeID);
        EXPECT_GE(r.grade, 1) << r.routeID;
        EXPECT_LE(r.grade, 9) << r.routeID;
        EXPECT_FALSE(r.displayName.empty()) << r.routeID;
    }
    EXPECT_GE(catalogue.routes.size(), 40u);
    // A player who takes two stars on four routes of five, and one on the rest, opens every
    // area with the routes of the areas before it.
    int stars = 0, counted = 0;
    for (size_t i = 0; i < std::size(areas); ++i) {
        const topout::AreaMetadata& area = catalogue.areas[i];
        EXPECT_EQ(area.sceneID, std::get<0>(areas[i]));
        EXPECT_EQ(area.displayName, std::get<1>(areas[i]));
        EXPECT_EQ(area.unlockPoints, std::get<2>(areas[i]));
        EXPECT_GE(stars, area.unlockPoints) << area.sceneID;
        EXPECT_GE(byArea[area.sceneID].size(), 6u) << area.sceneID;
        for (size_t r = 0; r < byArea[area.sceneID].size(); ++r)
            stars += ++counted % 5 == 0 ? 1 : 2;
    }
    // The lessons open their areas' lists, and the first routes keep their areas.
    auto begins = [&](const std::string& area, std::vector<std::string> first) {
        const std::vector<std::string>& list = byArea[area];
        return list.size() >= first.size() && std::equal(first.begin(), first.end(), list.begin());
    };
    EXPECT_TRUE(begins("Alpine", {"right_left_right", "count_your_steps"}));
    EXPECT_TRUE(begins("IslandSpikes", {"like_a_frog", "flight_school"}));
    const std::map<std::string, std::string> firstRoutes = {
        {"gravity_is_real", "Alpine"},          {"alpine_arete", "Alpine"},
        {"maple_crack", "AutumnLake"},          {"lakeside_lock", "AutumnLake"},
        {"red_leaf_traverse", "AutumnLake"},    {"spike_tower", "IslandSpikes"}};
    for (const auto& [id, area] : firstRoutes) {
        const std::vector<std::string>& list = byArea[area];
        EXPECT_NE(std::find(list.begin(), list.end(), id), list.end()) << id;
    }
}

// Every packaged route passes the check, and its three-star goal asks for the solver's optimum
// or at most two moves more (the check proves it is not below).
TEST(StarterContent, ThreeStarsAskForTheOptimumOrALittleMore) {
    const topout::Metadata catalogue = Catalogue();
    const engine::Resources content(TOPOUT_ASSETS_DIR, "");
    std::vector<topout::RouteCheckLine> lines;
    std::string error;
    ASSERT_TRUE(topout::CheckContentFolder(content, content, lines, error)) << error;
    ASSERT_EQ(lines.size(), catalogue.routes.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const topout::RouteMetadata& route = catalogue.routes[i];
        EXPECT_TRUE(lines[i].ok) << route.routeID << ": " << lines[i].text;
        const int optimum = std::stoi(lines[i].text.substr(std::string("optimum ").size()));
        ASSERT_EQ(route.moveGoals.size(), 3u);
        EXPECT_LE(route.moveGoals[2], optimum + 2) << route.routeID;
    }
}

// docs/routes.md is made with the routes; a route changed without it shows here.
TEST(StarterContent, TheRouteTableListsEveryRouteWithItsGradeAndGoals) {
    const std::string table = ReadAsset("../docs/routes.md");
    ASSERT_FALSE(table.empty());
    const topout::Metadata catalogue = Catalogue();
    for (const topout::RouteMetadata& r : catalogue.routes) {
        const std::string id = "(`" + r.routeID + "`) | V" + std::to_string(r.grade) + " | ";
        const size_t row = table.find(id);
        ASSERT_NE(row, std::string::npos) << r.routeID << " V" << r.grade;
        const std::string goals = " | " + std::to_string(r.moveGoals[0]) + " / " + std::to_string(r.moveGoals[1]) +
                                  " / " + std::to_string(r.moveGoals[2]) + " | ";
        EXPECT_LT(table.find(goals, row), table.find('\n', row)) << r.routeID;
    }
}

class StarterRoute : public ::testing::TestWithParam<std::string> {};

TEST_P(StarterRoute, CanBeToppedAndItsThreeStarGoalIsTheShortestClimb) {
    const std::string id = GetParam();
    const topout::Metadata catalogue = Catalogue();
    const auto meta = std::find_if(catalogue.routes.begin(), catalogue.routes.end(),
                                   [&](const topout::RouteMetadata& r) { return r.routeID == id; });
    ASSERT_NE(meta, catalogue.routes.end());

    topout::RouteContent content;
    std::string error;
    ASSERT_TRUE(topout::ParseRouteContent(ReadAsset("routes/" + id + ".json"), content, error)) << error;
    const topout::RouteRuntime& data = content.routeData;
    const topout::HoldDataRuntime& holds = content.holdsData;
    EXPECT_EQ(data.routeID, id);
    EXPECT_EQ(holds.routeID, id);
    EXPECT_EQ(data.dimensions, holds.dimensions);
    const int width = static_cast<int>(data.dimensions.x), height = static_cast<int>(data.dimensions.y);
    EXPECT_GE(width, 5);
    EXPECT_LE(width, 9);
    EXPECT_GE(height, 8);
    EXPECT_LE(height, 24);
    ASSERT_EQ(holds.holdArrayFlat.size(), static_cast<size_t>(width * height));
    EXPECT_TRUE(holds.lockArrayFlat.empty() || holds.lockArrayFlat.size() == holds.holdArrayFlat.size());
    EXPECT_EQ(data.starMoves, meta->moveGoals);

    int starts = 0, tops = 0;
    for (size_t i = 0; i < holds.holdArrayFlat.size(); ++i) {
        const int code = holds.holdArrayFlat[i];
        EXPECT_GE(code, 0);
        EXPECT_LE(code, 7);
        starts += code == 7;
        if (code == 6) {
            ++tops;
            EXPECT_EQ(static_cast<int>(i) / width, height - 1) << "the top hold is on the top row";
        }
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(tops, 1);
    EXPECT_GE(holds.GetStartPosition().y, 1) << "the feet start inside the grid";

    Referee referee(content);
    const bool needsJumps = meta->sceneID == "IslandSpikes";
    const Search walking = referee.Solve(false);
    const Search best = needsJumps ? referee.Solve(true) : walking;
    if (needsJumps) {
        EXPECT_EQ(walking.moves, -1) << "climbable without jumps:\n" << Describe(walking);
        EXPECT_GT(best.jumpFalls, 0) << "no jump lands on a tiny hold";
    }
    ASSERT_GT(best.moves, 0) << id << " cannot be topped";
    ASSERT_EQ(meta->moveGoals.size(), 3u);
    EXPECT_EQ(meta->moveGoals[2], best.moves) << "shortest climb:\n" << Describe(best);
    EXPECT_GT(meta->moveGoals[0], meta->moveGoals[1]);
    EXPECT_GT(meta->moveGoals[1], meta->moveGoals[2]);

    // Fair timers: while the hands stay on a timed hold, the moves until they leave it fit in its time.
    const float constant = referee.Tuning().difficultyConstant;
    for (size_t i = 1; i < best.path.size(); ++i) {
        const Vector3 hold = best.path[i].hands;
        if (best.path[i - 1].hands == hold) continue;
        const topout::Point* point = referee.Grid().GetPointAt(hold);
        ASSERT_NE(point, nullptr);
        if (point->difficulty >= 1) continue;
        // The moves made on it, the one that leaves it included.
        size_t leave = i + 1;
        while (leave < best.path.size() && best.path[leave].hands == hold)
            ++leave;
        const int moves = static_cast<int>(std::min(leave, best.path.size() - 1) - i);
        EXPECT_LE(static_cast<float>(moves) * kSecondsPerMove, point->difficulty * constant)
            << "hold " << topout::MoveController::CellText(hold) << " after move " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Packaged, StarterRoute,
                         ::testing::Values("right_left_right", "count_your_steps", "gravity_is_real",
                                           "alpine_arete", "maple_crack", "lakeside_lock",
                                           "red_leaf_traverse", "like_a_frog", "flight_school",
                                           "spike_tower"));

// The search itself: a wall with a row of bare wall is closed to walking and open to a jump,
// and a jump onto a tiny hold is a fall, not a way up.
TEST(ClimbSearch, FindsJumpsOnlyWhenAllowedAndNeverThroughAFall) {
    topout::RouteContent content;
    content.routeData.routeID = content.holdsData.routeID = "search";
    content.routeData.dimensions = content.holdsData.dimensions = {3, 6};
    content.holdsData.holdArrayFlat = {0, 4, 0, 0, 7, 0, 0, 4, 0, 0, 0, 0, 0, 4, 0, 0, 6, 0};
    Referee referee(content);
    EXPECT_EQ(referee.Solve(false).moves, -1);
    // Up one, the feet after, then two cells over the gap and a hand to the top.
    const Search jumping = referee.Solve(true);
    EXPECT_EQ(jumping.moves, 4) << Describe(jumping);

    // A tiny hold beyond the gap: the jump there falls, and there is no other way up.
    content.holdsData.holdArrayFlat[13] = 1;
    Referee tiny(content);
    const Search around = tiny.Solve(true);
    EXPECT_EQ(around.moves, -1) << Describe(around);
    EXPECT_GT(around.jumpFalls, 0);
}

TEST(StarterContent, ExactlyOneRouteFinishesWithTheAlternativeFinish) {
    int alternative = 0;
    for (const topout::RouteMetadata& r : Catalogue().routes) {
        topout::RouteContent content;
        std::string error;
        ASSERT_TRUE(topout::ParseRouteContent(ReadAsset("routes/" + r.routeID + ".json"), content, error))
            << error;
        alternative += !content.routeData.canTop;
    }
    EXPECT_EQ(alternative, 1);
}

} // namespace
} // namespace climb_test
