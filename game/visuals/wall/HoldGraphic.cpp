#include "game/visuals/wall/HoldGraphic.h"

#include "engine/render/Affine2.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/render/SpriteCache.h"
#include "game/visuals/wall/WallLook.h"
#include "game/visuals/wall/WallStyle.h"
#include "engine/render/CameraView.h"
#include "game/content/HoldCode.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace topout {

namespace style = wall_style;
using engine::Color;
using engine::Vector2;

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Shape families: the marked holds share the body of a plain one.
enum class Body { None, Crimp, Edge, Blob, Jug };

Body BodyOf(int code) {
    switch (static_cast<HoldCode>(code)) {
    case HoldCode::Tiny:
        return Body::Crimp;
    case HoldCode::Small:
        return Body::Edge;
    case HoldCode::Medium:
    case HoldCode::Save:
    case HoldCode::Start:
        return Body::Blob;
    case HoldCode::Large:
    case HoldCode::Top:
        return Body::Jug;
    default:
        return Body::None;
    }
}

bool Is(int code, HoldCode wanted) { return code == CodeNumber(wanted); }

// The outline of a body in cells (y down, centre at 0), moved by `offset` and grown by `grow`:
// the same call draws the shadow, the rim and the body itself.
void Silhouette(engine::ShapeBuilder& s, Body body, Vector2 offset, float grow, Color c) {
    switch (body) {
    case Body::Crimp:
        s.Line(offset + Vector2{-0.075f, 0}, offset + Vector2{0.075f, 0}, 0.1f + 2 * grow, c);
        break;
    case Body::Edge: {
        // Flat where it meets the wall, a rounded lip on top.
        constexpr int kArc = 10;
        Vector2 outline[kArc + 1];
        const float halfWidth = 0.175f + grow, height = 0.17f + 2 * grow, base = 0.075f + grow;
        for (int i = 0; i <= kArc; ++i) {
            const float a = kPi * static_cast<float>(i) / kArc;
            const float round = std::pow(std::max(0.0f, std::sin(a)), 0.6f);
            outline[i] = offset + Vector2{halfWidth * std::cos(a), base - height * round};
        }
        s.ConvexPolygon(outline, c);
        break;
    }
    case Body::Blob:
        s.Circle(offset, 0.17f + grow, c);
        for (int i = 0; i < 6; ++i) {
            const float a = kPi / 6 + static_cast<float>(i) * kPi / 3;
            s.Circle(offset + Vector2{std::cos(a), std::sin(a)} * 0.14f, 0.1f + grow, c);
        }
        break;
    case Body::Jug:
        s.Ellipse(offset + Vector2{0, 0.02f}, {0.35f + grow, 0.22f + grow}, c);
        s.Ellipse(offset + Vector2{0, -0.07f}, {0.29f + grow, 0.18f + grow}, c);
        break;
    case Body::None:
        break;
    }
}

// The lit top face and the shaded hollow of each body.
void Faces(engine::ShapeBuilder& s, Body body, Color paint, Color face) {
    switch (body) {
    case Body::Crimp:
        s.Line({-0.07f, -0.02f}, {0.07f, -0.02f}, 0.035f, face);
        break;
    case Body::Edge:
        s.Ellipse({0, -0.045f}, {0.12f, 0.04f}, face);
        break;
    case Body::Blob:
        s.Ellipse({-0.02f, -0.07f}, {0.15f, 0.095f}, face);
        // Every resin hold is held on by one bolt.
        s.Circle({0.0f, 0.035f}, 0.028f, style::kHoldBolt);
        break;
    case Body::Jug:
        s.Ellipse({0, -0.13f}, {0.26f, 0.085f}, face);
        // The hollow where the fingers go, under the lip.
        s.Ellipse({0, -0.015f}, {0.22f, 0.075f}, style::Darker(paint, 0.45f));
        break;
    case Body::None:
        break;
    }
}

// Save holds: a white ring round the hold (drawn behind it) and a pennant beside it.
void SaveRing(engine::ShapeBuilder& s) { s.Ring({0, 0}, 0.33f, 0.05f, style::kTape); }

void Pennant(engine::ShapeBuilder& s, Color flag) {
    s.Line({0.40f, 0.1f}, {0.40f, -0.40f}, 0.026f, style::kPole);
    const Vector2 rim[] = {{0.405f, -0.425f}, {0.625f, -0.33f}, {0.405f, -0.235f}};
    s.ConvexPolygon(rim, style::kTape);
    const Vector2 cloth[] = {{0.415f, -0.40f}, {0.58f, -0.33f}, {0.415f, -0.26f}};
    s.ConvexPolygon(cloth, flag);
}

