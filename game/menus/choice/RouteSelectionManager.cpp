/*
 * Fills the page from events: a chosen area empties the list and makes a row for each of its
 * routes, and a progress update does the same for the area of the route in ClimbingData. Presses
 * first ask choice_flow::Usable, and the page calls Left() once the climb or the other page is on
 * its way. Update() watches the window's shape and has LayRows() place the same rows again in one
 * or two columns. A climb asked for at launch skips the press handlers and may first wait for the
 * save file. The area shown is kept in ContentManager's currentArea, where Next() finds it.
 */
#include "game/menus/choice/RouteSelectionManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/content/LaunchData.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "game/menus/choice/ChoiceFlow.h"
#include "game/menus/choice/DailyClimb.h"
#include "game/menus/choice/Route.h"
#include "game/menus/choice/RouteDetailManager.h"

#include <cmath>
#include <vector>
#include "engine/render/TextStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiStyle.h"
#include "game/menus/MenuKit.h"
#include "game/menus/WideLayout.h"
#include "game/menus/choice/Area.h"
#include "game/menus/choice/ChoiceLook.h"

namespace topout {

using namespace menu_kit;
using namespace choice_look;

namespace {

// Reference pixels of a row's pieces, left to right: grade, name, stars, info.
constexpr float kInfoSize = 96;
// Kept free on both sides of the info button, so with a 96 wide button the stars end 28 + 96 + 28
// = 152 from the row's right edge.
constexpr float kInfoMargin = 28;
// The list between the heading and the foot, and on a short screen.
constexpr float kListTop = 460, kListBottom = 290;
constexpr float kShortListTop = 230, kShortListBottom = 200;

// Builds the row without its route's data: Init() brings that in afterwards, and OnAreaSelected()
// hangs the click handlers on the Button added here and on the info button. The Route holds plain
// pointers to children of its own row.
Route& MakeRouteRow(engine::GameObject& content, const std::string& routeID) {
    engine::GameObject& row = choice_flow::MakeChild(content, "Route_" + routeID);
    Rect(row);
    Hittable(row);
    row.AddComponent<engine::Button>();
    auto& back = row.AddComponent<engine::Image>();
    back.shape = engine::Image::Shape::RoundedRectangle;
    back.cornerRadius = engine::ui_style::kButtonRadius;
    back.color = kCard;
    back.dropShadow = true;
    auto& route = row.AddComponent<Route>();

    // Pin() lays the child's anchor point on the same point of its parent, so {0, 0.5f} counts the
    // offset from the left edge and {1, 0.5f} from the right one, where a negative x leads
    // inwards.
    auto place = [&](engine::GameObject& parent, const std::string& childName, Vector2 anchor, Vector2 size,
                     Vector2 offset) -> engine::GameObject& {
        engine::GameObject& object = choice_flow::MakeChild(parent, childName);
        Rect(object).Pin(anchor, size, offset);
        return object;
    };
    // The badge covers 36 to 166 from the left edge and the name begins at 196, which leaves 30
    // between them.
    engine::GameObject& badge = place(row, "GradeBadge", {0, 0.5f}, {130, 96}, {36, 0});
    auto& pill = badge.AddComponent<engine::Image>();
    pill.shape = engine::Image::Shape::RoundedRectangle;
    pill.cornerRadius = 48;
    pill.color = kGradeBadge;
    engine::GameObject& grade = place(badge, "Grade", {0.5f, 0.5f}, {130, 96}, {});
    route.gradeTextMesh = &grade.AddComponent<engine::Text>();
    route.gradeTextMesh->fontSize = kBody;
    route.gradeTextMesh->bold = true;

    // A fingertip's info button on a handheld leaves the name a little less room.
    const float info = Handheld(content.runtime()) ? engine::ui_style::kMinTouchTarget : kInfoSize;
    // With the 96 button the name runs from 196 to 536. A larger button takes the same amount off
    // the name as it pushes the stars to the left, so the gap between name and stars does not
    // change.
    engine::GameObject& title = place(row, "Name", {0, 0.5f}, {340 - (info - kInfoSize), 96}, {196, 0});
    route.nameTextMesh = &title.AddComponent<engine::Text>();
    route.nameTextMesh->fontSize = kBody;
    route.nameTextMesh->bold = true;
    route.nameTextMesh->color = kInk;
    route.nameTextMesh->alignment = engine::TextAnchor::MiddleLeft;

    route.stars = &place(row, "Stars", {1, 0.5f}, {210, 80}, {-(info + kInfoMargin * 2), 0});
    route.starSize = 60;
    route.starSpacing = 6;
    route.starEmpty = kStarOnCard;
    // Made after the row's own face, so it lies over the row and takes the clicks on it.
    route.infoButton = &MakeButton(content.runtime(), row, "RouteInfo_" + routeID, "i", {1, 0.5f},
                                   {info, info}, {-kInfoMargin, 0});
    return route;
}

} // namespace

void RouteSelectionManager::Start() {
    // The subscriptions come before the return below, which a run without a launch climb takes:
    // the page has to hear these events either way.
    EventManager::Subscribe(EventManager::AREA_SELECTED, this, &RouteSelectionManager::OnAreaSelected);
    EventManager::Subscribe(EventManager::ROUTE_SELECTED, this, &RouteSelectionManager::OnRouteSelected);
    EventManager::Subscribe(EventManager::PROGRESS_UPDATE, this, &RouteSelectionManager::ProgressUpdate);
    if (!launchData || (launchData->routeID.empty() && !launchData->daily)) return;
    // The climb starts from the record as the save file has it, so that the success page compares
    // with the real one (a window reads the file on its own thread).
    if (ProgressManager::Reading())
        StartSequence([](RouteSelectionManager& self) -> engine::Co {
            // The lambda captures nothing and takes the page as a parameter, because a coroutine
            // keeps its parameters in its own frame, while captures would go with the temporary
            // lambda at the end of the statement.
            co_await engine::WaitUntil([] { return !ProgressManager::Reading(); });
            self.LaunchClimb();
        }(*this));
    else
        LaunchClimb();
}

// Relies on Start() having checked launchData. The daily flag is looked at first, so it wins when
// a route id is given as well. When the climb does not start, Left() is not called and the page
// stays.
void RouteSelectionManager::LaunchClimb() {
    if (launchData->daily) {
        // The form follows the player's stars, so the record had to be read first.
        if (daily_climb::Start(launchData->dailyDate)) Left();
        return;
    }
    const RouteMetadata* route = ContentManager::GetRoute(launchData->routeID);
    if (!route) {
        engine::Log::Error("route " + launchData->routeID + " is not in the catalogue");
        return;
    }
    // As if its row had been pressed; the command line has read its file already.
    choice_flow::StartCheckedClimb(*route);
    Left();
}

void RouteSelectionManager::ClearAreaList() {
    if (!content) return;
    // A copy of the child list, so the loop does not depend on what Destroy() does to the
    // original.
    const std::vector<engine::Transform*> rows = content->transform().children();
    for (engine::Transform* row : rows) gameObject().runtime().Destroy(row->gameObject());
}

// Rebuilds the whole list for one area. An id without metadata is shown as it stands in the
// heading, and an area without a route list leaves the old rows cleared and makes no new ones.
void RouteSelectionManager::OnAreaSelected(const std::string& areaID) {
    // Set ahead of the returns further down, since Next() picks its route from currentArea and not
    // from the rows.
    if (ContentManager* manager = ContentManager::instance()) manager->currentArea = areaID;
    ClearAreaList();
    const AreaMetadata* area = ContentManager::GetArea(areaID);
    if (areaNameText) areaNameText->text = area ? area->displayName : areaID;
    if (ProgressManager* progress = ProgressManager::instance(); progress && areaStarsText) {
        // The two counts come as floats; rounding them to whole numbers gives "7/24" where
        // to_string on the floats would print "7.000000/24.000000".
        const engine::Vector2 stars = progress->StarsForArea(areaID);
        areaStarsText->text = std::to_string(std::lround(stars.x)) + "/" + std::to_string(std::lround(stars.y));
    }
    const std::vector<RouteMetadata>* routes = ContentManager::GetRoutesForArea(areaID);
    if (!content || !routeTemplate || !routes) return;
    for (const RouteMetadata& route : *routes) {
        Route& row = routeTemplate(*content, route.routeID);
        row.Init(route.displayName, route.grade, ProgressManager::GetStars(route.routeID));
        // The handlers take their own copy of the id, because they run long after this loop's
        // `route` reference has ended.
        if (auto* button = row.gameObject().GetComponent<engine::Button>())
            button->onClick.push_back([this, id = route.routeID] { PlayRoute(id); });
        if (row.infoButton) row.infoButton->onClick.push_back([this, id = route.routeID] { ShowDetail(id); });
    }
    // The template gives a row no place of its own, so new rows need this even when the number of
    // columns has not changed.
    LayRows();
    // A rebuilt list starts at its top, also when ProgressUpdate() asked for it.
    if (scroll) scroll->ScrollTo({0, 0});
}

// Runs each frame but acts only on a change, remembered in shownColumns and shortList. Their
// starting values, 1 and false, match the boxes Build() makes. A square window counts as tall and
// gets one column.
void RouteSelectionManager::Update() {
    const engine::Vector2 screen = gameObject().runtime().input.screenSize;
    const int wanted = screen.x > screen.y ? 2 : 1;
    if (wanted != shownColumns) {
        shownColumns = wanted;
        LayRows();
    }
    // A short screen gives the list what the heading and the foot can spare.
    if (const bool isShort = WideLayout::Short(gameObject()); viewport && isShort != shortList) {
        shortList = isShort;
        const float top = isShort ? kShortListTop : kListTop, bottom = isShort ? kShortListBottom : kListBottom;
        // The box is stretched over the page's height, so its sizeDelta is what it gives up: 460 +
        // 290 = 750 normally, 230 + 200 = 430 on a short screen. The shift of half the difference,
        // 85 or 15 downwards, puts the larger margin at the top.
        viewport->sizeDelta.y = -(top + bottom);
        viewport->anchoredPosition.y = (top - bottom) * 0.5f;
    }
}

// Only places the rows that are there, so it can run again at any time. Needs shownColumns to be
// at least 1, as it divides by it.
void RouteSelectionManager::LayRows() {
    if (viewport) viewport->sizeDelta.x = columnWidth * shownColumns + itemSpacing * (shownColumns - 1);
    if (!content) return;
    const float share = 1.0f / static_cast<float>(shownColumns);
    // Two columns split the list's width; the spacing between them is taken from both rows.
    const float gap = shownColumns > 1 ? itemSpacing : 0;
    // Counts the placed rows rather than the children, so a child without a RectTransform leaves
    // no hole in the grid.
    int index = 0;
    for (engine::Transform* child : content->transform().children()) {
        auto* rect = child->gameObject().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const int column = index % shownColumns, line = index / shownColumns;
        rect->anchorMin = {share * static_cast<float>(column), 0};
        rect->anchorMax = {share * static_cast<float>(column + 1), 0};
        rect->pivot = {0.5f, 0};
        rect->sizeDelta = {-gap, itemHeight};
        // Moving a narrowed row by half the gap keeps its outer edge flush with the list: with a
        // gap of 28 the left row ends 28 before the middle and the right row begins 28 after it.
        // In one column the gap is 0 and the row fills the width.
        rect->anchoredPosition = {column == 0 ? -gap / 2 : gap / 2, line * (itemHeight + itemSpacing)};
        ++index;
    }
    // Rounded up, so an odd row at the end gets a line of its own: 5 rows in 2 columns make (5 +
    // 1) / 2 = 3 lines.
    const int lines = (index + shownColumns - 1) / shownColumns;
    // The content's height has no spacing after the last line: 3 lines take 3 * 228 - 28 = 656.
    // Without rows it is 0, where the formula would give -28.
    if (auto* rect = content->GetComponent<engine::RectTransform>())
        rect->sizeDelta.y = lines == 0 ? 0 : lines * (itemHeight + itemSpacing) - itemSpacing;
}

// The check for presses sits here and not in StartRoute(), which starts the climb without asking
// whether the page can be used.
void RouteSelectionManager::PlayRoute(const std::string& routeID) {
    if (choice_flow::Usable(gameObject())) StartRoute(routeID);
}

// The card is filled before the transition is announced, so it already holds this route when it
// comes up. Without a detail page the press does nothing.
void RouteSelectionManager::ShowDetail(const std::string& routeID) {
    RouteDetailManager* detail = detailPage.Get();
    if (!detail || !choice_flow::Usable(gameObject())) return;
    detail->ShowRoute(routeID);
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "ROUTE_DETAIL_MENU");
    Left();
}

