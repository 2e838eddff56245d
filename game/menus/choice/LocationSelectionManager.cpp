#include "game/menus/choice/LocationSelectionManager.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/focus/FocusNavigator.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/core/Assist.h"
#include "game/core/EventManager.h"
#include "game/menus/choice/Area.h"
#include "game/menus/choice/AreaPicture.h"
#include "game/menus/choice/CarouselView.h"
#include "game/menus/choice/ChoiceFlow.h"

#include <algorithm>
#include <cmath>
#include "engine/render/TextStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "game/menus/MenuKit.h"
#include "game/menus/WideLayout.h"
#include "game/menus/choice/ChoiceLook.h"
#include "game/menus/choice/StarStyle.h"

namespace topout {

using namespace menu_kit;
using namespace choice_look;

namespace {

// The carousel between the heading and the hint, and on a short screen.
constexpr float kCarouselTop = 360, kCarouselBottom = 250;
constexpr float kShortCarouselTop = 190, kShortCarouselBottom = 110;
// The star left of a card's star count: its size, and how far its middle sits from the card's.
constexpr float kStarMarkSize = 60;
constexpr float kStarMarkOffset = 90;

Area& MakeAreaCard(engine::GameObject& content, const std::string& name, const LocationSelectionManager& page) {
    engine::GameObject& card = choice_flow::MakeChild(content, name);
    Rect(card);
    Hittable(card);
    card.AddComponent<engine::Button>();
    // Clear itself: it only draws the keys' focus ring around the card.
    auto& ring = card.AddComponent<engine::Image>();
    ring.shape = engine::Image::Shape::RoundedRectangle;
    ring.cornerRadius = kCardRadius;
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
        if (shadow) Rect(layer).anchoredPosition = kCardShadowOffset;
        auto& image = layer.AddComponent<engine::Image>();
        image.shape = engine::Image::Shape::RoundedRectangle;
        image.cornerRadius = kCardRadius;
        image.color = shadow ? kCardShadow : kCard;
    }
    engine::GameObject& picture = child(card, "Picture");
    const Vector2 inset{24, 24};
    Rect(picture).Pin({0.5f, 0}, page.pictureSize, {0, inset.y});
    OnShortScreen(picture, {0.5f, 0}, {page.pictureSize.x, page.shortPictureHeight}, {0, inset.y});
    area.areaImage = &picture.AddComponent<engine::Image>();
    area.areaImage->color = {1, 1, 1, 1};

    engine::GameObject& name_ = child(card, "Name");
    Rect(name_).Pin({0.5f, 1}, {page.itemWidth - 2 * inset.x, 90}, {0, -200});
    area.nameTextMesh = &name_.AddComponent<engine::Text>();
    area.nameTextMesh->fontSize = kHeading;
    area.nameTextMesh->bold = true;
    area.nameTextMesh->color = kInk;

    engine::GameObject& stats = child(card, "Stats");
    // As wide as the gap between the star marks either side of the middle, so a larger text keeps
    // clear of the star.
    Rect(stats).Pin({0.5f, 1}, {2 * (kStarMarkOffset - kStarMarkSize / 2), 70}, {0, -90});
    area.statsTextMesh = &stats.AddComponent<engine::Text>();
    area.statsTextMesh->fontSize = kBody;
    area.statsTextMesh->color = kInkSoft;

    engine::GameObject& star = child(card, "StarMark");
    Rect(star).Pin({0.5f, 1}, {kStarMarkSize, kStarMarkSize}, {-kStarMarkOffset, -95});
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
    shape(lock, "Shackle", engine::Image::Shape::Ring, kLock, {0.5f, 0}, {130, 150}).ringThickness = 22;
    auto& body = shape(lock, "Body", engine::Image::Shape::RoundedRectangle, kLock, {0.5f, 1}, {200, 150});
    body.cornerRadius = 28;
    shape(body.gameObject(), "Keyhole", engine::Image::Shape::Ellipse, {0.1f, 0.12f, 0.16f, 0.8f}, {0.5f, 0.5f},
          {36, 36});
    area.lockedMark = &lock;
    return area;
}

} // namespace

