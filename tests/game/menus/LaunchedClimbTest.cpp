#include "engine/scene/GameObject.h"
#include "game/content/LaunchData.h"
#include "game/menus/choice/RouteSelectionManager.h"
#include "tests/game/content/ContentWorld.h"

namespace topout {
namespace {

// What the record said of the route when its climb was chosen: the success page compares the
// climb with exactly that.
class ChoiceWitness : public engine::Component {
public:
    int chosen = 0;
    bool flashedWhenChosen = false;
    void OnRouteSelected(const std::string& routeID) {
        ++chosen;
        flashedWhenChosen = ProgressManager::IsFlash(routeID);
    }

protected:
    void Awake() override { EventManager::Subscribe(EventManager::ROUTE_SELECTED, this, &ChoiceWitness::OnRouteSelected); }
};

// Reads the save as its page starts, as a window's title does: the read lands a frame or more
// later, after the other pages of the scene have started.
class ReadsOnStart : public engine::Component {
protected:
    void Start() override { ProgressManager::LoadProgress(); }
};

class LaunchedClimbTest : public content_test::ContentWorld {};

TEST_F(LaunchedClimbTest, AClimbAskedForOnTheCommandLineStartsOnceTheSaveIsRead) {
    store_test::WriteRaw(contentDir + "/routes/a.json",
                         R"({"routeData": {"routeID": "a", "dimensions": {"x": 1, "y": 3}},
                             "holdsData": {"routeID": "a", "holdArrayFlat": [0, 7, 6], "dimensions": {"x": 1, "y": 3}}})");
    Start(R"({"routes": [{"routeID": "a", "sceneID": "Alpine", "moveGoals": [3, 2, 1]}],
              "areas": [{"sceneID": "Alpine"}]})");
    WriteSave("{\"levels\":[\"a\"],\"stars\":[3],\"attempts\":[1],\"bestMoves\":[1],\"sends\":[true],"
              "\"flashes\":[true]}\n");
    LaunchData& launch = rt->Asset<LaunchData>("LaunchData");
    launch.routeID = "a";
    rt->CreateObject("TitlePage").AddComponent<ReadsOnStart>();
    engine::GameObject& page = rt->CreateObject("RoutePage");
    auto& witness = page.AddComponent<ChoiceWitness>();
    page.AddComponent<RouteSelectionManager>().launchData = &launch;
    Frame(3);
    EXPECT_EQ(witness.chosen, 1);
    EXPECT_TRUE(witness.flashedWhenChosen);
}

} // namespace
} // namespace topout
