/*
 * Paints the climber as flat shapes and measures the box it fills. Draw projects the object's
 * position to a pixel root and scale, reads the pose from the animator, settles the colours and
 * hands all of it to DrawPose, which turns the pose into joints and paints the body parts from
 * back to front. CoveredBox takes the same path from pose to joints without drawing, so a change
 * to how Draw picks its pose or build belongs there too. Sizes stay in cells until the transform
 * set in DrawPose scales them to pixels.
 */
#include "game/animation/figure/ClimberFigure.h"

#include "engine/render/Affine2.h"
#include "engine/render/Picture.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "game/animation/figure/ClimberPose.h"
#include "game/animation/figure/ClimberSkeleton.h"
#include "game/visuals/scheme/ColorTexGenerator.h"
#include "game/visuals/scheme/Material.h"
#include "engine/render/CameraView.h"

#include <algorithm>

namespace topout {

namespace style = climber_style;
using engine::Color;
using engine::Vector2;

namespace {

// The figure is built in cells with y up; the shape builder works in pixels with y down.
Vector2 Flip(Vector2 p) { return {p.x, -p.y}; }

// Red sits in the lowest byte, then green, then blue. The top byte is ignored and alpha is set to
// 1, so 0x000080FF gives red 1, green about 0.5 and blue 0.
Color Unpack(uint32_t rgba) {
    return {static_cast<float>(rgba & 0xFF) / 255.0f, static_cast<float>((rgba >> 8) & 0xFF) / 255.0f,
            static_cast<float>((rgba >> 16) & 0xFF) / 255.0f, 1};
}

// Which colour each part is drawn in this pass: its own, or the shadow's for all.
struct Paints {
    // Held by reference, so the colours must outlive this object; DrawPose makes a new one for
    // each pass.
    const style::Colors& colors;
    bool shadow;
    Color operator()(style::Paint part) const { return shadow ? style::kShadow : colors.paint[part]; }
    // The amount has no effect in the shadow pass, which keeps the whole silhouette one flat
    // colour.
    Color Shade(style::Paint part, float amount) const {
        return shadow ? style::kShadow : style::Darker(colors.paint[part], amount);
    }
};

void Line(engine::ShapeBuilder& s, Vector2 a, Vector2 b, float thickness, Color c) {
    s.Line(Flip(a), Flip(b), thickness, c);
}

void Circle(engine::ShapeBuilder& s, Vector2 centre, float radius, Color c) { s.Circle(Flip(centre), radius, c); }

void Legs(engine::ShapeBuilder& s, const ClimberSkeleton& k, const style::CharacterBuild& b, const Paints& paint) {
    for (int i = 0; i < 2; ++i) {
        // The shin goes first so that the thicker thigh covers its end at the knee.
        Line(s, k.knee[i], k.foot[i], b.legThickness * 0.88f, paint.Shade(style::kPants, 0.12f));
        Line(s, k.hipJoint[i], k.knee[i], b.legThickness, paint(style::kPants));
        // The shoe: a rounded cap (its shadow is the leg's).
        if (!paint.shadow) s.Ellipse(Flip(k.foot[i] + Vector2{0, 0.01f}), style::kShoeRadii, paint(style::kShoes));
    }
}

void Torso(engine::ShapeBuilder& s, const ClimberSkeleton& k, const style::CharacterBuild& b, const Paints& paint) {
    const Vector2 up = k.up, across = k.across;
    // The seat of the pants, rounded over the hip joints; the shirt's shadow covers its own.
    if (!paint.shadow)
        for (int i = 0; i < 2; ++i) Circle(s, k.hipJoint[i], b.legThickness * 0.62f, paint(style::kPants));
    // The corners run round the outline in order, as a convex polygon needs. They are offset along
    // the body's own axes, so the seat tilts with the torso.
    const Vector2 seat[] = {Flip(k.pelvis - across * b.hips - up * 0.03f), Flip(k.pelvis + across * b.hips - up * 0.03f),
                            Flip(k.pelvis + across * b.hips + up * 0.1f), Flip(k.pelvis - across * b.hips + up * 0.1f)};
    if (!paint.shadow) s.ConvexPolygon(seat, paint(style::kPants));
    // The shirt: from the hem over the hips up to the shoulders, lit from above.
    const Vector2 hem = k.pelvis + up * 0.05f, top = k.neck + up * 0.015f;
    const Vector2 shoulderLine = k.neck - up * 0.06f;
    // Six corners in order round the outline: two at the hem, then shoulder, collar, collar,
    // shoulder. The colours below are matched to them by index, so reorder both together.
    const Vector2 shirt[] = {Flip(hem - across * (b.hips * 1.04f)),
                             Flip(hem + across * (b.hips * 1.04f)),
                             Flip(shoulderLine + across * b.shoulders),
                             Flip(top + across * (b.shoulders * 0.55f)),
                             Flip(top - across * (b.shoulders * 0.55f)),
                             Flip(shoulderLine - across * b.shoulders)};
    // The shirt's outline alone stands for the torso's shadow; the trim and the chalk bag add
    // none.
    if (paint.shadow) {
        s.ConvexPolygon(shirt, style::kShadow);
        return;
    }
    const Color lit = style::Lighter(paint(style::kShirt), style::kShirtTopLight);
    const Color dim = style::Darker(paint(style::kShirt), style::kShirtBottomShade);
    // One colour per corner: the two hem corners are dim and the four upper ones lit, which shades
    // the shirt from bottom to top.
    const Color colors[] = {dim, dim, lit, lit, lit, lit};
    s.ConvexPolygon(shirt, colors);
    // A band of trim at the hem.
    Line(s, hem + up * 0.035f - across * (b.hips * 0.98f), hem + up * 0.035f + across * (b.hips * 0.98f), 0.035f,
         paint(style::kShirtTrim));
    // The chalk bag on the belt, chalk at its mouth.
    const Vector2 bag = k.pelvis + up * 0.02f + across * (b.hips * 0.35f);
    // The offsets here are plain x and y, so the bag stays upright while its place on the belt
    // follows the lean.
    s.RoundedRect(Flip(bag + Vector2{-0.05f, 0.06f}), {0.1f, 0.11f}, 0.035f, paint(style::kChalkBag));
    Line(s, bag + Vector2{-0.035f, 0.055f}, bag + Vector2{0.035f, 0.055f}, 0.022f, style::kChalk);
}

void Arms(engine::ShapeBuilder& s, const ClimberSkeleton& k, const style::CharacterBuild& b, const Paints& paint) {
    for (int i = 0; i < 2; ++i) {
        // Forearm before upper arm, so the thicker upper arm covers the joint at the elbow.
        Line(s, k.elbow[i], k.hand[i], b.armThickness * 0.88f, paint(style::kSkin));
        Line(s, k.shoulder[i], k.elbow[i], b.armThickness, paint(style::kSkin));
        if (paint.shadow) continue;
        // Short sleeves over the shoulders.
        Line(s, k.shoulder[i], k.shoulder[i] + (k.elbow[i] - k.shoulder[i]) * 0.42f, b.armThickness * 1.22f,
             paint(style::kShirt));
    }
}

// The hands last, over the head: they must show on their holds.
void Hands(engine::ShapeBuilder& s, const ClimberSkeleton& k, const ClimberPose& pose, const Paints& paint) {
    // The shadow of the forearm already reaches the hand, so the hands add none.
    if (paint.shadow) return;
    const float grips[2] = {pose.gripLeft, pose.gripRight};
    for (int i = 0; i < 2; ++i) {
        // The grip is clamped because it comes from the sampled pose: 0.5 gives half of
        // kChalkAmount, and 1.3 counts as 1.
        const float chalk = std::clamp(grips[i], 0.0f, 1.0f) * style::kChalkAmount;
        Circle(s, k.hand[i], style::kHandRadius, Color::Lerp(paint(style::kSkin), style::kChalk, chalk));
    }
}

void Head(engine::ShapeBuilder& s, const ClimberSkeleton& k, const style::CharacterBuild& b, const Paints& paint) {
    const float r = b.headRadius;
    const Vector2 up = k.up, across = k.across;
    if (paint.shadow) {
        Circle(s, k.head, r, style::kShadow);
        return;
    }
    // The neck ends half a radius inside the head, and the head's circle, drawn next, hides that
    // end.
    Line(s, k.neck - up * 0.02f, k.head - up * (r * 0.5f), 0.075f, paint.Shade(style::kSkin, 0.1f));
    Circle(s, k.head, r, paint(style::kSkin));
    // Seen from behind: mostly hair.
    switch (b.headwear) {
    case style::Headwear::Ponytail: {
        Circle(s, k.head + up * 0.012f, r * 0.97f, paint(style::kHair));
        // It hangs down whichever way the head turns, swinging with the lean.
        const Vector2 tie = k.head + up * (r * 0.15f);
        // The drop is a fixed 2.1 radii, while the sideways part runs against the lean. With r =
        // 0.1 and up.x = 0.2 the tip lies 0.024 to the left of the tie and 0.21 below it.
        const Vector2 tip = tie + Vector2{-k.up.x * r * 1.2f, -r * 2.1f};
        Line(s, tie, (tie + tip) * 0.5f, r * 0.62f, paint.Shade(style::kHair, 0.08f));
        Line(s, (tie + tip) * 0.5f, tip, r * 0.4f, paint.Shade(style::kHair, 0.12f));
        Circle(s, tie, r * 0.3f, paint(style::kAccent));
        break;
    }
    case style::Headwear::Beanie:
        Circle(s, k.head - up * 0.01f, r * 0.96f, paint(style::kHair));
        s.Ellipse(Flip(k.head + up * (r * 0.3f)), {r * 1.04f, r * 0.9f}, paint(style::kHeadwear));
        Line(s, k.head - across * (r * 0.92f) + up * (r * 0.02f), k.head + across * (r * 0.92f) + up * (r * 0.02f),
             r * 0.42f, paint.Shade(style::kHeadwear, 0.18f));
        Circle(s, k.head + up * (r * 1.22f), r * 0.32f, paint(style::kAccent));
        break;
    case style::Headwear::ShortHair:
        // Shifted up, the hair reaches 1.1 radii above the head's centre but just 0.78 below it,
        // leaving a rim of skin at the nape.
        Circle(s, k.head + up * (r * 0.16f), r * 0.94f, paint(style::kHair));
        break;
    }
}

} // namespace

ClimberFigure::ClimberFigure() { sortingOrder = style::kFigureOrder; }

style::Colors ClimberFigure::ColorsFor(const Material* material, const engine::TextureStore& textures,
                                       const style::CharacterBuild& build) {
    // A copy, so the early returns below give the built-in colours and the character's own entry
    // is never altered.
    style::Colors colors = build.builtIn;
    if (!material) return colors;
    const engine::TextureId texture = material->GetTexture(ColorTexGenerator::kTextureProperty);
    const engine::Picture* palette = texture == engine::kWhiteTexture ? nullptr : textures.Get(texture);
    // An empty picture has no pixel to read: with a width of 0 the clamp below would give x = -1.
    if (!palette || palette->width <= 0 || palette->height <= 0) return colors;
    for (int part = 0; part < style::kPaintCount; ++part) {
        // The pixel under the palette pixel's centre, whatever the picture's size.
        const style::PalettePixel at = style::kPalettePixels[part];
        // Integer arithmetic for the centre at.x + 0.5, scaled to the picture's width. For at.x =
        // 3, a picture as wide as the palette gives 3, one twice as wide gives 7, and one half as
        // wide gives 1.
        const int x = std::min(palette->width - 1, (2 * at.x + 1) * palette->width / (2 * style::kPaletteSize));
        const int y = std::min(palette->height - 1, (2 * at.y + 1) * palette->height / (2 * style::kPaletteSize));
        colors.paint[part] = Unpack(palette->At(x, y));
    }
    return colors;
}

void ClimberFigure::DrawPose(engine::DrawContext& context, const ClimberPose& pose, const style::CharacterBuild& build,
                             const style::Colors& colors, Vector2 root, float pixelsPerCell) {
    if (pixelsPerCell <= 0) return;
    const ClimberSkeleton skeleton = PoseSkeleton(pose, build);
    engine::ShapeBuilder& s = context.shapes;
    const float drop = style::kShadowOffset * pixelsPerCell;
    // A see-through copy (the ghost) casts no shadow.
    const bool solid = colors.paint[0].a >= 1;
    // The whole shadow is painted before the body, so no limb drops its shadow onto another part.
    for (bool shadow : {true, false}) {
        if (shadow && !solid) continue;
        const Paints paint{colors, shadow};
        // Points are scaled first and then moved, so the root stays in pixels. At 50 pixels a cell
        // and root (200, 300), a joint one cell right and one up lands at (250, 250). The shadow's
        // offset goes right and down.
        s.SetTransform(engine::Affine2::Translate(root + (shadow ? Vector2{drop, drop} : Vector2{0, 0})) *
                       engine::Affine2::Scale({pixelsPerCell, pixelsPerCell}));
        // Later parts cover earlier ones, so this order decides what overlaps what.
        Legs(s, skeleton, build, paint);
        Torso(s, skeleton, build, paint);
        Arms(s, skeleton, build, paint);
        Head(s, skeleton, build, paint);
        Hands(s, skeleton, pose, paint);
    }
    // The shape builder belongs to the context, so the figure's transform must not stay set for
    // whatever is drawn next.
    s.ResetTransform();
}

void ClimberFigure::CoveredBox(Vector2& min, Vector2& max) const {
    // Built once, on the first call: the rest pose with the feet one cell below the hands. It is
    // the whole pose without an animator, and the fallback for its properties with one.
    static const ClimberPose kStill = RestPose({0, -1});
    const ClimberPose pose = animator ? ReadPose(*animator, kStill) : kStill;
    const style::CharacterBuild& build = style::Character(character);
    const ClimberSkeleton k = PoseSkeleton(pose, build);
    const engine::Vector3 at = transform().position();
    // Starts inside out, so the first joint sets both corners: at x = 2 with a reach of 0.1, min.x
    // becomes 1.9 and max.x 2.1.
    min = {1e9f, 1e9f};
    max = {-1e9f, -1e9f};
    auto cover = [&](Vector2 joint, float reach) {
        min = {std::min(min.x, at.x + joint.x - reach), std::min(min.y, at.y + joint.y - reach)};
        max = {std::max(max.x, at.x + joint.x + reach), std::max(max.y, at.y + joint.y + reach)};
    };
    // The hair and the hats stand a little proud of the head.
    cover(k.head, build.headRadius * 1.4f);
    cover(k.neck, build.shoulders);
    cover(k.pelvis, build.hips);
    for (int side = 0; side < 2; ++side) {
        for (Vector2 joint : {k.shoulder[side], k.elbow[side], k.hand[side]}) cover(joint, build.armThickness);
        for (Vector2 joint : {k.hipJoint[side], k.knee[side], k.foot[side]}) cover(joint, build.legThickness * 1.5f);
    }
}

const ClimberFigure* ClimberFigure::Shown(const engine::GameObject& root) {
    for (const ClimberFigure* figure : root.runtime().FindObjectsOfType<ClimberFigure>()) {
        if (!figure->isActiveAndEnabled() || figure->opacity <= 0) continue;
        // The walk up the parents starts at the figure itself, so one sitting directly on `root`
        // counts too.
        for (const engine::Transform* t = &figure->transform(); t; t = t->parent())
            if (&t->gameObject() == &root) return figure;
    }
    return nullptr;
}

void ClimberFigure::Draw(engine::DrawContext& context) {
    const engine::CameraView& view = context.view;
    if (!view.camera || opacity <= 0) return;
    const engine::Vector3 at = transform().position();
    Vector2 root;
    float ppu = 0;
    // Project must come first, since it fills the root and scale that OnScreen uses. The margin of
    // three cells keeps the figure drawn while its root is just off the screen but its limbs may
    // still show.
    if (!view.Project({at.x, at.y, style::kDepth}, root, ppu) || !view.OnScreen(root, 3 * ppu)) return;
    static const ClimberPose kStill = RestPose({0, -1});
    const ClimberPose pose = animator ? ReadPose(*animator, kStill) : kStill;
    const style::CharacterBuild& build = style::Character(character);
    style::Colors colors = ColorsFor(material, context.textures, build);
    // Fades the local copy of the colours. An opacity below 1 brings the alpha under 1, which also
    // makes DrawPose leave out the shadow.
    for (engine::Color& paint : colors.paint) paint.a *= opacity;
    DrawPose(context, pose, build, colors, root, ppu);
}

} // namespace topout