void LocationSelectionManager::Start() {
    childCount = content ? static_cast<int>(content->transform().children().size()) : 0;
    EventManager::Subscribe(EventManager::MENU_TRANSITION_COMPLETE, this, &LocationSelectionManager::OnContentSelected);
    EventManager::Subscribe(EventManager::PROGRESS_UPDATE, this, &LocationSelectionManager::ProgressUpdate);
    if (carousel) {
        carousel->onDragStart = [this] { OnDragStart(); };
        carousel->onDrag = [this] { OnDrag(); };
        carousel->onEndDrag = [this] { OnEndDrag(); };
    }
}

void LocationSelectionManager::OnContentSelected(const std::string& nextMenu) {
    if (nextMenu != menuName || locationsSetup || !content || !areaTemplate) return;
    ProgressManager* progress = ProgressManager::instance();
    if (totalStarsTxt) totalStarsTxt->text = std::to_string(progress ? progress->GetTotalStars() : 0);

    const std::vector<std::string> ids = ContentManager::GetAreaIds();
    engine::Runtime& rt = gameObject().runtime();
    if (pictures.size() < ids.size()) {
        // Drawn once for the run, at the size the cards show them now.
        const auto* rect = content->GetComponent<engine::RectTransform>();
        const float scale = std::min(1.0f, rect ? rect->ScaleFactor(rt.input.screenSize) : 1.0f);
        for (size_t i = pictures.size(); i < ids.size(); ++i)
            pictures.push_back(PaintAreaPicture(rt, ids[i], std::max(1, static_cast<int>(pictureSize.x * scale)),
                                                std::max(1, static_cast<int>(pictureSize.y * scale))));
    }

    // The card aimed at stays the one aimed at.
    const int aimed = Aimed();
    positions.clear();
    cards.clear();
    for (size_t index = 0; index < ids.size(); ++index) {
        const std::string& areaID = ids[index];
        Area& area = areaTemplate(*content, "Area_" + areaID);
        area.areaImages = pictures;
        const AreaMetadata* meta = ContentManager::GetArea(areaID);
        const bool unlocked = progress && progress->IsAreaUnlocked(areaID);
        const engine::Vector2 stars = progress ? progress->StarsForArea(areaID) : engine::Vector2{};
        area.Init(meta ? meta->displayName : areaID, static_cast<int>(index), unlocked, stars,
                  meta ? static_cast<float>(meta->unlockPoints) : 0);
        engine::GameObject& card = area.gameObject();
        if (unlocked)
            if (auto* button = card.GetComponent<engine::Button>())
                button->onClick.push_back([this, areaID] {
                    if (!choice_flow::Usable(gameObject())) return;
                    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "ROUTE_MENU");
                    EventManager::TriggerEvent(EventManager::AREA_SELECTED, areaID);
                    Left();
                });
        positions.push_back(0);
        cards.push_back(card.ref());
    }
    laidOutFor = -1;
    Layout(aimed);
    locationsSetup = true;
}

void LocationSelectionManager::ProgressUpdate(const std::string&) {
    locationsSetup = false;
    if (content) {
        // Works on a copy of the child list, since destroying children may alter the original
        // during the loop.
        const std::vector<engine::Transform*> old = content->transform().children();
        for (engine::Transform* child : old) gameObject().runtime().Destroy(child->gameObject());
    }
    // Passing the page's own name gets the rebuild past the menu check. The painted pictures are
    // kept and used again.
    OnContentSelected(menuName);
}

void LocationSelectionManager::OnDragStart() { dragStartOffset = Offset(); }

void LocationSelectionManager::OnDrag() { isDragging = true; }

void LocationSelectionManager::OnEndDrag() {
    // isDragging stays set for kDragEndWait seconds of real time, which holds Ease back, while the
    // new aim is chosen right away below.
    StartSequence(SetDragEnd());
    const float at = Offset();
    // Read before FindClosest moves newPos, to tell whether the drag alone changed the card. With
    // a pitch of 100, a drag from 200 to 230 still lies closest to 200; if 30 exceeds kFlick times
    // 100, Step moves the aim on to 300.
    const int before = Aimed();
    FindClosest(at, 0);
    // A short flick still turns the carousel by one card.
    if (Aimed() == before && std::fabs(at - dragStartOffset) > kFlick * Pitch()) Step(at > dragStartOffset ? 1 : -1);
}

engine::Co LocationSelectionManager::SetDragEnd() {
    co_await engine::WaitForSecondsRealtime(kDragEndWait);
    isDragging = false;
}

