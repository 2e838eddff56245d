/*
 * Builds the success page and the player-selection page under the menu root, and the modal, the
 * popup and the link handlers under the overlay root. Most of the code is the player-selection
 * page, where a table of body parts feeds a ColorTexGenerator and rows of buttons step through its
 * colours by table index. The generator, the chooser and the previewed figure share one
 * CharacterData asset. The figure itself is handed over as functions that build it when called,
 * not together with the page.
 */
#include "scenes/menus/MenuPages.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/animation/driver/PlayerModelSwapper.h"
#include "game/animation/figure/ClimberStyle.h"
#include "game/menus/overlay/Modal.h"
#include "game/menus/overlay/Popup.h"
#include "game/menus/overlay/ReviewHandler.h"
#include "game/menus/overlay/TextFadeIn.h"
#include "game/menus/overlay/TextFit.h"
#include "game/menus/overlay/URLopener.h"
#include "game/menus/player/PlayerPreviewImage.h"
#include "game/menus/player/PlayerSelection.h"
#include "game/menus/player/PlayerSelectionMenu.h"
#include "game/menus/player/PlayerSelectionUI.h"
#include "game/menus/player/SchemeSwatch.h"
#include "game/menus/result/SuccessMenuManager.h"
#include "game/visuals/scheme/CharacterData.h"
#include "game/visuals/scheme/ColorTexGenerator.h"
#include "game/visuals/scheme/Material.h"
#include "scenes/Climber.h"
#include "scenes/Wiring.h"

#include <string>
#include <vector>

