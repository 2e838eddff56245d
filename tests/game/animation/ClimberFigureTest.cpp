/*
 * Exercises the climber figure from the limb solver up to finished pixels. SolveTwoBone is tested
 * alone with plain numbers; PoseSkeleton is then fed rest poses and poses read from an Animator,
 * and the joints are held to limits of shape and movement. The drawing tests compare a picture
 * that has the figure with one that lacks it, so no stored reference image is needed. Animators
 * here run at speed 0 and are put at a chosen moment with Play, which keeps the poses independent
 * of frame time.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenRegions.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "game/animation/driver/AnimationNames.h"
#include "game/animation/figure/ClimberClips.h"
#include "game/animation/figure/ClimberFigure.h"
#include "game/animation/figure/ClimberPose.h"
#include "game/animation/figure/ClimberSkeleton.h"
#include "game/animation/figure/ClimberStyle.h"
#include "game/visuals/wall/HoldGraphic.h"
#include "game/visuals/scheme/Material.h"
#include "game/visuals/wall/WallStyle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace topout {
namespace {

namespace style = climber_style;
using engine::Color;
using engine::Vector2;

float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

TEST(TwoBoneReach, ReachesWhatItCanAndPointsStraightAtWhatItCannot) {
    struct Case {
        const char* what;
        Vector2 target;
        Vector2 bend;
        bool reached;
    };
    // With bones of 0.6 and 0.4 the end can lie between 0.2 and 1.0 from the root. (0.7, 0.2) is
    // about 0.73 away and can be met; (3, 4) is 5 away and (0, 0.05) lies inside the inner limit,
    // so these two are marked as not reached.
    const Case cases[] = {
        {"bent to the left", {0, 0.8f}, {-1, 0}, true},
        {"bent to the right", {0, 0.8f}, {1, 0}, true},
        {"sideways, elbow down", {0.7f, 0.2f}, {0, -1}, true},
        {"almost straight", {0, 0.99f}, {1, 0}, true},
        {"out of reach", {3, 4}, {1, 0}, false},
        {"too close: pushed out", {0, 0.05f}, {1, 0}, false},
    };
    const Vector2 root{0, 0};
    constexpr float upper = 0.6f, lower = 0.4f;
    for (const Case& c : cases) {
        const TwoBone limb = SolveTwoBone(root, c.target, upper, lower, c.bend);
        // Bone lengths are checked in the unreachable cases too: the solver may miss the target,
        // but it must not stretch or shrink a bone to get there.
        EXPECT_NEAR(Distance(root, limb.joint), upper, 1e-5f) << c.what;
        EXPECT_NEAR(Distance(limb.joint, limb.end), lower, 1e-5f) << c.what;
        if (c.reached) {
            EXPECT_NEAR(Distance(limb.end, c.target), 0, 1e-5f) << c.what;
            // The joint lies on the asked side of the line to the target.
            const Vector2 line = c.target - root, off = limb.joint - root;
            // The sign of a 2D cross product tells on which side of the line a vector lies. For
            // "bent to the left" the line is (0, 0.8) and the bend (-1, 0), so want is 0.8; a
            // joint with negative x gives a positive cross as well, and the product is above zero.
            // A joint on the other side would make it negative.
            const float cross = line.x * off.y - line.y * off.x, want = line.x * c.bend.y - line.y * c.bend.x;
            EXPECT_GT(cross * want, 0) << c.what;
        } else {
            // Along the line to the target, as far as the limb goes (or as near as it folds).
            const Vector2 dir = c.target.Normalized();
            // The reach is measured from the result and laid along the direction to the target, so
            // an end on the far side of the root fails as well. For (3, 4) it comes to 1.0, for
            // (0, 0.05) to 0.2.
            const float reach = Distance(root, limb.end);
            EXPECT_NEAR(Distance(limb.end, dir * reach), 0, 1e-5f) << c.what;
            EXPECT_TRUE(std::fabs(reach - (upper + lower)) < 1e-5f || std::fabs(reach - (upper - lower)) < 1e-5f)
                << c.what;
        }
    }
}

// Runs each build through the listed stances, because the builds share one pose but need not share
// proportions: a stance that suits one may leave another short of its holds. The stance is the
// offset of the feet from the hands, and index 0 of a joint pair is the left one.
TEST(ClimberSkeleton, EveryBuildHoldsOnInEveryRestStance) {
    for (int c = 0; c < style::kCharacterCount; ++c)
        for (Vector2 stance : animation_names::kStances) {
            const ClimberPose pose = RestPose(stance);
            const ClimberSkeleton k = PoseSkeleton(pose, style::Character(c));
            const std::string what = std::string(style::Character(c).name) + " in " + animation_names::RestName(stance);
            EXPECT_LT(Distance(k.hand[0], pose.handLeft), 0.01f) << what;
            EXPECT_LT(Distance(k.hand[1], pose.handRight), 0.01f) << what;
            EXPECT_LT(Distance(k.foot[0], pose.footLeft), 0.01f) << what;
            EXPECT_LT(Distance(k.foot[1], pose.footRight), 0.01f) << what;
            // The head above the hips, and below the hands when the feet are lower than they are.
            EXPECT_GT(k.head.y, k.pelvis.y) << what;
            // Stances with the feet level with the hands, such as (-1, 0), are exempt here and in
            // the knee check: a climber hanging sideways may well have head or knees higher.
            if (stance.y < 0) {
                EXPECT_LT(k.head.y, pose.handLeft.y) << what;
            }
            // A climber on a wall, not crumpled: the torso near upright, the knees no higher
            // than the hips when the feet are below them.
            EXPECT_GT(k.up.y, std::cos(0.5f)) << what << ": the torso leans " << std::acos(k.up.y) << " rad";
            for (int i = 0; i < 2; ++i)
                if (stance.y < 0) {
                    // The 0.02 lets a thigh that is level with the hip pass in spite of small
                    // differences between the builds.
                    EXPECT_LE(k.knee[i].y, k.hipJoint[i].y + 0.02f) << what << ": knee " << i;
                }
        }
}

// Played through, every state moves each joint of every build a little from one frame to the
// next: no elbow or knee flips to the other side of its limb, no limb snaps straight.
TEST(ClimberSkeleton, NoJointJumpsBetweenFramesOfAnyState) {
    engine::Runtime rt;
    auto& animator = rt.CreateObject("Model").AddComponent<engine::Animator>();
    animator.controller = BuildClimberController({});
    // With the speed at zero the clip stands still by itself, and the pose depends on nothing but
    // the time handed to Play.
    animator.speed = 0;
    // At most this far in a 240th of a second of the clip.
    constexpr float kStepsPerSecond = 240, kMostPerStep = 0.1f;
    for (const auto& [name, state] : animator.controller->States())
        for (int c = 0; c < style::kCharacterCount; ++c) {
            // Longer clips get more samples, so the time between two of them stays at a 240th of a
            // second or just under. A clip of 0.5 s gives 120 steps, one of 0.51 s gives 122.4,
            // rounded up to 123. The clip length has to be above zero, as steps is also the
            // divisor below.
            const int steps = static_cast<int>(std::ceil(state.clip->length * kStepsPerSecond));
            float worst = 0;
            ClimberSkeleton before{};
            // The loop includes the last step, so the fractions run from 0 to exactly 1 and the
            // end pose of the clip is covered too.
            for (int step = 0; step <= steps; ++step) {
                ASSERT_TRUE(animator.Play(name, 0, static_cast<float>(step) / static_cast<float>(steps)));
                const ClimberSkeleton k = PoseSkeleton(ReadPose(animator, {}), style::Character(c));
                // Step 0 has no earlier frame; comparing it with the zeroed skeleton would count
                // the whole distance from the origin as a jump. The member pointers let one loop
                // visit four joint pairs, and worst keeps the largest move found in the state.
                if (step > 0)
                    for (int i = 0; i < 2; ++i)
                        for (auto joint : {&ClimberSkeleton::elbow, &ClimberSkeleton::hand, &ClimberSkeleton::knee,
                                           &ClimberSkeleton::foot})
                            worst = std::max(worst, Distance((k.*joint)[i], (before.*joint)[i]));
                before = k;
            }
            EXPECT_LT(worst, kMostPerStep) << style::Character(c).name << " in " << name;
        }
}

TEST(ClimberColors, ThePaletteColoursTheBodyUnlessThereIsNone) {
    engine::TextureStore textures;
    engine::Picture palette(4, 4, engine::PackRgba(0, 0, 0, 255));
    palette.At(2, 0) = engine::PackRgba(255, 0, 0, 255);   // shirt
    palette.At(1, 1) = engine::PackRgba(0, 0, 255, 255);   // shoes
    const engine::TextureId small = textures.Create(palette);
    engine::Picture big(8, 8, engine::PackRgba(0, 0, 0, 255));
    // The palette is read by proportion, not by fixed pixel. The middle of cell (2, 0) in a 4 by 4
    // grid falls on (2.5 / 4 * 8, 0.5 / 4 * 8) = (5, 1) here. The other pixels are black, so
    // reading (2, 0) itself or the corner (4, 0) would fail the test.
    big.At(5, 1) = engine::PackRgba(0, 255, 0, 255);        // the shirt's pixel, twice the size
    const engine::TextureId twice = textures.Create(big);

    const style::CharacterBuild& build = style::Character(1);
    Material none, white, painted, large;
    // A material whose texture is the plain white one counts as having no palette; otherwise the
    // whole climber would turn white.
    white.SetTexture("Tex", engine::kWhiteTexture);
    painted.SetTexture("Tex", small);
    large.SetTexture("Tex", twice);
    struct Case {
        const char* what;
        const Material* material;
        Color shirt, shoes;
    };
    // The first three cases must fall back to the colours of the build. In the larger palette only
    // the shirt's pixel was set, so its shoes are expected in the black of the fill.
    const Case cases[] = {
        {"no material", nullptr, build.builtIn.paint[style::kShirt], build.builtIn.paint[style::kShoes]},
        {"no texture", &none, build.builtIn.paint[style::kShirt], build.builtIn.paint[style::kShoes]},
        {"the white default", &white, build.builtIn.paint[style::kShirt], build.builtIn.paint[style::kShoes]},
        {"a palette", &painted, {1, 0, 0, 1}, {0, 0, 1, 1}},
        {"a larger palette", &large, {0, 1, 0, 1}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const style::Colors colors = ClimberFigure::ColorsFor(c.material, textures, build);
        const Color shirt = colors.paint[style::kShirt], shoes = colors.paint[style::kShoes];
        // Exact comparison works because the channels used are 0 or 255, which become exactly 0
        // and 1, or are copied from the build. Alpha is not compared.
        EXPECT_TRUE(shirt.r == c.shirt.r && shirt.g == c.shirt.g && shirt.b == c.shirt.b) << c.what;
        EXPECT_TRUE(shoes.r == c.shoes.r && shoes.g == c.shoes.g && shoes.b == c.shoes.b) << c.what;
    }
    // The three characters look different without a palette.
    EXPECT_FALSE(style::Character(0).builtIn.paint[style::kShirt].r == style::Character(1).builtIn.paint[style::kShirt].r &&
                 style::Character(0).builtIn.paint[style::kShirt].g == style::Character(1).builtIn.paint[style::kShirt].g);
}

// Adds up how far three of the four bytes are apart, from 0 for equal colours to 765 for black
// against white. The top byte is left out. Both bytes become int before the subtraction, since
// unsigned values would wrap round when the second is larger.
int Difference(uint32_t a, uint32_t b) {
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8)
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return sum;
}

// A climber at cell (2, 3) under a flat camera, 80 pixels a cell, looking at (2, 2).
class ClimberFigureTest : public ::testing::Test {
protected:
    static constexpr int kSize = 480;
    static constexpr float kCell = 80;

    // The references below are bound to objects made by rt, so rt has to stay the first of these
    // members: they are initialised in order of declaration.
    engine::Runtime rt;
    engine::Renderer& renderer = rt.EnableDrawing();
    engine::GameObject& climber = rt.CreateObject("Climber");
    ClimberFigure& figure = climber.AddComponent<ClimberFigure>();

    void SetUp() override {
        engine::GameObject& eye = rt.CreateObject("Main Camera");
        eye.tag = "MainCamera";
        auto& camera = eye.AddComponent<engine::Camera>();
        // The orthographic size is half the height of the view: 480 / 80 / 2 = 3 cells above and
        // below the centre. PixelOf relies on this scale and on the two positions set here.
        camera.orthographicSize = kSize / kCell / 2;
        eye.transform().localPosition = {2, 2, -10};
        climber.transform().localPosition = {2, 3, 0};
    }

    // Builds and rasterizes a frame without stepping the runtime, so two shots differ only by what
    // the test changed in between.
    engine::Picture Shot() {
        engine::Picture picture(kSize, kSize);
        engine::SoftwareRasterizer().Render(renderer.BuildFrame(rt, {kSize, kSize}), renderer.textures(), picture);
        return picture;
    }

    // The pixel of a point in the climber's frame.
    static Vector2 PixelOf(Vector2 local) {
        // The climber hangs one cell above the camera's centre, hence the 1, and pixel rows count
        // downwards, hence the minus. The climber's own origin lands on (240, 160), a point one
        // cell below it on (240, 240).
        return {kSize / 2.0f + local.x * kCell, kSize / 2.0f - (1 + local.y) * kCell};
    }
};

TEST_F(ClimberFigureTest, DrawsTheClimberWhereItHangsAndNowhereElse) {
    const engine::Picture with = Shot();
    // Switching off the figure alone leaves the same background, which makes the second shot the
    // reference for the first.
    figure.SetEnabled(false);
    const engine::Picture without = Shot();
    // The hands, the hips and the feet of the rest stance are painted ...
    const ClimberPose pose = RestPose({0, -1});
    for (Vector2 at : {pose.handLeft, pose.handRight, pose.hip, pose.footLeft, pose.footRight}) {
        const Vector2 p = PixelOf(at);
        EXPECT_GT(Difference(with.At(static_cast<int>(p.x), static_cast<int>(p.y)),
                             without.At(static_cast<int>(p.x), static_cast<int>(p.y))),
                  60)
            << at.x << ", " << at.y;
    }
    // ... and nothing beyond a little margin round its joints.
    const ClimberSkeleton k = PoseSkeleton(pose, style::Character(0));
    Vector2 low = k.head, high = k.head;
    for (Vector2 joint : {k.pelvis, k.neck, k.elbow[0], k.elbow[1], k.hand[0], k.hand[1], k.knee[0], k.knee[1],
                          k.foot[0], k.foot[1]}) {
        low = {std::min(low.x, joint.x), std::min(low.y, joint.y)};
        high = {std::max(high.x, joint.x), std::max(high.y, joint.y)};
    }
    // A quarter of a cell is 20 pixels, room for limbs, hands and shoes that are thicker than the
    // bare joints.
    constexpr float kMargin = 0.25f;
    int outside = 0, inside = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (with.At(x, y) == without.At(x, y)) continue;
            // The reverse of PixelOf: pixel (240, 160) gives (0, 0) again. A change to one formula
            // needs the same change in the other.
            const Vector2 local{(x - kSize / 2.0f) / kCell, (kSize / 2.0f - y) / kCell - 1};
            const bool near = local.x > low.x - kMargin && local.x < high.x + kMargin &&
                              local.y > low.y - kMargin && local.y < high.y + kMargin;
            (near ? inside : outside) += 1;
        }
    // Without a lower bound a figure that draws next to nothing would pass the check for stray
    // pixels.
    EXPECT_GT(inside, 2000);
    EXPECT_EQ(outside, 0);
}

TEST_F(ClimberFigureTest, FollowsItsAnimatorWithChalkedHandsOnTheNewHold) {
    auto& animator = climber.AddComponent<engine::Animator>();
    animator.controller = BuildClimberController({});
    animator.speed = 0;
    // Time 1 is the end of the clip, where the hands are on the new hold but the climber object is
    // still on its old cell.
    ASSERT_TRUE(animator.Play("a4", 0, 1));
    figure.animator = &animator;
    const engine::Picture picture = Shot();
    // Both hands moved a cell to the right, and grip it white with chalk.
    const Vector2 hand = PixelOf(RestPose({-1, -1}).handRight + Vector2{1, 0});
    const uint32_t v = picture.At(static_cast<int>(hand.x), static_cast<int>(hand.y));
    EXPECT_GT(static_cast<int>(v & 0xFF), 225);
    EXPECT_GT(static_cast<int>((v >> 8) & 0xFF), 215);
    EXPECT_GT(static_cast<int>((v >> 16) & 0xFF), 205);
    // The old hold is left: nothing of the figure far left of it.
    const Vector2 empty = PixelOf({-0.45f, 0.3f});
    figure.SetEnabled(false);
    const engine::Picture bare = Shot();
    EXPECT_EQ(picture.At(static_cast<int>(empty.x), static_cast<int>(empty.y)),
              bare.At(static_cast<int>(empty.x), static_cast<int>(empty.y)));
}

// A sheet of every character in a few poses on a plywood wall with its holds. Every panel shows
// a figure; with TOPOUT_FIGURE_SHEET set to a path the sheet is written there as a PNG.
TEST(ClimberPoseSheet, EveryCharacterShowsInEveryPose) {
    struct Pose {
        const char* state;
        float time;
        std::vector<Vector2> holds;
    };
    // Each entry names a state, a moment as a fraction of its clip and the holds to draw, counted
    // in cells from the hands' cell with y upwards. Falling and landing have no holds.
    const std::vector<Pose> poses = {
        {"rest_0-1", 0, {{0, 0}, {0, -1}}},
        {"rest_0-2", 0, {{0, 0}, {0, -2}}},
        {"rest_1-1", 0, {{0, 0}, {1, -1}}},
        {"rest_-1-2", 0, {{0, 0}, {-1, -2}}},
        {"rest_-10", 0, {{0, 0}, {-1, 0}}},
        {"a5_reverse", 0.42f, {{0, 0}, {0, 1}, {0, -1}}},
        {"a4", 0.45f, {{0, 0}, {1, 0}, {0, -1}}},
        {"b4_mirror", 0.4f, {{0, 0}, {0, -1}, {1, -1}}},
        {"b5", 0.5f, {{0, 0}, {0, -2}, {0, -1}}},
        {"dyno_vert_2", 0.56f, {{0, 0}, {0, 2}, {0, -1}}},
        {"dyno_right_2", 0.3f, {{0, 0}, {0, -1}}},
        {"0-1_Reject", 0.35f, {{0, 0}, {0, -1}}},
        {"top_0-1", 0.6f, {{0, 0}, {0, -1}}},
        {"top_0-1", 1, {{0, 0}, {0, -1}}},
        {"topAlt_0-1", 0.6f, {{0, 0}, {0, -1}}},
        {"falling", 0.3f, {}},
        {"landing", 0.25f, {}},
        {"landing", 1, {}},
    };
    // The poses run across in lines of kColumns panels, one row per character in each line.
    constexpr int kPanelWidth = 190, kPanelHeight = 290, kColumns = 9;
    constexpr float kCell = 60;
    // Rounds up, so a part-filled line gets its full height: 18 poses give (18 + 8) / 9 = 2 lines,
    // and a nineteenth would open a third.
    const int lines = (static_cast<int>(poses.size()) + kColumns - 1) / kColumns;
    const int width = kPanelWidth * kColumns, height = kPanelHeight * style::kCharacterCount * lines;
    // The top-left corner of the panel of character `row` in pose `col`.
    auto corner = [&](int row, size_t col) {
        const int line = static_cast<int>(col) / kColumns, across = static_cast<int>(col) % kColumns;
        return Vector2{static_cast<float>(kPanelWidth * across),
                       static_cast<float>(kPanelHeight * (line * style::kCharacterCount + row))};
    };

    engine::Runtime rt;
    auto& animator = rt.CreateObject("Model").AddComponent<engine::Animator>();
    animator.controller = BuildClimberController({});
    animator.speed = 0;

    engine::TextureStore textures;
    engine::TextRenderer text(textures);
    // Wall and figures are kept in separate lists so that the wall can be rasterized alone first
    // and serve as the reference for counting painted pixels.
    engine::DrawList wall, figures;
    engine::ShapeBuilder shapes(wall);
    const Vector2 size{static_cast<float>(width), static_cast<float>(height)};
    const engine::CameraView view = engine::CameraView::Of(nullptr, size);
    const engine::ScreenRegions open = engine::ScreenRegions::WholeScreen(size);
    engine::SpriteCache sprites;
    engine::DrawContext context{wall, shapes, text, textures, size, view, open, sprites};
    shapes.Rect({0, 0}, {static_cast<float>(width), static_cast<float>(height)}, wall_style::kPlywood);
    std::vector<Vector2> roots;
    for (int row = 0; row < style::kCharacterCount; ++row)
        for (size_t col = 0; col < poses.size(); ++col) {
            // The hands' cell sits in the middle of the panel and 132 pixels down, which leaves
            // more space for the body below than for a reach above. Holds are placed from the same
            // point with y turned over, as the sheet's y runs downwards.
            const Vector2 root = corner(row, col) + Vector2{kPanelWidth * 0.5f, 2.2f * kCell};
            roots.push_back(root);
            for (Vector2 hold : poses[col].holds)
                HoldGraphic::DrawHold(context, hold == Vector2{0, 0} ? 4 : 3, root + Vector2{hold.x, -hold.y} * kCell,
                                      kCell, wall_style::kHoldColors[1].dark, wall_style::kHoldColors[1].bright, true);
        }
    engine::Picture bare(width, height), sheet(width, height);
    engine::SoftwareRasterizer().Render(wall, textures, bare);
    // The sheet starts as a copy of the finished wall; from here on it differs from bare only
    // where a figure is painted.
    sheet = bare;

    // Both contexts use this one ShapeBuilder. It has to be turned to the second list before the
    // poses are drawn, or their shapes would go to the wall's list, which has already been
    // rasterized.
    shapes.SetList(figures);
    engine::DrawContext onTop{figures, shapes, text, textures, context.screenSize, view, open, sprites};
    for (int row = 0; row < style::kCharacterCount; ++row)
        for (size_t col = 0; col < poses.size(); ++col) {
            // One animator serves the whole sheet and is set afresh for each panel. The roots were
            // stored row by row, so the one for a panel is found at row * poses.size() + col.
            ASSERT_TRUE(animator.Play(poses[col].state, 0, poses[col].time)) << poses[col].state;
            const style::CharacterBuild& build = style::Character(row);
            ClimberFigure::DrawPose(onTop, ReadPose(animator, {}), build, build.builtIn,
                                    roots[static_cast<size_t>(row) * poses.size() + col], kCell);
        }
    engine::SoftwareRasterizer().Draw(figures, textures, sheet);

    for (int row = 0; row < style::kCharacterCount; ++row)
        for (size_t col = 0; col < poses.size(); ++col) {
            const Vector2 from = corner(row, col);
            // Counts the pixels of this panel that clearly changed; a summed difference of 30 or
            // less is ignored. The 1500 asked for are just under 3 percent of the panel's 55,100
            // pixels.
            int painted = 0;
            for (int y = static_cast<int>(from.y); y < static_cast<int>(from.y) + kPanelHeight; ++y)
                for (int x = static_cast<int>(from.x); x < static_cast<int>(from.x) + kPanelWidth; ++x)
                    painted += Difference(sheet.At(x, y), bare.At(x, y)) > 30;
            EXPECT_GT(painted, 1500) << style::Character(row).name << " in " << poses[col].state;
        }
    // The panel checks above use EXPECT, which does not end the test, so the sheet is written even
    // when a panel looks empty.
    if (const char* path = std::getenv("TOPOUT_FIGURE_SHEET")) {
        std::string error;
        EXPECT_TRUE(engine::WritePng(path, sheet, &error)) << error;
    }
}

} // namespace
} // namespace topout