// The first pass finds the smallest distance, the second takes the position that has it. On a tie
// the later card wins: with positions 0, 100 and 200, an offset of 150 gives 200. With no
// positions newPos stays as it was.
void LocationSelectionManager::FindClosest(float offset, float) {
    float best = -1;
    for (float position : positions) {
        const float distance = std::fabs(offset - position);
        if (best < 0 || distance < best) best = distance;
    }
    for (float position : positions)
        if (std::fabs(offset - position) == best) newPos = position;
}

// Turns newPos back into a card index. The first of equally near cards wins, and an empty list
// gives 0, so a caller must check for cards before indexing with it.
int LocationSelectionManager::Aimed() const {
    int aimed = 0;
    for (size_t i = 0; i < positions.size(); ++i)
        if (std::fabs(positions[i] - newPos) < std::fabs(positions[static_cast<size_t>(aimed)] - newPos))
            aimed = static_cast<int>(i);
    return aimed;
}

void LocationSelectionManager::Step(int direction) {
    if (positions.empty()) return;
    // The ends do not wrap: stepping forward from the last card stays on it.
    const int to = std::clamp(Aimed() + direction, 0, static_cast<int>(positions.size()) - 1);
    newPos = positions[static_cast<size_t>(to)];
}

void LocationSelectionManager::Back() {
    if (!choice_flow::Usable(gameObject())) return;
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "TITLE_MENU");
    Left();
}

float LocationSelectionManager::Offset() const { return carousel ? carousel->scrollOffset().x : 0; }

// Cards sit side by side with room before the first and after the last, so any card can stand
// in the middle of the viewport whatever the window's width; `positions` follow the layout.
void LocationSelectionManager::Layout(int aimed) {
    if (!carousel || !content) return;
    const auto* viewport = carousel->gameObject().GetComponent<engine::RectTransform>();
    auto* rowRect = content->GetComponent<engine::RectTransform>();
    if (!viewport || !rowRect) return;
    const float width = viewport->CanvasRect(gameObject().runtime().input.screenSize).size.x;
    if (width == laidOutFor) return;
    laidOutFor = width;
    const float n = static_cast<float>(cards.size());
    const float row = n > 0 ? n * itemWidth + (n - 1) * itemSpacing : 0;
    // A wide window shows every card at once, the row centred; otherwise one card stands in the
    // middle at a time.
    const bool fits = row <= width;
    const float margin = fits ? (width - row) * 0.5f : std::max(0.0f, (width - itemWidth) * 0.5f);
    for (size_t i = 0; i < positions.size(); ++i) positions[i] = fits ? 0 : static_cast<float>(i) * Pitch();
    if (!positions.empty())
        newPos = positions[static_cast<size_t>(std::clamp(aimed, 0, static_cast<int>(positions.size()) - 1))];
    float x = margin;
    for (const engine::Ref<engine::GameObject>& card : cards) {
        if (auto* rect = card ? card->GetComponent<engine::RectTransform>() : nullptr) {
            rect->anchorMin = {0, 0};
            rect->anchorMax = {0, 1};
            rect->pivot = {0, 0.5f};
            // Short of the carousel's edges by the focus ring's reach, so the ring shows whole.
            rect->sizeDelta = {itemWidth, -2 * engine::ui_style::kFocusRingReach};
            rect->anchoredPosition = {x, 0};
        }
        x += Pitch();
    }
    rowRect->sizeDelta.x = 2 * margin + row;
    carousel->ScrollTo({Offset(), 0});
}

void LocationSelectionManager::Ease() {
    if (!carousel || isDragging) return;
    const float at = Offset();
    if (std::fabs(at - newPos) < 1) return;
    // Reduced motion: the aimed card is there at once, without the slide.
    const float dt = gameObject().runtime().time().unscaledDeltaTime;
    const float share = assist::ReducedMotion() ? 1.0f : std::min(1.0f, dt * kEaseRate);
    carousel->ScrollTo({at + (newPos - at) * share, 0});
}

int LocationSelectionManager::FocusedCard() const {
    for (size_t i = 0; i < cards.size(); ++i)
        if (const engine::GameObject* card = cards[i].Get())
            if (const auto* button = card->GetComponent<engine::Button>(); button && engine::FocusNavigator::HasFocus(*button))
                return static_cast<int>(i);
    return -1;
}