// A five-pointed star in pieces the builder can fill: five tips round a pentagon.
void Star(engine::ShapeBuilder& s, Vector2 centre, float outer, float inner, Color c) {
    Vector2 tips[5], notches[5];
    for (int i = 0; i < 5; ++i) {
        const float a = -kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
        const float b = a + kPi / 5;
        tips[i] = centre + Vector2{std::cos(a), std::sin(a)} * outer;
        notches[i] = centre + Vector2{std::cos(b), std::sin(b)} * inner;
    }
    for (int i = 0; i < 5; ++i) {
        const Vector2 piece[] = {notches[(i + 4) % 5], tips[i], notches[i]};
        s.ConvexPolygon(piece, c);
    }
    // A little larger than the notches, so the tips' bases sit under solid paint.
    Vector2 core[5];
    for (int i = 0; i < 5; ++i)
        core[i] = centre + (notches[i] - centre) * 1.15f;
    s.ConvexPolygon(core, c);
}

// The top hold: a strip of gold-and-white checked tape under it and a star above.
void TopTape(engine::ShapeBuilder& s) {
    constexpr int kColumns = 6, kRows = 2;
    constexpr float kLeft = -0.3f, kTop = 0.27f, kSquare = 0.1f, kRowHeight = 0.065f;
    s.RoundedRect({kLeft - 0.01f, kTop - 0.01f}, {kColumns * kSquare + 0.02f, kRows * kRowHeight + 0.02f},
                  0.02f, style::kTape);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            if ((row + col) % 2 == 0)
                s.Rect(
                    {kLeft + static_cast<float>(col) * kSquare, kTop + static_cast<float>(row) * kRowHeight},
                    {kSquare, kRowHeight}, style::kTapeGold);
}

// The start hold: two short strips of white tape below it.
void StartTape(engine::ShapeBuilder& s) {
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 strip[] = {
            {side * 0.085f, 0.22f}, {side * 0.16f, 0.22f}, {side * 0.215f, 0.47f}, {side * 0.14f, 0.47f}};
        s.ConvexPolygon(strip, style::kTape);
    }
}

// Where a body's pattern may go: an ellipse inside its outline, in cells.
struct PatternArea {
    Vector2 centre, radii;
};

PatternArea PatternAreaOf(Body body) {
    switch (body) {
    case Body::Crimp:
        return {{0, 0}, {0.09f, 0.045f}};
    case Body::Edge:
        return {{0, -0.01f}, {0.14f, 0.07f}};
    case Body::Blob:
        return {{0, 0}, {0.2f, 0.2f}};
    case Body::Jug:
        return {{0, -0.02f}, {0.3f, 0.18f}};
    case Body::None:
        break;
    }
    return {};
}

// Chords of the unit disc at `angle`, `count` of them evenly spread, mapped into the area.
void Stripes(engine::ShapeBuilder& s, const PatternArea& area, float angle, int count, float width, Color ink) {
    const Vector2 along{std::cos(angle), std::sin(angle)}, across{-along.y, along.x};
    for (int i = 0; i < count; ++i) {
        const float d = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) * 2 - 1;
        const float half = std::sqrt(std::max(0.0f, 1 - d * d)) * 0.92f;
        auto map = [&](Vector2 p) { return area.centre + Vector2{p.x * area.radii.x, p.y * area.radii.y}; };
        s.Line(map(across * d - along * half), map(across * d + along * half), width, ink);
    }
}

// The route colour as a pattern, so that two routes tell apart without their colours: teal
// lies in rows, coral in dots, violet rises to the right, yellow stands in columns, blue falls
// to the right, pink rings round a dot.
void Pattern(engine::ShapeBuilder& s, Body body, int pattern, Color paint) {
    const PatternArea area = PatternAreaOf(body);
    const float small = std::min(area.radii.x, area.radii.y);
    const float width = std::max(style::kPatternMinWidth, small * 0.42f);
    // Dark marks on a light hold (a highlighted one fades to white), light ones on the rest.
    const float light = 0.3f * paint.r + 0.59f * paint.g + 0.11f * paint.b;
    const Color ink = light > 0.6f ? style::kInk : style::kPatternLight;
    constexpr float kQuarter = kPi / 4;
    switch (pattern % static_cast<int>(std::size(style::kHoldColors))) {
    case 0:
        Stripes(s, area, 0, 3, width, ink);
        break;
    case 1:
        // Five, as on a die.
        s.Circle(area.centre, width * 0.62f, ink);
        for (float x : {-0.48f, 0.48f})
            for (float y : {-0.48f, 0.48f})
                s.Circle(area.centre + Vector2{x * area.radii.x, y * area.radii.y}, width * 0.62f, ink);
        break;
    case 2:
        Stripes(s, area, -kQuarter, 3, width, ink);
        break;
    case 3:
        Stripes(s, area, kPi / 2, 3, width, ink);
        break;
    case 4:
        Stripes(s, area, kQuarter, 3, width, ink);
        break;
    default:
        s.Ring(area.centre, small * 0.72f, width * 0.8f, ink);
        s.Circle(area.centre, width * 0.6f, ink);
        break;
    }
}

} // namespace

