/*
 * Checks how menus change places and how pages and widgets fade. A transition event turns the
 * target root on at once; when the transition completes, the other root goes off and the page with
 * the matching name fades in. Each test gets a small fresh scene with two roots and one page, and
 * moves time on by hand so that states in the middle of a fade can be read.
 */
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/EventManager.h"
#include "game/menus/BaseMenu.h"
#include "game/menus/UIManager.h"

#include <gtest/gtest.h>

#include <string>

namespace topout {
namespace {

class TestPage : public BaseMenu {
public:
    // Has to equal the text carried by the transition events, since a page answers only to its own
    // name.
    std::string menuName = "ROUTE_MENU";
    std::string GetName() const override { return menuName; }
};

class MenuFrameworkTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    UIManager* ui = nullptr;
    engine::GameObject* menuRoot = nullptr;
    engine::GameObject* gameRoot = nullptr;
    TestPage* page = nullptr;
    engine::CanvasGroup* pageGroup = nullptr;

    void SetUp() override {
        // Registering only stores this builder. The fixture's pointers are null until LoadSceneNow
        // runs it, and it leaves the menu side on, the game side off and the page invisible and
        // locked.
        rt.RegisterScene("Start", [this](engine::Runtime& r) {
            engine::Runtime::Batch batch(r);
            r.CreateObject("Bus").AddComponent<EventManager>();
            engine::GameObject& uiObject = r.CreateObject("UI");
            menuRoot = &r.CreateObject("Menus");
            menuRoot->SetParent(&uiObject);
            gameRoot = &r.CreateObject("GAME");
            gameRoot->SetParent(&uiObject);
            gameRoot->SetActive(false);
            engine::GameObject& pageObject = r.CreateObject("ROUTE_MENU");
            pageObject.SetParent(menuRoot);
            pageGroup = &pageObject.AddComponent<engine::CanvasGroup>();
            pageGroup->alpha = 0;
            pageGroup->interactable = pageGroup->blocksRaycasts = false;
            page = &pageObject.AddComponent<TestPage>();
            ui = &uiObject.AddComponent<UIManager>();
            ui->mainMenuObject = menuRoot->ref();
            ui->gameMenuObject = gameRoot->ref();
        });
        rt.LoadSceneNow("Start");
    }
    void Advance(double seconds) {
        // The small margin absorbs rounding in the summed steps, so 0.55 s is 11 frames and never
        // a twelfth.
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            rt.Frame(0.05);
    }
};

TEST_F(MenuFrameworkTest, TheTargetRootComesOnAtOnceAndTheOtherGoesOffWhenTheTransitionCompletes) {
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "GAME");
    EXPECT_TRUE(gameRoot->activeSelf());
    EXPECT_TRUE(menuRoot->activeSelf());
    // Both roots are on while the transition runs. The checks at 0.45 s and 0.55 s bracket its
    // length.
    Advance(0.45);
    EXPECT_TRUE(menuRoot->activeSelf());
    Advance(0.1);
    EXPECT_FALSE(menuRoot->activeSelf());

    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "ROUTE_MENU");
    EXPECT_TRUE(menuRoot->activeSelf());
    EXPECT_TRUE(gameRoot->activeSelf());
    Advance(0.55);
    EXPECT_FALSE(gameRoot->activeSelf());
    // Only the page of that name fades in, and is whole and usable once the fade has run.
    EXPECT_TRUE(pageGroup->interactable && pageGroup->blocksRaycasts);
    // The page could already be used when the transition completed; this wait is only for its
    // alpha.
    Advance(0.5);
    EXPECT_FLOAT_EQ(pageGroup->alpha, 1);
    EXPECT_TRUE(pageGroup->interactable && pageGroup->blocksRaycasts);
}

TEST_F(MenuFrameworkTest, ATransitionCompletesUnderAPausedClock) {
    // Stops scaled time. A transition that ran on it would never finish when a player leaves a
    // paused game for the menu.
    rt.SetTimeScale(0);
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "GAME");
    Advance(0.55);
    EXPECT_FALSE(menuRoot->activeSelf());
}

TEST_F(MenuFrameworkTest, APageEnabledAgainAndAgainAnswersOneCompletionLikeOnce) {
    // Looks only at the end state: enabling the page several times must not leave fades behind
    // that keep it from full alpha or lock it.
    for (int i = 0; i < 3; ++i) {
        page->SetEnabled(false);
        page->SetEnabled(true);
    }
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_COMPLETE, "ROUTE_MENU");
    Advance(0.55);
    EXPECT_FLOAT_EQ(pageGroup->alpha, 1);
    EXPECT_TRUE(pageGroup->interactable);
}

TEST_F(MenuFrameworkTest, LeaveLocksThePageAtOnceWhileItFades) {
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_COMPLETE, "ROUTE_MENU");
    Advance(0.55);
    // A page drops its flags before it fades, so a half-faded page takes no further press.
    page->Left();
    EXPECT_FALSE(pageGroup->interactable || pageGroup->blocksRaycasts);
    Advance(0.2);
    EXPECT_GT(pageGroup->alpha, 0.05f);
    Advance(0.35);
    EXPECT_FLOAT_EQ(pageGroup->alpha, 0);
}

TEST_F(MenuFrameworkTest, AWidgetShownOrHiddenChangesItsFlagsOnlyWhenItsFadeEnds) {
    // A second group on the page's own object, separate from the one the page itself fades.
    engine::CanvasGroup& widget = page->gameObject().AddComponent<engine::CanvasGroup>();
    page->HideCanvasGroup(widget);
    Advance(0.25);
    EXPECT_TRUE(widget.interactable);
    Advance(0.1);
    EXPECT_FALSE(widget.interactable || widget.blocksRaycasts);
    EXPECT_FLOAT_EQ(widget.alpha, 0);

    page->ShowCanvasGroup(widget);
    Advance(0.25);
    EXPECT_FALSE(widget.interactable);
    Advance(0.1);
    EXPECT_TRUE(widget.interactable && widget.blocksRaycasts);
}

TEST_F(MenuFrameworkTest, TheFadeReachesExactlyItsTargetInAboutOneOverItsSpeed) {
    engine::GameObject& panel = rt.CreateObject("Panel");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    // From 0.2 a steady 2 a second would cover the missing 0.8 in 0.4 s. The fade is still short
    // of 1 then and exactly there by 0.55 s, which fits a length of 1/2 s.
    group.alpha = 0.2f;
    rt.sequences().Start(*page, FadeCanvasGroup(group.refAs<engine::CanvasGroup>(), 1, 2));
    Advance(0.4);
    EXPECT_LT(group.alpha, 1);
    Advance(0.15);
    EXPECT_FLOAT_EQ(group.alpha, 1);
}

} // namespace
} // namespace topout