void RouteSelectionManager::StartRoute(const std::string& routeID) {
    if (choice_flow::StartClimb(routeID)) Left();
}

// An id the catalogue does not know is remembered as given.
void RouteSelectionManager::OnRouteSelected(const std::string& routeID) {
    if (!climbingData) return;
    const RouteMetadata* route = ContentManager::GetRoute(routeID);
    climbingData->nextRouteName = route ? route->routeID : routeID;
}

// The message is not used; the area comes from the route in routeRuntime. Going through
// OnAreaSelected() also makes that area the current one, and before there is such a route the list
// stays as it is.
void RouteSelectionManager::ProgressUpdate(const std::string&) {
    if (!climbingData || !climbingData->routeRuntime) return;
    if (const auto area = ContentManager::GetAreaNameForRoute(climbingData->routeRuntime->routeID))
        OnAreaSelected(*area);
}

// Takes the first route below three stars in catalogue order: with 3, 3, 1 and 0 stars that is the
// third. When all of them have three stars the first route stays the pick.
void RouteSelectionManager::Next() {
    if (!choice_flow::Usable(gameObject())) return;
    const ContentManager* manager = ContentManager::instance();
    const std::vector<RouteMetadata>* routes = manager ? ContentManager::GetRoutesForArea(manager->currentArea) : nullptr;
    if (!routes || routes->empty()) return;
    const RouteMetadata* pick = &routes->front();
    for (const RouteMetadata& route : *routes)
        if (ProgressManager::GetStars(route.routeID) < 3) {
            pick = &route;
            break;
        }
    PlayRoute(pick->routeID);
}

