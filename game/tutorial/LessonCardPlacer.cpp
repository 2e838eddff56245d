#include "game/tutorial/LessonCardPlacer.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGraphic.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/rules/ClimbRules.h"
#include "game/tutorial/TutorialPathManager.h"
#include "game/ui/InterfaceBands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace topout {

namespace {

// The screen box of the wall's rectangle from (left, bottom) to (right, top), in cells.
engine::UiBox OnScreen(const engine::Camera& camera, engine::Vector2 screen, float left, float bottom, float right,
                       float top) {
    const engine::Vector2 a = camera.WorldToDrawPoint({left, top, 0}, screen);
    const engine::Vector2 b = camera.WorldToDrawPoint({right, bottom, 0}, screen);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}};
}

bool Overlap(const engine::UiBox& a, const engine::UiBox& b) { return !a.Intersect(b).Empty(); }

bool Inside(const engine::UiBox& box, const engine::UiBox& area) {
    constexpr float kSlack = 0.01f;
    return box.min.x >= area.min.x - kSlack && box.min.y >= area.min.y - kSlack &&
           box.max().x <= area.max().x + kSlack && box.max().y <= area.max().y + kSlack;
}

engine::UiBox Moved(const engine::UiBox& box, engine::Vector2 to) { return {to, box.size}; }

// Whether the card shows now: the words and pictures fade in and out, the hints show while on.
bool Showing(const engine::GameObject& card) {
    if (!card.activeInHierarchy()) return false;
    float alpha = engine::GroupAlpha(card);
    if (const auto* image = card.GetComponent<engine::Image>()) alpha *= image->color.a;
    return alpha > 0.01f;
}

} // namespace

std::vector<engine::UiBox> LessonCardPlacer::PathBoxes(engine::Vector2 screen) const {
    std::vector<engine::UiBox> boxes;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return boxes;
    auto add = [&](engine::Vector2 cell) {
        boxes.push_back(OnScreen(*camera, screen, cell.x - 0.5f, cell.y - 0.5f, cell.x + 0.5f, cell.y + 0.5f));
    };
    if (paths) {
        const int current = paths->currentPath;
        for (int i = current; i <= current + 1; ++i) {
            if (i < 0 || i >= static_cast<int>(paths->paths.size())) continue;
            for (engine::Vector2 cell : paths->paths[static_cast<size_t>(i)].positionArray) add(cell);
        }
    }
    if (grid) {
        const int width = static_cast<int>(grid->gridDimensions.x), height = static_cast<int>(grid->gridDimensions.y);
        for (int y = height - 1; y >= 0; --y)
            for (int x = 0; x < width; ++x)
                if (climb_rules::IsTop(grid->GetPointAt({static_cast<float>(x), static_cast<float>(y), 0})))
                    add({static_cast<float>(x), static_cast<float>(y)});
    }
    return boxes;
}

// The grip of every hold on the wall, 0.8 of its cell.
std::vector<engine::UiBox> LessonCardPlacer::HoldBoxes(engine::Vector2 screen) const {
    std::vector<engine::UiBox> boxes;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !grid) return boxes;
    const int width = static_cast<int>(grid->gridDimensions.x), height = static_cast<int>(grid->gridDimensions.y);
    // Only the holds on screen can lie under a card; a tall wall has thousands more.
    const engine::UiBox whole{{0, 0}, screen};
    for (int y = 0; y < height; ++y) {
        const float row = static_cast<float>(y);
        if (!Overlap(OnScreen(*camera, screen, -0.4f, row - 0.4f, static_cast<float>(width) - 0.6f, row + 0.4f), whole))
            continue;
        for (int x = 0; x < width; ++x) {
            const engine::Vector3 at{static_cast<float>(x), row, 0};
            if (grid->PointIsClimbable(at))
                boxes.push_back(OnScreen(*camera, screen, at.x - 0.4f, at.y - 0.4f, at.x + 0.4f, at.y + 0.4f));
        }
    }
    return boxes;
}

// Hands to feet, the arms above the hands.
engine::UiBox LessonCardPlacer::ClimberBox(engine::Vector2 screen) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !positions) return {};
    const engine::Vector3 hands = positions->hands(), feet = positions->feet();
    return OnScreen(*camera, screen, std::min(hands.x, feet.x) - 0.6f, std::min(hands.y, feet.y) - 0.6f,
                    std::max(hands.x, feet.x) + 0.6f, std::max(hands.y, feet.y) + 0.9f);
}