namespace scenes {

using namespace topout;
using namespace topout::menu_kit;
using namespace topout::menu_kit::result_look;
using engine::Vector2;

namespace {

// ---- the player-selection page ----

// The palette editor's body parts: what they are called, the palette pixel each paints (see the
// climber's style table) and the colours offered. Schemes 2 and 3 (brows, beard) follow the hair
// and are not drawn by any of today's builds, so the editor does not list them.
struct PartColours {
    const char* bodyPart;
    // Column and row of the pixel in the palette, passed on as the scheme's pixelCoordinate.
    int x, y;
    std::vector<uint32_t> colors;
    bool listed;
};

// A part's place in this table is its scheme number: Shirt is 0, Hair 1, Chalk 10.
// BuildColourEditor fills the generator in the same order, and kListedOrder and the row buttons
// count on it, so inserting or moving a part means renumbering kListedOrder as well.
std::vector<PartColours> PaletteParts() {
    // Hair, brows and beard share this list, so the same colour index gives the same colour in all
    // three.
    const std::vector<uint32_t> hair = {0x5A3A22, 0x2B2118, 0xC9A15B, 0x8A3B1E, 0x9A9A9A, 0xC8642C, 0x3D8BF2, 0xF06AA8};
    const std::vector<uint32_t> cloth = {0xF26D5B, 0x8E6CE0, 0xF5C542, 0x3D8BF2, 0xF06AA8, 0xF5F1E8,
                                         0x23303F, 0x2BB3A3, 0x2F5D50, 0x3B4A6B, 0x4F5B3A, 0x2C2C34};
    return {
        {"Shirt", 2, 0, cloth, true},
        {"Hair", 0, 0, hair, true},
        {"Brows", 1, 2, hair, false},
        {"Beard", 2, 2, hair, false},
        {"Beanie", 2, 1, cloth, true},
        {"Skin", 1, 0, {0xF6D7C3, 0xF1C9A5, 0xE8B48F, 0xD9A27A, 0xC98E66, 0xA86F4C, 0x8D5A3B, 0x6B4330}, true},
        {"Trim", 3, 0, {0xF5F1E8, 0x23303F, 0xF26D5B, 0xF5C542, 0x2BB3A3, 0x8E6CE0, 0x3D8BF2, 0xF06AA8}, true},
        {"Pants", 0, 1, {0x3B4A6B, 0x23303F, 0x4F5B3A, 0x2C2C34, 0x4A6FA5, 0xC2A878, 0xF26D5B, 0x2BB3A3}, true},
        {"Shoes", 1, 1, {0xD9534F, 0x3D8BF2, 0xF5C542, 0x2BB3A3, 0x2C2C34, 0xF5F1E8, 0x8E6CE0, 0xF06AA8}, true},
        {"Accent", 3, 1, {0xF06AA8, 0xF5C542, 0xF26D5B, 0x2BB3A3, 0xFFFFFF, 0x8E6CE0}, true},
        {"Chalk", 0, 2, {0xF5C542, 0x2BB3A3, 0xF26D5B, 0x8E6CE0, 0x3D8BF2, 0x2C2C34}, true},
    };
}

// The order the editor lists the parts in, head to feet.
constexpr int kListedOrder[] = {1, 5, 0, 6, 7, 8, 4, 9, 10};

// Drops the spaces from a label so that it can begin object names, as in "ShirtRow" and
// "ShirtBack". A one-word label comes back unchanged.
std::string ControlName(const std::string& part) {
    std::string name;
    for (char c : part)
        if (c != ' ') name += c;
    return name;
}

// Adds every part of the table, the unlisted brows and beard too, because leaving one out would
// shift the scheme numbers of the parts after it. The material pointer is copied here, so
// characterData must have its material before this call.
ColorTexGenerator& BuildColourEditor(engine::Runtime& rt, engine::GameObject& page, CharacterData& characterData) {
    engine::GameObject& object = Child(rt, &page, "ColorTexGenerator");
    auto& generator = object.AddComponent<ColorTexGenerator>();
    generator.characterData = &characterData;
    generator.material = characterData.playerSelectMaterial;
    for (const PartColours& part : PaletteParts()) {
        ColorScheme scheme;
        scheme.bodyPart = part.bodyPart;
        scheme.pixelCoordinate = {static_cast<float>(part.x), static_cast<float>(part.y)};
        for (uint32_t c : part.colors) scheme.colors.push_back(Hex(c));
        generator.colorSchemes.push_back(scheme);
    }
    return generator;
}

// One body part of the editor: back, its colour and name, forward.
void BuildPartRow(engine::Runtime& rt, engine::GameObject& panel, ColorTexGenerator& generator, int scheme,
                  Vector2 at) {
    // The scheme number must be an index into the table, 0 to 10. The table is a temporary, so the
    // label is kept as a string of its own.
    const std::string label = PaletteParts()[static_cast<size_t>(scheme)].bodyPart;
    const std::string name = ControlName(label);
    engine::GameObject& row = Child(rt, &panel, name + "Row");
    row.AddComponent<engine::RectTransform>().Pin({0, 0}, {450, kTouch}, at);
    auto& back = row.AddComponent<engine::Image>();
    back.shape = engine::Image::Shape::RoundedRectangle;
    back.color = kRowBack;
    // The buttons hold a reference to the generator and a copy of the scheme number. The generator
    // sits on the same page as the buttons.
    MakeButton(rt, row, name + "Back", "<", {0, 0.5f}, {kTouch, kTouch}, {8, 0})
        .onClick.push_back([&generator, scheme] { generator.ColorBack(scheme); });
    MakeButton(rt, row, name + "Forward", ">", {1, 0.5f}, {kTouch, kTouch}, {-8, 0})
        .onClick.push_back([&generator, scheme] { generator.ColorForward(scheme); });
    // A phone draws the name larger than the row was drawn for: the swatch makes room, and the
    // name keeps to the gap before the forward button.
    const bool handheld = Handheld(rt);
    // The name starts 6 units after the swatch in both layouts: on a phone the swatch runs from
    // kTouch + 8 to kTouch + 40 and the name starts at kTouch + 46; elsewhere it ends at kTouch +
    // 56 and the name starts at kTouch + 62.
    const float swatchSize = handheld ? 32 : 44, labelLeft = kTouch + (handheld ? 46 : 62);
    // The forward button's left edge lies at 450 - 8 - kTouch. Taking off labelLeft and 2 more
    // makes the name end 2 units short of it, which comes to 394 - 2 * kTouch on a phone.
    const float labelWidth = handheld ? 450 - 8 - kTouch - labelLeft - 2 : 170;
    engine::Image& swatch = MakeImage(rt, row, name + "Swatch", engine::Image::Shape::Ellipse, {1, 1, 1, 1},
                                      {0, 0.5f}, {swatchSize, swatchSize}, {kTouch + (handheld ? 8 : 12), 0});
    swatch.dropShadow = true;
    // Gets the same generator and scheme number as the row's two buttons, so the swatch belongs to
    // the part they change.
    auto& follow = swatch.gameObject().AddComponent<SchemeSwatch>();
    follow.generator = &generator;
    follow.scheme = scheme;
    Aligned(MakeText(rt, row, name + "Label", label, kSmall, {0, 0.5f}, {labelWidth, 80}, {labelLeft, 0}),
            engine::TextAnchor::MiddleLeft)
        .bold = !handheld;
}

// The rig the chooser previews: the climber's figure, once, far from any wall.
std::function<engine::GameObject&(engine::Runtime&)> RigTemplate(CharacterData& characterData) {
    // Each call makes a new root object that persists across scenes, so keeping it to one rig is
    // up to whoever calls this.
    return [&characterData](engine::Runtime& rt) -> engine::GameObject& {
        engine::Runtime::Batch batch(rt);
        engine::GameObject& rig = Child(rt, nullptr, "PlayerSelection");
        auto& selection = rig.AddComponent<PlayerSelection>();
        selection.rig = &rig.transform();
        selection.characterData = &characterData;
        rt.DontDestroyOnLoad(rig);
        return rig;
    };
}

// The material and the clip lengths are read when the function is called, not when it is made, so
// they are the values in the assets at that moment. The runtime and the character data are held by
// reference and must outlive the function.
std::function<engine::GameObject*(engine::GameObject&)> PreviewModel(engine::Runtime& rt, CharacterData& characterData) {
    return [&rt, &characterData](engine::GameObject& parent) -> engine::GameObject* {
        engine::Runtime::Batch batch(rt);
        const ClimberModel model = BuildClimberModel(rt, parent, characterData.playerSelectMaterial,
                                                     rt.Asset<TuningAsset>("Tuning").values.clipLengths);
        // The swapper goes on the model's root and gets the list of character objects below it to
        // switch between.
        auto& swapper = model.model->AddComponent<PlayerModelSwapper>();
        swapper.playerModels = model.characters;
        swapper.characterData = &characterData;
        return model.model;
    };
}

// The order matters: the material is set before the colour editor copies it, the generator exists
// before the chooser and the rows refer to it, and the chooser exists before the preview points at
// it.
void BuildPlayerSelectPage(engine::Runtime& rt, engine::GameObject& menus) {
    auto& characterData = rt.Asset<CharacterData>("CharacterData");
    // A material that is already set is kept, so whatever else points at it goes on sharing it.
    if (!characterData.playerSelectMaterial)
        characterData.playerSelectMaterial = &rt.Asset<Material>("PlayerSelectMaterial");
    characterData.modelCount = climber_style::kCharacterCount;
    characterData.characterPreviewModel = PreviewModel(rt, characterData);

    engine::GameObject& page = MakePage(rt, menus, PlayerSelectionMenu::kMenuName);
    auto& menu = page.AddComponent<PlayerSelectionMenu>();
    ColorTexGenerator& generator = BuildColourEditor(rt, page, characterData);

    engine::Text& title = MakeText(rt, page, "Title", "Choose your climber", kHeading, {0.5f, 0}, {1000, 100}, {0, 56});
    title.bold = true;
    engine::GameObject& subtitle = Child(rt, &page, "Subtitle");
    // The fade sits on this outer object and the words are a child of it. It starts switched off,
    // and the menu holds it as firstShow.
    subtitle.AddComponent<engine::RectTransform>().Pin({0.5f, 0}, {1000, 50}, {0, 150});
    subtitle.AddComponent<TextFadeIn>();
    Aligned(MakeText(rt, subtitle, "SubtitleText", "Your climber and colours go with you on every route", kSmall,
                     {0.5f, 0.5f}, {1000, 50}),
            engine::TextAnchor::MiddleCenter, kSoftText);
    subtitle.SetActive(false);
    menu.firstShow = &subtitle;

    engine::GameObject& chooserObject = Child(rt, &page, "PlayerSelectionUI");
    chooserObject.AddComponent<engine::RectTransform>().Stretch();
    auto& chooser = chooserObject.AddComponent<PlayerSelectionUI>();
    chooser.rigTemplate = RigTemplate(characterData);
    chooser.characterData = &characterData;
    chooser.colorGen = &generator;

    engine::GameObject& preview = Child(rt, &chooserObject, "PlayerPreview");
    preview.AddComponent<engine::RectTransform>().Pin({0.5f, 0}, {500, 560}, {0, 220});
    preview.AddComponent<PlayerPreviewImage>().chooser = &chooser;
    chooser.prevBtn = &MakeButton(rt, chooserObject, "prevBtn", "<", {0.5f, 0}, {kTouch + 20, kTouch + 20}, {-380, 430});
    chooser.nextBtn = &MakeButton(rt, chooserObject, "nextBtn", ">", {0.5f, 0}, {kTouch + 20, kTouch + 20}, {380, 430});
    chooser.modelName = &MakeText(rt, chooserObject, "modelName", "", kBody, {0.5f, 0}, {700, 70}, {0, 790});
    chooser.modelName->bold = true;

    // The palette editor: two columns of body parts under a header with random. Choose keeps the
    // colours with the body; there is no second way to save them.
    engine::GameObject& panel = MakePanel(rt, chooserObject, "ColourPanel", {0.5f, 0}, {980, 800}, {0, 878});
    Aligned(MakeText(rt, panel, "ColoursHeading", "Colours", kHeading, {0, 0}, {400, kTouch}, {36, 16}),
            engine::TextAnchor::MiddleLeft)
        .bold = true;
    MakeButton(rt, panel, "randomBtn", "Random", {1, 0}, {250, kTouch}, {-32, 16})
        .onClick.push_back([&generator] { generator.RandomColorArray(); });
    // Counts places on the panel, not schemes: the scheme number comes from kListedOrder and the
    // slot decides where its row stands.
    int slot = 0;
    for (int scheme : kListedOrder) {
        // Five rows go in the left column and the other four in the right. Slot 6, the beanie,
        // gets x 502 and y 156 + 1 * 126 = 282. With rows 450 wide, the columns leave 28 free at
        // either side of the 980 panel and 24 between them.
        const float x = slot < 5 ? 28.0f : 502.0f;
        const float y = 156 + static_cast<float>(slot % 5) * 126;
        BuildPartRow(rt, panel, generator, scheme, {x, y});
        ++slot;
    }

    // In the gap between the colours and the two buttons.
    engine::Text& note = Aligned(MakeText(rt, chooserObject, "commitNote", "", kSmall * 0.85f, {0.5f, 1},
                                          {1000, 80}, {0, -214}),
                                 engine::TextAnchor::LowerCenter, kSoftText);
    // On a phone the words take two lines rather than run off the screen.
    WrapTextToWidth(note, "Choose keeps your climber and colours; Back drops the changes.");
    // Back and Choose are 470 wide with centres 250 to either side of the middle, which leaves a
    // gap of 30 between them.
    engine::Button& back = MakeButton(rt, chooserObject, "backBtn", "Back", {0.5f, 1}, {470, 140}, {-250, -70});
    back.cancelAction = true;
    engine::Button& play = MakeButton(rt, chooserObject, "playBtn", "Choose", {0.5f, 1}, {470, 140}, {250, -70});
    play.defaultAction = true;
    MakePrimary(play);
    // The chooser takes the objects of these two buttons, whereas it takes the arrows as Button
    // components.
    chooser.backBtn = &back.gameObject();
    chooser.playBtn = &play.gameObject();

    // On a short screen the climber and the buttons stand left of the colours.
    constexpr float kLeft = -560, kRight = 560;
    // These calls repeat the sizes given above and change only the positions, so a new size has to
    // be entered in both places. The climber's group is centred on -560 and keeps its sideways
    // offsets, such as 380 for the arrows. The panel, centred on 560, spans 70 to 1050 and so
    // stays clear of it.
    OnShortScreen(title.gameObject(), {0.5f, 0}, {1000, 100}, {0, 12});
    OnShortScreen(subtitle, {0.5f, 0}, {1000, 50}, {0, 112});
    OnShortScreen(preview, {0.5f, 0}, {500, 560}, {kLeft, 170});
    OnShortScreen(chooser.prevBtn->gameObject(), {0.5f, 0}, {kTouch + 20, kTouch + 20}, {kLeft - 380, 380});
    OnShortScreen(chooser.nextBtn->gameObject(), {0.5f, 0}, {kTouch + 20, kTouch + 20}, {kLeft + 380, 380});
    OnShortScreen(chooser.modelName->gameObject(), {0.5f, 0}, {700, 70}, {kLeft, 735});
    OnShortScreen(panel, {0.5f, 0}, {980, 800}, {kRight, 190});
    OnShortScreen(note.gameObject(), {0.5f, 1}, {1000, 80}, {kLeft, -182});
    OnShortScreen(back.gameObject(), {0.5f, 1}, {470, 140}, {kLeft - 250, -36});
    OnShortScreen(play.gameObject(), {0.5f, 1}, {470, 140}, {kLeft + 250, -36});
}

} // namespace

// Has to run after the other page builders, because its last step passes over all three roots and
// so takes in the pages they added.
void BuildResultPages(engine::Runtime& rt, MenuRoots& roots) {
    engine::Runtime::Batch batch(rt);
    SuccessMenuManager::Build(rt, roots.menus);
    BuildPlayerSelectPage(rt, roots.menus);
    Modal::Build(rt, roots.overlay);
    Popup::Build(rt, roots.overlay);
    // Placed under the overlay root, which is always on, so these handlers do not go off when the
    // menu or in-climb root is switched off.
    engine::GameObject& links = Child(rt, &roots.overlay, "Links");
    links.AddComponent<URLopener>();
    links.AddComponent<ReviewHandler>();
    // The pages were made after their roots went to the persistent scene: they go there too.
    for (engine::GameObject* root : {&roots.menus, &roots.game, &roots.overlay}) rt.DontDestroyOnLoad(*root);
}

} // namespace scenes