HoldGraphic::HoldGraphic() : materials{style::kHoldColors[0].dark, style::kHoldColors[0].bright} {
    sortingOrder = style::kHoldOrder;
    // A hold stays where the route put it; its pennant or star reaches two thirds of a cell out.
    rowReach = 1;
}

Color HoldGraphic::MaterialColor(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= materials.size()) return {};
    return materials[static_cast<size_t>(slot)];
}

void HoldGraphic::SetMaterialColor(int slot, Color color) {
    if (slot < 0 || static_cast<size_t>(slot) >= materials.size()) return;
    materials[static_cast<size_t>(slot)] = color;
}

float HoldGraphic::Width(int holdCode) {
    if (holdCode < 0 || static_cast<size_t>(holdCode) >= std::size(style::kHoldWidth)) return 0;
    return style::kHoldWidth[holdCode];
}

void HoldGraphic::Draw(engine::DrawContext& context) {
    const engine::CameraView& view = context.view;
    if (!view.camera) return;
    Vector2 centre;
    float ppu = 0;
    if (!view.Project(transform().position(), centre, ppu) || !view.OnScreen(centre, ppu)) return;
    const Color body = MaterialColor(0);
    const float across = Width(holdCode) * ppu;
    if (across < style::kDabPixels) {
        const Vector2 size{across, across * 0.7f};
        // Far off, one quad with no soft rim: a few pixels gain nothing from one.
        const float feather = context.shapes.featherWidth();
        if (ppu < style::kFarCellPixels) context.shapes.SetFeather(0);
        context.shapes.Rect(centre - size * 0.5f, size, body);
        context.shapes.SetFeather(feather);
        return;
    }
    // Marked holds carry their second colour on the top face; plain ones light their own.
    const Color face =
        holdCode >= CodeNumber(HoldCode::Save) && materials.size() > 1 ? MaterialColor(1) : style::Lighter(body);
    const bool shadows = style::DrawShadows();
    const int code = holdCode;
    const int contrast = look && look->highContrast ? std::max(0, pattern) : -1;
    const uint32_t variant = static_cast<uint32_t>(code) | (shadows ? 0x100u : 0u) |
                             (static_cast<uint32_t>(contrast + 1) << 9);
    const engine::SpriteCache::Key key{variant, engine::SpriteCache::Pack(body), engine::SpriteCache::Pack(face)};
    context.sprites.Draw(context, key, Reach(code) + (contrast >= 0 ? style::kContrastOutline : 0), centre, ppu,
                      [&](engine::DrawContext& into, Vector2 at, float scale) {
                          DrawHold(into, code, at, scale, body, face, shadows, contrast);
                      });
}

float HoldGraphic::Reach(int holdCode) {
    switch (static_cast<HoldCode>(holdCode)) {
    case HoldCode::Save: // the pennant
    case HoldCode::Top:  // the star
        return 0.66f;
    case HoldCode::Start: // the tape strips and their letter
        return 0.5f;
    default:
        return Width(holdCode) * 0.5f + 0.03f;
    }
}

bool HoldGraphic::DrawHold(engine::DrawContext& context, int holdCode, Vector2 centre, float ppu, Color body,
                           Color face, bool shadows, int contrastPattern) {
    const Body shape = BodyOf(holdCode);
    if (shape == Body::None || ppu <= 0) return false;
    engine::ShapeBuilder& s = context.shapes;
    s.SetTransform(engine::Affine2::Translate(centre) * engine::Affine2::Scale({ppu, ppu}));

    if (Is(holdCode, HoldCode::Save)) SaveRing(s);
    if (shadows) {
        const float drop = Width(holdCode) * style::kShadowOffset;
        Silhouette(s, shape, {drop, drop}, 0, style::kShadow);
    }
    const bool contrast = contrastPattern >= 0;
    // A darker rim keeps the hold's outline readable on the pale plywood; in high contrast it is
    // a thick line of ink.
    if (contrast)
        Silhouette(s, shape, {0, 0}, style::kContrastOutline, style::kInk);
    else
        Silhouette(s, shape, {0, 0}, 0.012f, style::Darker(body, 0.35f));
    Silhouette(s, shape, {0, 0}, 0, body);
    Faces(s, shape, body, face);
    if (contrast) Pattern(s, shape, contrastPattern, body);

    if (Is(holdCode, HoldCode::Save)) Pennant(s, face);
    if (Is(holdCode, HoldCode::Top)) {
        TopTape(s);
        Star(s, {0, -0.47f}, 0.165f, 0.075f, style::kStarRim);
        Star(s, {0, -0.47f}, 0.135f, 0.058f, style::kStar);
    }
    if (Is(holdCode, HoldCode::Start)) StartTape(s);
    s.ResetTransform();

    // Letters below a few pixels only blur, so tiny views go without.
    const float letter = 0.17f * ppu;
    if (Is(holdCode, HoldCode::Start) && letter >= 7)
        context.text.AddText(context.list, "S", centre + Vector2{0, 0.25f * ppu}, letter, style::kInk,
                             engine::TextAlign::Center, true);
    return true;
}

} // namespace topout
