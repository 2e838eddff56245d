#include "scenes/menus/MenuPages.h"

#include "engine/render/TextStyle.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiStyle.h"
#include "game/content/ClimbingData.h"
#include "game/content/LaunchData.h"
#include "game/content/UnlockCheat.h"
#include "game/core/EventManager.h"
#include "game/menus/choice/Area.h"
#include "game/menus/choice/CarouselView.h"
#include "game/menus/choice/ChoiceFlow.h"
#include "game/menus/choice/LocationSelectionManager.h"
#include "game/menus/choice/Route.h"
#include "game/menus/choice/RouteDetailManager.h"
#include "game/menus/choice/RouteSelectionManager.h"
#include "game/menus/choice/StarStyle.h"
#include "game/menus/choice/TitleMenuManager.h"
#include "game/menus/choice/WideLayout.h"
#include "game/menus/overlay/TextBlink.h"
#include "scenes/Wiring.h"

namespace scenes {

using namespace topout;
using engine::Vector2;

namespace {

// The choosing pages' look, in reference pixels of the 1080 x 1920 canvas.
namespace look {
constexpr float kLogoSize = 220;
const float kTitle = engine::StyleOf(engine::TextRole::Title).referenceSize;
const float kHeading = engine::StyleOf(engine::TextRole::Heading).referenceSize;
const float kBody = engine::StyleOf(engine::TextRole::Body).referenceSize;
const float kSmall = engine::StyleOf(engine::TextRole::Small).referenceSize;
constexpr engine::Color kInk = engine::kTextDark;
constexpr engine::Color kInkSoft{0x23 / 255.0f, 0x30 / 255.0f, 0x3F / 255.0f, 0.65f};
constexpr engine::Color kCard{1, 1, 1, 0.94f};
constexpr engine::Color kCardShadow{0, 0, 0, 0.22f};
constexpr Vector2 kCardShadowOffset{10, 14};
constexpr float kCardRadius = 40;
// An unearned star on a white card: the ink, faint.
constexpr engine::Color kStarOnCard{0x23 / 255.0f, 0x30 / 255.0f, 0x3F / 255.0f, 0.18f};
constexpr engine::Color kGradeBadge{0x1E / 255.0f, 0x7F / 255.0f, 0x74 / 255.0f, 1};
constexpr engine::Color kLock{1, 1, 1, 0.92f};
// Under a page that lies over a scene (the title's or a wall left behind): it keeps the page
// readable.
constexpr engine::Color kVeil{0.05f, 0.07f, 0.12f, 0.35f};
// The strip of the page between the top bar and the foot.
constexpr float kTopBar = 60;
constexpr Vector2 kBackSize{260, 120};
constexpr Vector2 kMainButton{600, 160};
constexpr Vector2 kSecondButton{600, 130};
constexpr Vector2 kQuitButton{360, 110};
// Lists and cards keep to a column this wide, however wide the window.
constexpr float kColumn = 920;
} // namespace look

engine::RectTransform& Rect(engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    return rect ? *rect : object.AddComponent<engine::RectTransform>();
}

// Pointer hits reach the object (a button, a scroll view's open parts).
void Hittable(engine::GameObject& object) {
    if (!object.GetComponent<engine::UiRect>()) object.AddComponent<engine::UiRect>();
}

void Veil(engine::Runtime& rt, engine::GameObject& page) {
    engine::GameObject& veil = Child(rt, &page, "Veil");
    Rect(veil).Stretch();
    veil.AddComponent<engine::Image>().color = look::kVeil;
}

engine::Button& BackButton(engine::Runtime& rt, engine::GameObject& page) {
    engine::Button& back = MakeButton(rt, page, "backBtn", "Back", {0, 0}, look::kBackSize, {48, look::kTopBar});
    back.cancelAction = true;
    return back;
}

// Where the element stands in a landscape window.
void WhenWide(engine::GameObject& object, Vector2 anchor, Vector2 size, Vector2 offset) {
    auto& wide = object.AddComponent<WideLayout>();
    wide.wideAnchor = anchor;
    wide.wideSize = size;
    wide.wideOffset = offset;
}

engine::Image& Star(engine::Runtime& rt, engine::GameObject& parent, const std::string& name, Vector2 anchor,
                    float size, Vector2 offset = {}) {
    engine::GameObject& object = Child(rt, &parent, name);
    Rect(object).Pin(anchor, {size, size}, offset);
    auto& star = object.AddComponent<engine::Image>();
    star.shape = engine::Image::Shape::Star;
    star.color = star_style::kFilled;
    return star;
}

// ---- title ----

void BuildTitle(engine::Runtime& rt, engine::GameObject& menus) {
    // The page showing first, unless the command line asked for a climb straight away.
    const bool launched = !rt.Asset<LaunchData>("LaunchData").routeID.empty();
    engine::GameObject& page = MakePage(rt, menus, "TITLE_MENU", !launched);
    auto& title = page.AddComponent<TitleMenuManager>();

    // The game's name; eleven quick taps on it open every area.
    engine::Text& logo = MakeText(rt, page, "Logo", "TOPOUT", look::kLogoSize, {0.5f, 0.2f}, {1040, 300});
    logo.bold = true;
    Hittable(logo.gameObject());
    auto& cheatButton = logo.gameObject().AddComponent<engine::Button>();
    auto& cheat = logo.gameObject().AddComponent<UnlockCheat>();
    engine::Ref<UnlockCheat> cheatRef = cheat.refAs<UnlockCheat>();
    cheatButton.onClick.push_back([cheatRef] {
        UnlockCheat* c = cheatRef.Get();
        if (!c) return;
        // The press that unlocks (UnlockAll announces nothing): the pages show the new stars.
        const bool unlocking = c->counter >= 10;
        c->OnPress();
        if (unlocking) EventManager::TriggerEvent(EventManager::PROGRESS_UPDATE, "PROGRESS_UPDATE");
    });
    MakeText(rt, page, "Tagline", "A bouldering puzzle", look::kBody, {0.5f, 0.2f}, {1000, 80}, {0, 190});

    engine::Button& play = MakeButton(rt, page, "playButton", "Play", {0.5f, 0.7f}, look::kMainButton);
    play.defaultAction = true;
    if (auto* face = play.gameObject().GetComponent<engine::ButtonGraphic>()) face->fontSize = look::kHeading;
    title.playButton = &play;
    title.playerSelectBtn =
        &MakeButton(rt, page, "playerSelectBtn", "Choose climber", {0.5f, 0.7f}, look::kSecondButton, {0, 190});
    // A desktop player expects a way out; handhelds and the browser close the game themselves.
    if (rt.input.deviceKind == engine::DeviceKind::Desktop && rt.device().canQuit) {
        engine::Button& quit = MakeButton(rt, page, "quitBtn", "Quit", {0.5f, 0.7f}, look::kQuitButton, {0, 340});
        quit.cancelAction = quit.cancelFocusesFirst = true;
        title.quitBtn = &quit;
    }
    // For whoever waits on the title: it comes up after a few seconds and breathes.
    MakeText(rt, page, "Hint", "Tap Play to climb", look::kBody, {0.5f, 1}, {1000, 80}, {0, -110})
        .gameObject()
        .AddComponent<TextBlink>();
}

// ---- locations ----

Area& MakeAreaCard(engine::GameObject& content, const std::string& name, const LocationSelectionManager& page) {
    engine::GameObject& card = choice_flow::MakeChild(content, name);
    Rect(card);
    Hittable(card);
    card.AddComponent<engine::Button>();
    // Clear itself: it only draws the keys' focus ring around the card.
    auto& ring = card.AddComponent<engine::Image>();
    ring.shape = engine::Image::Shape::RoundedRectangle;
    ring.cornerRadius = look::kCardRadius;
    ring.color = {1, 1, 1, 0};
    auto& area = card.AddComponent<Area>();

    // Children made at run time follow the card across scene loads.
    auto child = [&](engine::GameObject& parent, const std::string& childName) -> engine::GameObject& {
        return choice_flow::MakeChild(parent, childName);
    };
    // A soft shadow a little down-right of the card, then the card itself.
    for (const bool shadow : {true, false}) {
        engine::GameObject& layer = child(card, shadow ? "Shadow" : "Back");
        Rect(layer).Stretch();
        if (shadow) Rect(layer).anchoredPosition = look::kCardShadowOffset;
        auto& image = layer.AddComponent<engine::Image>();
        image.shape = engine::Image::Shape::RoundedRectangle;
        image.cornerRadius = look::kCardRadius;
        image.color = shadow ? look::kCardShadow : look::kCard;
    }
    engine::GameObject& picture = child(card, "Picture");
    const Vector2 inset{24, 24};
    Rect(picture).Pin({0.5f, 0}, page.pictureSize, {0, inset.y});
    area.areaImage = &picture.AddComponent<engine::Image>();
    area.areaImage->color = {1, 1, 1, 1};

    engine::GameObject& name_ = child(card, "Name");
    Rect(name_).Pin({0.5f, 1}, {page.itemWidth - 2 * inset.x, 90}, {0, -200});
    area.nameTextMesh = &name_.AddComponent<engine::Text>();
    area.nameTextMesh->fontSize = look::kHeading;
    area.nameTextMesh->bold = true;
    area.nameTextMesh->color = look::kInk;

    engine::GameObject& stats = child(card, "Stats");
    Rect(stats).Pin({0.5f, 1}, {page.itemWidth - 2 * inset.x, 70}, {0, -90});
    area.statsTextMesh = &stats.AddComponent<engine::Text>();
    area.statsTextMesh->fontSize = look::kBody;
    area.statsTextMesh->color = look::kInkSoft;

    engine::GameObject& star = child(card, "StarMark");
    Rect(star).Pin({0.5f, 1}, {60, 60}, {-90, -95});
    auto& starImage = star.AddComponent<engine::Image>();
    starImage.shape = engine::Image::Shape::Star;
    starImage.color = star_style::kFilled;
    area.starMark = &star;

    // The padlock sits over the picture; built with the same persistence as the card.
    engine::GameObject& lock = child(picture, "Locked");
    Rect(lock).Pin({0.5f, 0.5f}, {200, 240});
    auto shape = [&](engine::GameObject& parent, const std::string& partName, engine::Image::Shape kind,
                     engine::Color color, Vector2 anchor, Vector2 size) -> engine::Image& {
        engine::GameObject& part = child(parent, partName);
        Rect(part).Pin(anchor, size);
        auto& image = part.AddComponent<engine::Image>();
        image.shape = kind;
        image.color = color;
        return image;
    };
    shape(lock, "Shackle", engine::Image::Shape::Ring, look::kLock, {0.5f, 0}, {130, 150}).ringThickness = 22;
    auto& body = shape(lock, "Body", engine::Image::Shape::RoundedRectangle, look::kLock, {0.5f, 1}, {200, 150});
    body.cornerRadius = 28;
    shape(body.gameObject(), "Keyhole", engine::Image::Shape::Ellipse, {0.1f, 0.12f, 0.16f, 0.8f}, {0.5f, 0.5f},
          {36, 36});
    area.lockedMark = &lock;
    return area;
}

void BuildLocations(engine::Runtime& rt, engine::GameObject& menus) {
    engine::GameObject& page = MakePage(rt, menus, "LOCATION_MENU");
    Veil(rt, page);
    auto& locations = page.AddComponent<LocationSelectionManager>();

    engine::Button& back = BackButton(rt, page);
    engine::Ref<LocationSelectionManager> self = locations.refAs<LocationSelectionManager>();
    back.onClick.push_back([self] {
        if (self) self->Back();
    });
    MakeText(rt, page, "Heading", "Choose a location", look::kHeading, {0.5f, 0}, {1000, 100}, {0, 230}).bold = true;

    // The player's stars, top right.
    engine::GameObject& total = MakePanel(rt, page, "TotalStars", {1, 0}, {250, 120}, {-48, look::kTopBar});
    Star(rt, total, "TotalStar", {0, 0.5f}, 70, {28, 0});
    engine::Text& count = MakeText(rt, total, "totalStarsTxt", "0", look::kHeading, {1, 0.5f}, {140, 100}, {-24, 0});
    count.alignment = engine::TextAnchor::MiddleRight;
    count.bold = true;
    locations.totalStarsTxt = &count;

    // The carousel between the heading and the hint.
    engine::GameObject& viewport = Child(rt, &page, "Carousel");
    Rect(viewport).Stretch(0, 360, 0, 250);
    viewport.AddComponent<engine::RectMask>();
    Hittable(viewport);
    auto& carousel = viewport.AddComponent<CarouselView>();
    engine::GameObject& row = Child(rt, &viewport, "Content");
    auto& rowRect = Rect(row);
    rowRect.anchorMin = {0, 0};
    rowRect.anchorMax = {0, 1};
    rowRect.pivot = {0, 0.5f};
    rowRect.sizeDelta = {0, 0};
    carousel.content = &row;
    locations.carousel = &carousel;
    locations.content = &row;
    // A card fills the carousel's height: the picture above, the name and the stars below it.
    locations.pictureSize = {locations.itemWidth - 48, 1310 - 48 - 260};
    locations.areaTemplate = [self](engine::GameObject& content, const std::string& name) -> Area& {
        return MakeAreaCard(content, name, *self);
    };

    MakeText(rt, page, "Hint", "Tap an open area to see its routes", look::kSmall, {0.5f, 1}, {1000, 60},
             {0, -150});
}

// ---- routes ----

Route& MakeRouteRow(engine::GameObject& content, const std::string& name) {
    engine::GameObject& row = choice_flow::MakeChild(content, name);
    Rect(row);
    Hittable(row);
    row.AddComponent<engine::Button>();
    auto& back = row.AddComponent<engine::Image>();
    back.shape = engine::Image::Shape::RoundedRectangle;
    back.cornerRadius = engine::ui_style::kButtonRadius;
    back.color = look::kCard;
    back.dropShadow = true;
    auto& route = row.AddComponent<Route>();

    auto place = [&](engine::GameObject& parent, const std::string& childName, Vector2 anchor, Vector2 size,
                     Vector2 offset) -> engine::GameObject& {
        engine::GameObject& object = choice_flow::MakeChild(parent, childName);
        Rect(object).Pin(anchor, size, offset);
        return object;
    };
    engine::GameObject& badge = place(row, "GradeBadge", {0, 0.5f}, {130, 96}, {36, 0});
    auto& pill = badge.AddComponent<engine::Image>();
    pill.shape = engine::Image::Shape::RoundedRectangle;
    pill.cornerRadius = 48;
    pill.color = look::kGradeBadge;
    engine::GameObject& grade = place(badge, "Grade", {0.5f, 0.5f}, {130, 96}, {});
    route.gradeTextMesh = &grade.AddComponent<engine::Text>();
    route.gradeTextMesh->fontSize = look::kBody;
    route.gradeTextMesh->bold = true;

    engine::GameObject& title = place(row, "Name", {0, 0.5f}, {440, 96}, {196, 0});
    route.nameTextMesh = &title.AddComponent<engine::Text>();
    route.nameTextMesh->fontSize = look::kBody;
    route.nameTextMesh->bold = true;
    route.nameTextMesh->color = look::kInk;
    route.nameTextMesh->alignment = engine::TextAnchor::MiddleLeft;

    route.stars = &place(row, "Stars", {1, 0.5f}, {230, 80}, {-36, 0});
    route.starSize = 66;
    route.starSpacing = 6;
    route.starEmpty = look::kStarOnCard;
    return route;
}

void BuildRoutes(engine::Runtime& rt, engine::GameObject& menus) {
    engine::GameObject& page = MakePage(rt, menus, "ROUTE_MENU");
    Veil(rt, page);
    auto& routes = page.AddComponent<RouteSelectionManager>();
    routes.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    routes.launchData = &rt.Asset<LaunchData>("LaunchData");
    engine::Ref<RouteSelectionManager> self = routes.refAs<RouteSelectionManager>();

    engine::Button& back = BackButton(rt, page);
    back.onClick.push_back([self] {
        if (self) self->Back();
    });
    engine::Text& name = MakeText(rt, page, "AreaName", "", look::kTitle, {0.5f, 0}, {1000, 130}, {0, 210});
    name.bold = true;
    routes.areaNameText = &name;
    Star(rt, page, "AreaStar", {0.5f, 0}, 56, {-50, 350});
    engine::Text& stars = MakeText(rt, page, "AreaStars", "", look::kBody, {0.5f, 0}, {200, 70}, {90, 343});
    stars.alignment = engine::TextAnchor::MiddleLeft;
    routes.areaStarsText = &stars;

    // The list keeps to a column, stretched between the heading and the foot.
    engine::GameObject& viewport = Child(rt, &page, "RouteList");
    auto& view = Rect(viewport);
    view.anchorMin = {0.5f, 0};
    view.anchorMax = {0.5f, 1};
    const float top = 460, bottom = 290;
    view.sizeDelta = {look::kColumn, -(top + bottom)};
    view.anchoredPosition = {0, (top - bottom) * 0.5f};
    viewport.AddComponent<engine::RectMask>();
    Hittable(viewport);
    auto& scroll = viewport.AddComponent<engine::ScrollView>();
    engine::GameObject& list = Child(rt, &viewport, "Content");
    auto& listRect = Rect(list);
    listRect.anchorMin = {0, 0};
    listRect.anchorMax = {1, 0};
    listRect.pivot = {0.5f, 0};
    listRect.sizeDelta = {-24, 0};
    scroll.content = &list;
    routes.content = &list;
    routes.scroll = &scroll;
    routes.routeTemplate = MakeRouteRow;

    engine::Button& next = MakeButton(rt, page, "nextBtn", "Climb next", {0.5f, 1}, look::kMainButton, {0, -90});
    next.defaultAction = true;
    next.onClick.push_back([self] {
        if (self) self->Next();
    });
}

// ---- route detail ----

void BuildRouteDetail(engine::Runtime& rt, engine::GameObject& menus) {
    engine::GameObject& page = MakePage(rt, menus, "ROUTE_DETAIL_MENU");
    Veil(rt, page);
    auto& detail = page.AddComponent<RouteDetailManager>();
    detail.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    engine::Ref<RouteDetailManager> self = detail.refAs<RouteDetailManager>();

    engine::Button& back = BackButton(rt, page);
    back.onClick.push_back([self] {
        if (self) self->Back();
    });

    // In a landscape window the buttons stand beside the card.
    const Vector2 cardSize{look::kColumn, 1000};
    engine::GameObject& card = MakePanel(rt, page, "RouteCard", {0.5f, 0.42f}, cardSize);
    WhenWide(card, {0.5f, 0.5f}, cardSize, {-520, 60});
    engine::Text& name = MakeText(rt, card, "nameTextMesh", "", look::kHeading, {0.5f, 0}, {880, 130}, {0, 60});
    name.bold = true;
    detail.nameTextMesh = &name;
    detail.statusTextMesh = &MakeText(rt, card, "statusTextMesh", "", look::kHeading, {0.5f, 0}, {880, 90}, {0, 200});

    engine::Text& bestCaption =
        MakeText(rt, card, "BestCaption", "Best", look::kBody, {0, 0}, {400, 80}, {80, 340});
    bestCaption.alignment = engine::TextAnchor::MiddleLeft;
    engine::Text& best = MakeText(rt, card, "moveTextMesh", "-", look::kHeading, {1, 0}, {300, 80}, {-80, 340});
    best.alignment = engine::TextAnchor::MiddleRight;
    best.bold = true;
    detail.moveTextMesh = &best;

    MakeText(rt, card, "GoalsCaption", "Stars for topping out in", look::kBody, {0.5f, 0}, {880, 80}, {0, 480});
    for (int i = 0; i < 3; ++i) {
        const float y = 600 + static_cast<float>(i) * 120;
        detail.starObjects.push_back(&Star(rt, card, "starObject" + std::to_string(i), {0, 0}, 80, {80, y}));
        MakeText(rt, card, "StarCount" + std::to_string(i), std::to_string(i + 1) + (i ? " stars" : " star"),
                 look::kBody, {0, 0}, {300, 80}, {190, y})
            .alignment = engine::TextAnchor::MiddleLeft;
        engine::Text& goal = MakeText(rt, card, "starThresh" + std::to_string(i), "", look::kHeading, {1, 0},
                                      {200, 80}, {-260, y});
        goal.alignment = engine::TextAnchor::MiddleRight;
        goal.bold = true;
        detail.starThreshTextMeshes.push_back(&goal);
        MakeText(rt, card, "Moves" + std::to_string(i), "moves", look::kBody, {1, 0}, {160, 80}, {-80, y})
            .alignment = engine::TextAnchor::MiddleLeft;
    }

    engine::Button& play = MakeButton(rt, page, "playBtn", "Climb", {0.5f, 1}, look::kMainButton, {0, -260});
    play.defaultAction = true;
    if (auto* face = play.gameObject().GetComponent<engine::ButtonGraphic>()) face->fontSize = look::kHeading;
    detail.playBtn = &play;
    WhenWide(play.gameObject(), {0.5f, 0.5f}, look::kMainButton, {520, -20});
    detail.playerSelectBtn =
        &MakeButton(rt, page, "playerSelectBtn", "Choose climber", {0.5f, 1}, look::kSecondButton, {0, -90});
    WhenWide(detail.playerSelectBtn->gameObject(), {0.5f, 0.5f}, look::kSecondButton, {520, 170});
}

} // namespace

void BuildChoicePages(engine::Runtime& rt, MenuRoots& roots) {
    BuildTitle(rt, roots.menus);
    BuildLocations(rt, roots.menus);
    BuildRoutes(rt, roots.menus);
    BuildRouteDetail(rt, roots.menus);
}

} // namespace scenes