void LessonCardPlacer::LateUpdate() {
    const engine::Vector2 screen = gameObject().runtime().input.screenSize;
    if (!engine::Camera::main() || screen.x <= 0 || screen.y <= 0) return;
    // Nothing to place while no card shows (most of a climb, and every climb without lessons).
    if (std::none_of(cards.begin(), cards.end(), [](const engine::Ref<engine::GameObject>& card) {
            return card.Get() && card.Get()->activeInHierarchy() && engine::GroupAlpha(*card.Get()) > 0;
        }))
        return;
    if (!bands)
        if (InterfaceBands* found = gameObject().runtime().FindObjectOfType<InterfaceBands>())
            bands = found->refAs<InterfaceBands>();
    const engine::UiBox area = (bands ? bands->View(screen) : engine::UiBox{{0, 0}, screen}).Inset(kMargin);
    std::vector<engine::UiBox> keepClear = PathBoxes(screen);
    for (engine::UiBox& box : keepClear) box = box.Inset(-kMargin);
    // Kept clear where there is room: the climber, and the cards that show, as they are placed.
    std::vector<engine::UiBox> rather;
    if (const engine::UiBox climber = ClimberBox(screen); !climber.Empty()) rather.push_back(climber.Inset(-kMargin));
    // And, last, the wall's other holds.
    const std::vector<engine::UiBox> holds = HoldBoxes(screen);

    placed.resize(cards.size());
    for (size_t i = 0; i < cards.size(); ++i) {
        engine::GameObject* card = cards[i].Get();
        auto* rect = card ? card->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !card->activeInHierarchy()) continue;
        Card& state = placed[i];
        // Laid out anew (a hint moved to the other side): that is its own place from now on.
        if (!state.known || !(rect->anchoredPosition == state.written)) {
            state.home = state.written = rect->anchoredPosition;
            state.known = true;
        }
        const float scale = rect->ScaleFactor(screen);
        if (scale <= 0) continue;
        rect->anchoredPosition = state.home;
        const engine::UiBox home = rect->ScreenRect(screen);
        const engine::Vector2 shift = (state.written - state.home) * scale;
        const engine::UiBox now = Moved(home, home.min + shift);

        // Fewest holds of the way covered, then fewest things it would rather not cover, then
        // fewest other holds, then nearest to its own place, a step sideways counting thrice a
        // step up or down.
        auto judge = [&](const engine::UiBox& box) {
            int way = Inside(box, area) ? 0 : 1000;
            for (const engine::UiBox& hold : keepClear) way += Overlap(box, hold);
            int others = 0;
            for (const engine::UiBox& other : rather) others += Overlap(box, other);
            int wall = 0;
            for (const engine::UiBox& hold : holds) wall += Overlap(box, hold);
            const float away = 3 * std::fabs(box.min.x - home.min.x) + std::fabs(box.min.y - home.min.y);
            return std::make_tuple(way, others, wall, away);
        };
        const auto current = judge(now);
        const auto counts = [](const auto& verdict) {
            return std::make_tuple(std::get<0>(verdict), std::get<1>(verdict), std::get<2>(verdict));
        };
        auto best = current;
        engine::UiBox chosen = now;
        bool moving = false;
        // It stays where it stands unless a place spares more, or its own place spares as much.
        const float right = std::max(area.min.x, area.max().x - home.size.x);
        const float bottom = std::max(area.min.y, area.max().y - home.size.y);
        const std::array<float, 4> xs = {area.min.x, std::clamp(home.min.x, area.min.x, right),
                                         (area.min.x + right) / 2, right};
        constexpr int kRows = 16;
        for (float x : xs)
            for (int row = 0; row <= kRows + 1; ++row) {
                const float y = row <= kRows ? area.min.y + (bottom - area.min.y) * static_cast<float>(row) / kRows
                                             : std::clamp(home.min.y, area.min.y, bottom);
                const engine::UiBox box = Moved(home, {x, y});
                const auto verdict = judge(box);
                const bool atHome = box.min.x == home.min.x && box.min.y == home.min.y;
                if (!(counts(verdict) < counts(current) || (atHome && counts(verdict) == counts(current)))) continue;
                if (!moving || verdict < best) {
                    best = verdict;
                    chosen = box;
                    moving = true;
                }
            }
        state.written = state.home + (chosen.min - home.min) * (1 / scale);
        rect->anchoredPosition = state.written;
        if (Showing(*card)) rather.push_back(chosen.Inset(-kMargin));
    }
}

} // namespace topout