void RouteSelectionManager::Back() {
    if (!choice_flow::Usable(gameObject())) return;
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "LOCATION_MENU");
    Left();
}


RouteSelectionManager& RouteSelectionManager::Build(engine::Runtime& rt, engine::GameObject& menus) {
    engine::GameObject& page = MakePage(rt, menus, "ROUTE_MENU");
    Veil(rt, page);
    auto& routes = page.AddComponent<RouteSelectionManager>();
    routes.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    routes.launchData = &rt.Asset<LaunchData>("LaunchData");
    // The Back and Next handlers hold this Ref and test it, so a press after the page is gone does
    // nothing.
    engine::Ref<RouteSelectionManager> self = routes.refAs<RouteSelectionManager>();

    engine::Button& back = BackButton(rt, page);
    back.onClick.push_back([self] {
        if (self) self->Back();
    });
    engine::Text& name = MakeText(rt, page, "AreaName", "", kTitle, {0.5f, 0}, {1000, 130}, {0, 210});
    name.bold = true;
    routes.areaNameText = &name;
    OnShortScreen(name.gameObject(), {0.5f, 0}, {1000, 130}, {0, 30});
    OnShortScreen(Star(rt, page, "AreaStar", {0.5f, 0}, 56, {-50, 350}).gameObject(), {0.5f, 0}, {56, 56}, {-50, 160});
    engine::Text& stars = MakeText(rt, page, "AreaStars", "", kBody, {0.5f, 0}, {200, 70}, {90, 343});
    OnShortScreen(stars.gameObject(), {0.5f, 0}, {200, 70}, {90, 153});
    stars.alignment = engine::TextAnchor::MiddleLeft;
    routes.areaStarsText = &stars;

    // The list keeps to a column, stretched between the heading and the foot.
    engine::GameObject& viewport = Child(rt, &page, "RouteList");
    auto& view = Rect(viewport);
    // Anchored from the top of the page (0) to its foot (1), so the list grows with the window,
    // and a negative height in sizeDelta is the room left for heading and foot.
    view.anchorMin = {0.5f, 0};
    view.anchorMax = {0.5f, 1};
    view.sizeDelta = {kColumn, -(kListTop + kListBottom)};
    view.anchoredPosition = {0, (kListTop - kListBottom) * 0.5f};
    viewport.AddComponent<engine::RectMask>();
    Hittable(viewport);
    auto& scroll = viewport.AddComponent<engine::ScrollView>();
    engine::GameObject& list = Child(rt, &viewport, "Content");
    auto& listRect = Rect(list);
    // Anchors and pivot lie on the top edge, so the content grows downwards when LayRows() sets
    // its height. The -24 takes 12 off each side.
    listRect.anchorMin = {0, 0};
    listRect.anchorMax = {1, 0};
    listRect.pivot = {0.5f, 0};
    listRect.sizeDelta = {-24, 0};
    scroll.content = &list;
    routes.content = &list;
    routes.scroll = &scroll;
    routes.viewport = &view;
    // Replaces the member's default, so that one column in LayRows() is as wide as the box made
    // above.
    routes.columnWidth = kColumn;
    // Over the foot of the list, taking no clicks: the rows go on below.
    engine::GameObject& more = Child(rt, &viewport, "MoreBelow");
    Rect(more).Pin({0.5f, 1}, {420, 64}, {0, -8});
    auto& pill = more.AddComponent<engine::Image>();
    pill.shape = engine::Image::Shape::RoundedRectangle;
    pill.cornerRadius = 32;
    pill.color = kGradeBadge;
    engine::Text& moreText = MakeText(rt, more, "MoreBelowText", "More routes below", kSmall, {0.5f, 0.5f}, {420, 64}, {});
    moreText.bold = true;
    scroll.moreSign = &more;
    routes.routeTemplate = MakeRouteRow;

    engine::Button& next = MakeButton(rt, page, "nextBtn", "Climb next", {0.5f, 1}, kMainButton, {0, -90});
    OnShortScreen(next.gameObject(), {0.5f, 1}, kMainButton, {0, -24});
    next.defaultAction = true;
    next.onClick.push_back([self] {
        if (self) self->Next();
    });
    return routes;
}

} // namespace topout
