#include "game/tutorial/TutorialSwipePainter.h"

#include "engine/render/ShapeBuilder.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiStyle.h"

#include <cmath>

namespace topout {

namespace {

const engine::Color kFeetLine{0.35f, 0.95f, 0.45f, 0.9f};
const engine::Color kHandsLine{0.3f, 0.75f, 1, 0.9f};

} // namespace

engine::Vector3 TutorialSwipePainter::ConvertDirectionTo90(engine::Vector3 inputDir) {
    static const engine::Vector3 kDirections[] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}};
    const float length = std::sqrt(inputDir.x * inputDir.x + inputDir.y * inputDir.y + inputDir.z * inputDir.z);
    if (length < 1e-5f) return kDirections[0];
    engine::Vector3 best = kDirections[0];
    float bestCos = -2;
    for (const engine::Vector3& d : kDirections) {
        const float cosine = (d.x * inputDir.x + d.y * inputDir.y + d.z * inputDir.z) / length;
        // Strictly better only: on equal angles the earlier direction stays.
        if (cosine > bestCos + 1e-6f) {
            bestCos = cosine;
            best = d;
        }
    }
    return best;
}

void TutorialSwipePainter::Update() {
    // The first finger on the screen is the primary pointer.
    const engine::Input& input = engine::Runtime::Current().input;
    if (input.touches().empty()) return;
    const engine::Touch& touch = input.touches().front();
    if (touch.phase == engine::TouchPhase::Began) startPos = endPos = touch.position;
    if (touch.phase == engine::TouchPhase::Ended) {
        endPos = touch.position;
        DrawPath();
    }
}

void TutorialSwipePainter::DrawPath() {
    // A tap or a resting finger is no swipe: the game reads nothing from it, so nothing shows.
    const float width = engine::Runtime::Current().input.screenSize.x;
    const engine::Vector2 travel = endPos - startPos;
    if (travel.x * travel.x + travel.y * travel.y <= (width / 50) * (width / 50)) {
        drawn = false;
        return;
    }
    // Pointer positions have y down; the climbing directions have up as +y.
    direction = ConvertDirectionTo90({endPos.x - startPos.x, startPos.y - endPos.y, 0});
    arrowRotation = direction.x < 0 ? 90.0f : direction.x > 0 ? -90.0f : direction.y < 0 ? 180.0f : 0.0f;
    leftSide = startPos.x < static_cast<float>(static_cast<int>(width) / 2);
    drawn = true;
}

void TutorialSwipePainter::DrawUi(engine::UiPaint& paint) {
    if (!drawn || paint.alpha <= 0) return;
    engine::ShapeBuilder& shapes = paint.context.shapes;
    const engine::Color color = engine::ui_style::WithAlpha(leftSide ? kFeetLine : kHandsLine, paint.alpha);
    const float thickness = 10 * paint.scale;
    // The canvas draws with y up.
    const float height = engine::Runtime::Current().input.screenSize.y;
    const engine::Vector2 from{startPos.x, height - startPos.y}, to{endPos.x, height - endPos.y};
    shapes.Line(from, to, thickness, color);
    // The arrow at the lift point, pointing the read direction.
    const float s = 40 * paint.scale;
    const engine::Vector2 along{direction.x, direction.y}, across{-along.y, along.x};
    const engine::Vector2 head[] = {to + across * s - along * (s * 0.5f), to + along * s,
                                    to - across * s - along * (s * 0.5f)};
    shapes.ConvexPolygon(head, color);
}

} // namespace topout
