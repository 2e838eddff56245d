/*
 * Paints the preview from back to front: shadow, plywood, seams, bolt holes, two holds, then the
 * figure, each over the ones before. Positions on the wall derive from one cell, a fraction of the
 * box height, and from the root point where the upper hold sits. The figure is looked up through
 * the chooser's rig at each draw, and without one the bare wall remains.
 */
#include "game/menus/player/PlayerPreviewImage.h"

#include "engine/render/DrawList.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiStyle.h"
#include "game/animation/driver/PlayerModelSwapper.h"
#include "game/animation/figure/ClimberFigure.h"
#include "game/animation/figure/ClimberPose.h"
#include "game/animation/figure/ClimberStyle.h"
#include "game/menus/player/PlayerSelection.h"
#include "game/menus/player/PlayerSelectionUI.h"

#include <algorithm>
#include <cmath>

namespace topout {

namespace {

using climber_style::Rgb;

// The wall of the preview, as on the climbs: plywood, seams, bolt holes, and teal holds.
constexpr engine::Color kPlywood = Rgb(0xD9C3A0);
constexpr engine::Color kPlywoodLow = Rgb(0xCDB48E);
constexpr engine::Color kSeam = Rgb(0xC4AA82);
constexpr engine::Color kBolt = Rgb(0x6B5B45);
constexpr engine::Color kHoldDark = Rgb(0x1E7F74);
constexpr engine::Color kHoldBright = Rgb(0x2BB3A3);
// The box is this many cells high; the hands' hold sits this far down it.
constexpr float kCellsHigh = 2.3f;
constexpr float kHandsAt = 0.3f;
constexpr float kRadius = 36;

// A faint shadow set down and to the right, the dark body, and a smaller bright ellipse raised a
// little. Offsets and sizes are fractions of a cell, so a hold scales with the box.
void Hold(engine::ShapeBuilder& s, engine::Vector2 at, float cell, float width) {
    s.Ellipse(at + engine::Vector2{0.03f, 0.04f} * cell, engine::Vector2{width, width * 0.55f} * cell,
              Rgb(0x000000, 0.25f));
    s.Ellipse(at, engine::Vector2{width, width * 0.55f} * cell, kHoldDark);
    s.Ellipse(at - engine::Vector2{0, width * 0.18f} * cell, engine::Vector2{width * 0.7f, width * 0.3f} * cell,
              kHoldBright);
}

// The figure shown by the rig's swapper, if any.
const ClimberFigure* ShownFigure(const PlayerSelectionUI* chooser) {
    // The chooser makes its rig only when the page is asked for, so each link on this path may
    // still be null.
    const PlayerSelection* rig = chooser ? chooser->playerSelection.Get() : nullptr;
    if (!rig || !rig->playerModel) return nullptr;
    const auto* swapper = rig->playerModel->GetComponentInChildren<PlayerModelSwapper>();
    if (!swapper) return nullptr;
    // The first model that is switched on and carries a figure is taken; null slots are passed
    // over.
    for (engine::GameObject* model : swapper->playerModels)
        if (model && model->activeSelf())
            if (const auto* figure = model->GetComponent<ClimberFigure>()) return figure;
    return nullptr;
}

} // namespace

void PlayerPreviewImage::DrawUi(engine::UiPaint& paint) {
    engine::DrawContext& context = paint.context;
    engine::ShapeBuilder& s = context.shapes;
    const engine::UiBox& box = paint.box;
    // Marks where this call's vertices begin, so the fade at the end leaves those already in the
    // list alone.
    const size_t firstVertex = context.list.vertices.size();
    const float radius = kRadius * paint.scale;
    s.RoundedRect(box.min + engine::Vector2{0, box.size.y * engine::ui_style::kShadowOffset * 0.25f}, box.size,
                  radius, engine::ui_style::kShadow);
    {
        // The clip lasts for this block only; the shadow is drawn before it because it reaches
        // below the box.
        engine::ScopedUiClip clip(context.list, box);
        s.RoundedRect(box.min, box.size, radius, kPlywood);
        s.VerticalGradient(box.min + engine::Vector2{0, box.size.y * 0.5f}, {box.size.x, box.size.y * 0.5f},
                           engine::ui_style::WithAlpha(kPlywoodLow, 0), kPlywoodLow);
        const float cell = box.size.y / kCellsHigh;
        const engine::Vector2 root{box.center().x, box.min.y + box.size.y * kHandsAt};
        // Seams every few cells and a bolt hole at every cell, counted from the hands' hold.
        for (int k = -3; k <= 3; ++k) {
            // Seams lie at odd numbers of cells from the root: k = -1, 0 and 1 give -1, 1 and 3,
            // so none runs through the holds in the middle column.
            const float x = root.x + (static_cast<float>(k) + 0.5f) * cell * 2;
            if (x > box.min.x && x < box.max().x) s.Rect({x - paint.scale * 2, box.min.y}, {paint.scale * 4, box.size.y}, kSeam);
        }
        for (int gx = -3; gx <= 3; ++gx)
            for (int gy = -1; gy <= 3; ++gy) {
                // The two holds are drawn in these cells, so they get no bolt.
                if (gx == 0 && (gy == 0 || gy == 1)) continue;
                const engine::Vector2 at = root + engine::Vector2{static_cast<float>(gx), static_cast<float>(gy)} * cell;
                s.Ring(at, cell * 0.045f, cell * 0.02f, kBolt);
            }
        Hold(s, root, cell, 0.36f);
        // One cell below the root: of the 2.3 cells in the box, the holds sit 0.69 and 1.69 down.
        Hold(s, root + engine::Vector2{0, cell}, cell, 0.26f);
        if (const ClimberFigure* figure = ShownFigure(chooser)) {
            // Built at the first draw that has a figure and reused after that; it is the whole
            // pose when the figure has no animator.
            static const ClimberPose kStill = RestPose({0, -1});
            const ClimberPose pose = figure->animator ? ReadPose(*figure->animator, kStill) : kStill;
            const climber_style::CharacterBuild& build = climber_style::Character(figure->character);
            ClimberFigure::DrawPose(context, pose, build, ClimberFigure::ColorsFor(figure->material, context.textures, build),
                                    root, cell);
        }
    }
    // The page's fade reaches the picture too.
    if (paint.alpha < 1)
        for (size_t i = firstVertex; i < context.list.vertices.size(); ++i)
            context.list.vertices[i].color.a *= paint.alpha;
}

} // namespace topout
