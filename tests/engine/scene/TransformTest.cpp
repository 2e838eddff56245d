#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> Names(const Transform& parent) {
    std::vector<std::string> names;
    for (const Transform* child : parent.children()) names.push_back(child->gameObject().name);
    return names;
}

// Children leave from anywhere in the list (a row of holds dropped, one moved elsewhere, the
// parent's list closing up behind them) and the rest keep their order; those that come back or
// arrive later go to the end.
TEST(TransformTest, ChildrenKeepTheirOrderAsOthersLeaveAndComeBack) {
    Runtime rt;
    GameObject& wall = rt.CreateObject("wall");
    GameObject& other = rt.CreateObject("other");
    std::vector<GameObject*> holds;
    for (int i = 0; i < 8; ++i) {
        holds.push_back(&rt.CreateObject(std::to_string(i)));
        holds.back()->SetParent(&wall);
    }
    holds[2]->SetParent(&other);
    holds[5]->SetParent(nullptr);
    EXPECT_EQ(Names(wall.transform()), (std::vector<std::string>{"0", "1", "3", "4", "6", "7"}));
    // More than half gone at once: the list closes up without being read in between.
    for (int i : {0, 1, 3, 4}) holds[static_cast<size_t>(i)]->SetParent(&other);
    holds[2]->SetParent(&wall);
    holds[6]->SetParent(nullptr);
    EXPECT_EQ(Names(wall.transform()), (std::vector<std::string>{"7", "2"}));
    EXPECT_EQ(Names(other.transform()), (std::vector<std::string>{"0", "1", "3", "4"}));
    holds[7]->SetParent(&other);
    holds[5]->SetParent(&wall);
    EXPECT_EQ(Names(wall.transform()), (std::vector<std::string>{"2", "5"}));
    EXPECT_EQ(holds[7]->transform().parent(), &other.transform());
}

// Destroyed children leave their parent when they are collected, wherever they stood.
TEST(TransformTest, DestroyedChildrenLeaveTheirParentsList) {
    Runtime rt;
    GameObject& wall = rt.CreateObject("wall");
    std::vector<GameObject*> holds;
    for (int i = 0; i < 6; ++i) {
        holds.push_back(&rt.CreateObject(std::to_string(i)));
        holds.back()->SetParent(&wall);
    }
    for (int i : {1, 2, 4}) rt.Destroy(*holds[static_cast<size_t>(i)]);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Names(wall.transform()), (std::vector<std::string>{"0", "3", "5"}));
    rt.Destroy(wall);
    rt.Frame(1.0 / 60);
}

} // namespace
} // namespace engine
