/*
 * Assembles the in-climb interface from objects the scene already owns and new ones created under
 * a single canvas. BuildHud comes first, because the goals and the refusal notice are hung under
 * the canvas it returns. Layout uses anchors as fractions of the parent with y pointing down, so 0
 * is the top or left edge and 1 the bottom or right. The builders create components, set their
 * look and store pointers to them in the controlling components. The penalty animator is separate
 * from the canvas and goes on whichever object the caller passes.
 */
#include "scenes/Hud.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "game/climbing/timers/HoldTimerController.h"
#include "game/feedback/RefusalNotice.h"
#include "game/input/VB_Button.h"
#include "game/input/VirtualButtonController.h"
#include "game/menus/MenuKit.h"
#include "game/ui/ClimbGoalsUI.h"
#include "game/ui/HoldTimerDisplay.h"
#include "game/ui/HudStyle.h"
#include "game/ui/InClimbOnly.h"
#include "game/ui/InterfaceBands.h"
#include "game/ui/StarGraphic.h"
#include "game/ui/VirtualButtonGraphic.h"
#include "scenes/Wiring.h"

#include <memory>

namespace scenes {

using namespace topout;
namespace hs = topout::hud_style;

namespace {

// First under the HUD, so the pills and the buttons are drawn over them.
void BuildInterfaceBands(engine::Runtime& rt, engine::GameObject& hud) {
    // A band starts with no thickness and spans the screen through its anchors. The top one has
    // anchors (0, 0) to (1, 0) and pivot (0.5, 0), so a height given to it later extends down into
    // the screen; the bottom one has its pivot on the lower edge and extends upwards. Without the
    // matching pivot, part of the band would grow off the screen.
    auto& bands = hud.AddComponent<InterfaceBands>();
    const auto band = [&](const char* name, float edge) -> engine::GameObject& {
        engine::GameObject& object = Child(rt, &hud, name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchorMin = {0, edge};
        rect.anchorMax = {1, edge};
        rect.pivot = {0.5f, edge};
        rect.sizeDelta = {0, 0};
        object.AddComponent<engine::Image>().color = hs::kBand;
        return object;
    };
    bands.top = band("TopBand", 0).ref();
    bands.bottom = band("BottomBand", 1).ref();
    // The same scheme with the axes swapped: the anchors run from (edge, 0) to (edge, 1), so the
    // band fills the height and a width given to it grows inwards from its side.
    const auto side = [&](const char* name, float edge) -> engine::GameObject& {
        engine::GameObject& object = Child(rt, &hud, name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchorMin = {edge, 0};
        rect.anchorMax = {edge, 1};
        rect.pivot = {edge, 0.5f};
        rect.sizeDelta = {0, 0};
        object.AddComponent<engine::Image>().color = hs::kBand;
        return object;
    };
    bands.left = side("LeftBand", 0).ref();
    bands.right = side("RightBand", 1).ref();
}

// Creates the pill and moves the scene's counter object into it, stretched to fill it, so that the
// centred text sits in the middle of the pill.
void BuildMoveCounter(engine::Runtime& rt, engine::GameObject& hud, engine::GameObject& counter) {
    engine::GameObject& pill = Child(rt, &hud, "MoveCounterPill");
    auto& pillRect = pill.AddComponent<engine::RectTransform>();
    pillRect.Pin({0, 0}, hs::kCounterPill, hs::kCounterMargin);
    auto& back = pill.AddComponent<engine::Image>();
    back.shape = engine::Image::Shape::RoundedRectangle;
    // Half the height as radius turns the short ends into semicircles: a pill 48 high gets 24. The
    // other pills and banners here follow the same rule, so their height can change without
    // touching the radius.
    back.cornerRadius = hs::kCounterPill.y / 2;
    back.color = hs::kPill;

    counter.SetParent(&pill);
    counter.AddComponent<engine::RectTransform>().Stretch();
    // A Text the scene already put on the counter is restyled rather than replaced, so pointers
    // held to it elsewhere stay good.
    auto* text = counter.GetComponent<engine::Text>();
    if (!text) text = &counter.AddComponent<engine::Text>();
    text->color = hs::kCounterText;
    text->fontSize = engine::StyleOf(engine::TextRole::Body).referenceSize;
    text->bold = true;
    text->shadow = true;
    text->alignment = engine::TextAnchor::MiddleCenter;
}

// Centre of a button, from the bottom edge of the canvas: the feet's cluster in the bottom-left
// corner, the hands' in the bottom-right, the jump button between them.
void PlaceButton(engine::RectTransform& rect, int id) {
    // A cell is one arrow button plus its gap, and a cluster is three cells wide and high, so its
    // centre lies one and a half cells in from the margins. The anchor is on the bottom edge and y
    // points down, which makes clusterY negative. With a button of 100, a gap of 10 and margins of
    // 40, cell is 110, clusterX 205 and clusterY -205.
    const float cell = hs::kArrowButton + hs::kArrowGap;
    const float clusterX = hs::kPanelSideMargin + 1.5f * cell;
    const float clusterY = -(hs::kPanelBottomMargin + 1.5f * cell);
    rect.pivot = {0.5f, 0.5f};
    // The jump button has to be dealt with before the arrow arithmetic below, which would
    // otherwise take its id for one of the arrows.
    if (id == VirtualButtonController::kJumpButton) {
        // Level with the up arrows, where the gap between the clusters is widest.
        rect.anchorMin = rect.anchorMax = {0.5f, 1};
        rect.anchoredPosition = {0, clusterY - cell};
        rect.sizeDelta = {hs::kJumpButton, hs::kJumpButton};
        // On a phone's side the wall stands between the clusters: the jump goes over the hands'.
        const float half = hs::kJumpButton / 2;
        // Adding half a button to the x of the hands' centre gives the right edge of a jump button
        // centred over that cluster. The y is the cluster's top edge, one and a half cells above
        // its centre, raised by one more gap.
        menu_kit::OnShortScreen(rect.gameObject(), {1, 1}, rect.sizeDelta,
                                {-clusterX + half, clusterY - 1.5f * cell - hs::kArrowGap});
        return;
    }
    // Left, up, right, down around the cluster's centre (y down).
    static constexpr engine::Vector2 kOffsets[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    // Ids 0 to 3 are the feet's arrows and 4 to 7 the hands'; within a cluster id % 4 picks the
    // direction, so ids must not be negative. Id 5 is the hands' up arrow: with the numbers above
    // its centre is (-205, -205), the offset (0, -1) times 110 is added, and it lands at (-205,
    // -315) from the bottom-right corner.
    const bool feet = id < 4;
    rect.anchorMin = rect.anchorMax = {feet ? 0.0f : 1.0f, 1};
    const engine::Vector2 centre{feet ? clusterX : -clusterX, clusterY};
    rect.anchoredPosition = centre + kOffsets[id % 4] * cell;
    rect.sizeDelta = {hs::kArrowButton, hs::kArrowButton};
}

// A caption on a small dark pill, readable over snow and over the mat alike.
void AddClusterLabel(engine::Runtime& rt, engine::GameObject& panel, const char* name, const char* caption,
                     bool feet) {
    engine::GameObject& pill = Child(rt, &panel, name);
    auto& rect = pill.AddComponent<engine::RectTransform>();
    // The empty middle of the cluster: one cell right of its left arrow.
    PlaceButton(rect, feet ? 0 : 4);
    // PlaceButton has put the pill on the left arrow, one cell left of the centre. Moving it back
    // by one cell cancels that offset and keeps the anchor and pivot of the right cluster.
    rect.anchoredPosition.x += hs::kArrowButton + hs::kArrowGap;
    // Has to follow PlaceButton, which sets the size of an arrow button.
    rect.sizeDelta = hs::kClusterLabelPill;
    auto& back = pill.AddComponent<engine::Image>();
    back.shape = engine::Image::Shape::RoundedRectangle;
    back.cornerRadius = hs::kClusterLabelPill.y / 2;
    back.color = hs::kPill;
    engine::GameObject& label = Child(rt, &pill, std::string(name) + "Text");
    label.AddComponent<engine::RectTransform>().Stretch();
    auto& text = label.AddComponent<engine::Text>();
    text.text = caption;
    text.fontSize = hs::kClusterLabelSize;
    text.bold = true;
    text.color = hs::kClusterLabel;
}

// Moves the scene's button panel under the canvas and gives the buttons in it their place and
// look. The buttons are recognised by their VB_Button component, whose id decides both; the
// captions are added afterwards.
void BuildButtonPanel(engine::Runtime& rt, engine::GameObject& hud, engine::GameObject& panel) {
    panel.SetParent(&hud);
    panel.AddComponent<engine::RectTransform>().Stretch();
    // Hidden until the route start reads the player's setting.
    auto* group = panel.GetComponent<engine::CanvasGroup>();
    if (!group) group = &panel.AddComponent<engine::CanvasGroup>();
    // Alpha deals with the drawing alone; the two flags keep the unseen panel from reacting to
    // presses or catching those meant for something beneath it.
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;

    // The list is taken before the captions are added, so it holds the children the panel came
    // with. Those without a VB_Button are passed over and keep their own layout.
    const auto children = panel.transform().children();
    for (engine::Transform* child : children) {
        engine::GameObject& object = child->gameObject();
        const auto* vb = object.GetComponent<VB_Button>();
        if (!vb) continue;
        PlaceButton(object.AddComponent<engine::RectTransform>(), vb->buttonID);
        // A UiRect that came with the button is kept, so the object does not end up with two.
        if (!object.GetComponent<engine::UiRect>()) object.AddComponent<engine::UiRect>();
        auto& look = object.AddComponent<VirtualButtonGraphic>();
        look.buttonID = vb->buttonID;
        const bool feet = vb->buttonID < 4;
        // The hands' arrows get the arrow corner radius. The feet's arrows and the jump button get
        // -1, which no real radius can be.
        look.cornerRadius =
            feet || vb->buttonID == VirtualButtonController::kJumpButton ? -1 : hs::kArrowCorner;
    }
    AddClusterLabel(rt, panel, "VB_FeetLabel", "FEET", true);
    AddClusterLabel(rt, panel, "VB_HandsLabel", "HANDS", false);
}

} // namespace

engine::GameObject& BuildHud(engine::Runtime& rt, engine::GameObject& moveCounter, engine::GameObject& holdTimerUi,
                             engine::GameObject& buttonPanel, HoldTimerData& timerData) {
    engine::GameObject& hud = Child(rt, nullptr, "HUD");
    hud.AddComponent<engine::Canvas>().FollowDevice(rt.input.deviceKind);
    // Idle when the start scene already brought one.
    hud.AddComponent<engine::EventSystem>();
    // Sits on the canvas root, above the parts added below, so the HUD can be faded as a whole.
    hud.AddComponent<engine::CanvasGroup>();
    hud.AddComponent<InClimbOnly>();

    BuildInterfaceBands(rt, hud);
    BuildMoveCounter(rt, hud, moveCounter);
    BuildButtonPanel(rt, hud, buttonPanel);

    // The timer object is not moved under the canvas; it stays where the scene has it and gains a
    // display component. The ring fills the Image already on that object, so the scene must have
    // added one before this call.
    auto& ring = holdTimerUi.AddComponent<HoldTimerDisplay>();
    ring.fillImage = holdTimerUi.GetComponent<engine::Image>();
    ring.holdTimerData = &timerData;
    return hud;
}

// Builds the goals pill and the fall banner as separate children of the HUD and hands both to the
// ClimbGoalsUI on the pill, which it returns.
ClimbGoalsUI& BuildClimbGoals(engine::Runtime& rt, engine::GameObject& hud, MoveCounterData& counter,
                              ClimbingData& climbing) {
    engine::GameObject& pill = Child(rt, &hud, "GoalsPill");
    // Stacked under the counter: a margin of 20, a counter pill 60 high and a gap of 8 put the top
    // at 88. In the short-screen layout the two pills share a centre line instead: with a goals
    // pill 40 high the top is 20 + (60 - 40) / 2 = 30, and both centres lie at 50.
    pill.AddComponent<engine::RectTransform>().Pin(
        {0, 0}, hs::kGoalsPill, {hs::kCounterMargin.x, hs::kCounterMargin.y + hs::kCounterPill.y + hs::kGoalsGap});
    // Beside the move counter on a short screen, so the band above the wall stays thin.
    menu_kit::OnShortScreen(pill, {0, 0}, hs::kGoalsPill,
                            {hs::kCounterMargin.x + hs::kCounterPill.x + hs::kGoalsGap,
                             hs::kCounterMargin.y + (hs::kCounterPill.y - hs::kGoalsPill.y) / 2});
    auto& back = pill.AddComponent<engine::Image>();
    back.shape = engine::Image::Shape::RoundedRectangle;
    back.cornerRadius = hs::kGoalsPill.y / 2;
    back.color = hs::kPill;
    auto& goals = pill.AddComponent<ClimbGoalsUI>();
    goals.counterData = &counter;
    goals.climbingData = &climbing;

    // Stars advance by their size plus 4. Stars of 24 start at 28, 56 and 84, and goals.stars
    // holds them in that order from left to right.
    const float starsLeft = 28;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& star = Child(rt, &pill, "goalStar" + std::to_string(i + 1));
        star.AddComponent<engine::RectTransform>().Pin(
            {0, 0.5f}, {hs::kGoalStar, hs::kGoalStar}, {starsLeft + static_cast<float>(i) * (hs::kGoalStar + 4), 0});
        goals.stars.push_back(&star.AddComponent<StarGraphic>());
    }
    engine::GameObject& label = Child(rt, &pill, "goalTxt");
    // The text begins 10 after the last star's step and stops 20 short of the pill's right end.
    // With stars of 24 that is 28 + 3 * 28 + 10 = 122, and a pill 300 wide leaves 158 for the
    // words. The 4 has to match the one in the loop.
    const float textLeft = starsLeft + 3 * (hs::kGoalStar + 4) + 10;
    label.AddComponent<engine::RectTransform>().Pin({0, 0.5f}, {hs::kGoalsPill.x - textLeft - 20, hs::kGoalsPill.y},
                                                   {textLeft, 0});
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = hs::kGoalTextSize;
    text.bold = true;
    text.shadow = true;
    text.color = hs::kCounterText;
    text.alignment = engine::TextAnchor::MiddleLeft;
    goals.goalTxt = &text;

    engine::GameObject& banner = Child(rt, &hud, "FallNotice");
    banner.AddComponent<engine::RectTransform>().Pin({0.5f, 0}, hs::kFallBanner, {0, hs::kFallBannerTop});
    auto& bannerBack = banner.AddComponent<engine::Image>();
    bannerBack.shape = engine::Image::Shape::RoundedRectangle;
    bannerBack.cornerRadius = hs::kFallBanner.y / 2;
    bannerBack.color = hs::kFallBack;
    // The group is on the banner itself, so one alpha covers both the backing and the words.
    goals.fallBanner = &banner.AddComponent<engine::CanvasGroup>();
    engine::GameObject& notice = Child(rt, &banner, "FallNoticeText");
    notice.AddComponent<engine::RectTransform>().Stretch();
    auto& noticeText = notice.AddComponent<engine::Text>();
    noticeText.text = ClimbGoalsUI::kFallNotice;
    noticeText.fontSize = engine::StyleOf(engine::TextRole::Body).referenceSize;
    noticeText.bold = true;
    noticeText.color = hs::kCounterText;
    goals.fallText = &noticeText;
    return goals;
}

// Builds the ring and the banner under a root stretched over the HUD, with a group for each so
// that they can be faded separately.
RefusalNotice& BuildRefusalNotice(engine::Runtime& rt, engine::GameObject& hud) {
    engine::GameObject& root = Child(rt, &hud, "RefusalNotice");
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& notice = root.AddComponent<RefusalNotice>();

    engine::GameObject& ring = Child(rt, &root, "RefusalMarker");
    // No place or size is set here, because the aimed cell is not known until a move is refused;
    // the notice gets the rect for that.
    notice.marker = &ring.AddComponent<engine::RectTransform>();
    auto& ringImage = ring.AddComponent<engine::Image>();
    ringImage.shape = engine::Image::Shape::Ring;
    ringImage.ringThickness = hs::kRefusalRing;
    ringImage.color = hs::kRefusalColour;
    notice.markerGroup = &ring.AddComponent<engine::CanvasGroup>();

    engine::GameObject& banner = Child(rt, &root, "RefusalBanner");
    // Shares size and place with the fall banner, so a change to those constants moves both.
    banner.AddComponent<engine::RectTransform>().Pin({0.5f, 0}, hs::kFallBanner, {0, hs::kFallBannerTop});
    auto& back = banner.AddComponent<engine::Image>();
    back.shape = engine::Image::Shape::RoundedRectangle;
    back.cornerRadius = hs::kFallBanner.y / 2;
    back.color = hs::kFallBack;
    notice.banner = &banner.AddComponent<engine::CanvasGroup>();
    engine::GameObject& words = Child(rt, &banner, "RefusalText");
    words.AddComponent<engine::RectTransform>().Stretch();
    auto& text = words.AddComponent<engine::Text>();
    text.fontSize = engine::StyleOf(engine::TextRole::Body).referenceSize;
    text.bold = true;
    text.color = hs::kCounterText;
    notice.bannerText = &text;
    // Runs after both groups have been assigned, since it goes through the pointers stored in the
    // notice.
    for (engine::CanvasGroup* group : {notice.banner, notice.markerGroup}) {
        group->alpha = 0;
        group->blocksRaycasts = false;
        group->interactable = false;
    }
    return notice;
}

engine::Animator& AddTimerPenaltyAnimator(engine::GameObject& timerObject) {
    // The ring swells quickly, settles back and blushes red from the start, fading as it shrinks.
    auto clip = std::make_shared<engine::AnimationClip>();
    // State and clip take their name from HoldTimerController, so a rename there carries over to
    // both.
    clip->name = HoldTimerController::kPenaltyState;
    clip->length = hs::kPenaltyPulseTime;
    const float grow = hs::kPenaltyPulseGrow;
    // Key times are fractions of the clip, not seconds. With a grow of 0.3 the swell peaks at 1 +
    // 0.3 * 0.77 = 1.231 at 45% of the pulse, then returns to 1, the ring's normal size, so
    // nothing jumps when the clip ends.
    clip->Track(hs::kPenaltySwell)
        .Key(0, 1)
        .Key(0.45f, 1 + grow * 0.77f, engine::KeyEase::EaseOut)
        .Key(1, 1, engine::KeyEase::Smooth);
    clip->Track(hs::kPenaltyFlash).Key(0, 1).Key(1, 0, engine::KeyEase::Linear);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState(HoldTimerController::kPenaltyState, clip);
    // The controller and its clip are handed on as shared pointers, so they outlive the locals of
    // this function.
    auto& animator = timerObject.AddComponent<engine::Animator>();
    animator.controller = controller;
    return animator;
}

} // namespace scenes
