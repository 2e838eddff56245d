#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Graphic.h"
#include "game/animation/figure/ClimberStyle.h"

namespace engine {
class Animator;
class GameObject;
class TextureStore;
} // namespace engine

namespace topout {

class Material;
struct ClimberPose;

// Draws one character of the climber: torso, head, two arms and two legs reaching for the hands
// and feet of the pose its animator samples (elbows and knees by two-bone IK), hands chalked
// white while they grip, with a soft drop shadow. The pose is in the frame of this object's
// position (the climber's root, at the hands' cell), drawn just in front of the wall through
// the main camera. Colours come from the palette texture of the material ("Tex").
class ClimberFigure : public engine::Graphic {
public:
    ClimberFigure();

    engine::Animator* animator = nullptr;
    Material* material = nullptr;
    // Index into the character table.
    int character = 0;
    // 1 draws the climber solid, 0 not at all; between, a see-through copy (the ghost).
    float opacity = 1;

    void Draw(engine::DrawContext& context) override;

    // The wall's rectangle (world units, y up) the figure covers as it is posed now: every joint
    // with the limbs' thickness, and the head with its hair or hat.
    void CoveredBox(engine::Vector2& min, engine::Vector2& max) const;
    // The character the climber under `root` shows now; nothing when none shows.
    static const ClimberFigure* Shown(const engine::GameObject& root);

    // The colours of `build` under `material`'s palette: its built-in ones without a material, a
    // palette texture, or with the white default texture.
    static climber_style::Colors ColorsFor(const Material* material, const engine::TextureStore& textures,
                                           const climber_style::CharacterBuild& build);

    // Draws `pose` with its root at the draw point `root`, `pixelsPerCell` pixels a cell.
    static void DrawPose(engine::DrawContext& context, const ClimberPose& pose,
                         const climber_style::CharacterBuild& build, const climber_style::Colors& colors,
                         engine::Vector2 root, float pixelsPerCell);
};

} // namespace topout
