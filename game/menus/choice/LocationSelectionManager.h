#pragma once

#include "engine/core/Vector.h"
#include "engine/render/TextureId.h"
#include "engine/sequence/Sequence.h"
#include "game/menus/BaseMenu.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
class GameObject;
class Text;
} // namespace engine

namespace topout {

class Area;
class CarouselView;

// The location page: a carousel of area cards, one centred card at a time (a window wide
// enough for all of them shows them side by side). A drag scrolls it; when the finger lets go
// the carousel eases to the nearest card (or on to the next one after a flick). The mouse wheel
// steps it card by card, and an arrow that moves the keys' focus to another card turns it
// there. An open area's card opens its routes; a locked one does nothing. The cards are made
// the first time the page opens and again whenever the player's stars grow.
class LocationSelectionManager : public BaseMenu {
public:
    // The page under the menu root, hidden unless it is the one the run shows first.
    static LocationSelectionManager& Build(engine::Runtime& rt, engine::GameObject& menus);

    static constexpr float kEaseRate = 5;
    static constexpr float kDragEndWait = 0.2f;
    // A drag further than this share of a card's pitch goes on to the next card.
    static constexpr float kFlick = 0.15f;

    std::string menuName = "LOCATION_MENU";
    // The row of cards the carousel moves, and the carousel itself (its viewport).
    engine::GameObject* content = nullptr;
    CarouselView* carousel = nullptr;
    // The card template: makes a card named `name` under the content and gives its Area.
    std::function<Area&(engine::GameObject& content, const std::string& name)> areaTemplate;
    engine::Text* totalStarsTxt = nullptr;
    // Reference pixels: a card's width, the gap between cards, the card picture's size.
    float itemWidth = 720;
    float itemSpacing = 60;
    engine::Vector2 pictureSize{720, 900};
    // The picture's height on a short screen, where the cards are lower.
    float shortPictureHeight = 400;

    // The scroll offset the carousel eases to: the offset that centres one card.
    float newPos = 0;
    bool isDragging = false;
    bool locationsSetup = false;
    int childCount = 0;
    // The scroll offset that centres each card, in card order.
    std::vector<float> positions;

    std::string GetName() const override { return menuName; }
    void OnContentSelected(const std::string& nextMenu);
    void ProgressUpdate(const std::string& eventID);
    void OnDragStart();
    void OnDrag();
    void OnEndDrag();
    engine::Co SetDragEnd();
    // Aims at the card whose centring offset is nearest `offset`; among equals the last.
    void FindClosest(float offset, float center);
    void LockArea() {}
    void Back();
    // One card left (-1) or right (+1) of the one aimed at.
    void Step(int direction);
    // The card aimed at.
    int Aimed() const;

protected:
    void Start() override;
    void Update() override;

private:
    // Places the cards for the viewport's width, aiming at card `aimed`.
    void Layout(int aimed);
    void Ease();
    float Offset() const;
    float Pitch() const { return itemWidth + itemSpacing; }
    // The card holding the keys' focus; -1 when none does.
    int FocusedCard() const;

    std::vector<engine::TextureId> pictures;
    std::vector<engine::Ref<engine::GameObject>> cards;
    float dragStartOffset = 0;
    float laidOutFor = -1;
    bool shortCarousel = false;
    // The scroll offset at the end of the last frame.
    float restingOffset = 0;
};

} // namespace topout