void LocationSelectionManager::Update() {
    // A short screen gives the cards what the heading and the hint can spare.
    if (const bool isShort = WideLayout::Short(gameObject()); carousel && isShort != shortCarousel) {
        shortCarousel = isShort;
        if (auto* rect = carousel->gameObject().GetComponent<engine::RectTransform>())
            isShort ? rect->Stretch(0, kShortCarouselTop, 0, kShortCarouselBottom)
                    : rect->Stretch(0, kCarouselTop, 0, kCarouselBottom);
    }
    Layout(Aimed());
    if (choice_flow::Usable(gameObject())) {
        const engine::Input& input = gameObject().runtime().input;
        // An arrow took the focus to another card: the carousel turns to it, from where it was
        // (the navigator scrolled it into view at once; it glides instead).
        const bool arrowed = input.GetKeyDown(engine::Key::Left) || input.GetKeyDown(engine::Key::Right) ||
                             input.GetKeyDown(engine::Key::Up) || input.GetKeyDown(engine::Key::Down) ||
                             input.PadDirectionDown() != engine::Vector2{};
        const int focused = FocusedCard();
        if (arrowed && focused >= 0 && focused != Aimed()) {
            if (carousel) carousel->ScrollTo({restingOffset, 0});
            newPos = positions[static_cast<size_t>(focused)];
        }
        // Turning the wheel away from you goes back along the row, as a page scrolls up.
        if (input.mouseWheel() > 0) Step(-1);
        if (input.mouseWheel() < 0) Step(1);
    }
    Ease();
    restingOffset = Offset();
    // Return and the first arrow go to the card in the middle.
    const int aimed = Aimed();
    for (size_t i = 0; i < cards.size(); ++i)
        if (engine::GameObject* card = cards[i].Get())
            if (auto* button = card->GetComponent<engine::Button>())
                button->defaultAction = static_cast<int>(i) == aimed;
}


LocationSelectionManager& LocationSelectionManager::Build(engine::Runtime& rt, engine::GameObject& menus) {
    engine::GameObject& page = MakePage(rt, menus, "LOCATION_MENU");
    Veil(rt, page);
    auto& locations = page.AddComponent<LocationSelectionManager>();

    engine::Button& back = BackButton(rt, page);
    engine::Ref<LocationSelectionManager> self = locations.refAs<LocationSelectionManager>();
    back.onClick.push_back([self] {
        if (self) self->Back();
    });
    engine::Text& heading = MakeText(rt, page, "Heading", "Choose a location", kHeading, {0.5f, 0}, {1000, 100}, {0, 230});
    heading.bold = true;
    OnShortScreen(heading.gameObject(), {0.5f, 0}, {1000, 100}, {0, 70});

    // The player's stars, top right.
    engine::GameObject& total = MakePanel(rt, page, "TotalStars", {1, 0}, {250, 120}, {-48, kTopBar});
    Star(rt, total, "TotalStar", {0, 0.5f}, 70, {28, 0});
    engine::Text& count = MakeText(rt, total, "totalStarsTxt", "0", kHeading, {1, 0.5f}, {140, 100}, {-24, 0});
    count.alignment = engine::TextAnchor::MiddleRight;
    count.bold = true;
    locations.totalStarsTxt = &count;

    // The carousel between the heading and the hint.
    engine::GameObject& viewport = Child(rt, &page, "Carousel");
    Rect(viewport).Stretch(0, kCarouselTop, 0, kCarouselBottom);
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
    const float card = engine::kReferenceScreen.y - kCarouselTop - kCarouselBottom - 2 * engine::ui_style::kFocusRingReach;
    locations.pictureSize = {locations.itemWidth - 48, card - 48 - 260};
    const float shortCard = engine::kReferenceScreen.x - kShortCarouselTop - kShortCarouselBottom -
                            2 * engine::ui_style::kFocusRingReach;
    locations.shortPictureHeight = shortCard - 48 - 260;
    locations.areaTemplate = [self](engine::GameObject& content, const std::string& name) -> Area& {
        return MakeAreaCard(content, name, *self);
    };

    engine::Text& hint = MakeText(rt, page, "Hint", "Tap an open area to see its routes", kSmall, {0.5f, 1},
                                  {1000, 60}, {0, -150});
    OnShortScreen(hint.gameObject(), {0.5f, 1}, {1000, 60}, {0, -30});
    return locations;
}

} // namespace topout
