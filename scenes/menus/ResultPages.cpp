#include "scenes/menus/MenuPages.h"

#include "engine/render/TextStyle.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TemplateList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyle.h"
#include "game/animation/driver/PlayerModelSwapper.h"
#include "game/animation/figure/ClimberStyle.h"
#include "game/climbing/MoveCounterData.h"
#include "game/content/ClimbingData.h"
#include "game/core/GameEvent.h"
#include "game/menus/overlay/Modal.h"
#include "game/menus/overlay/Popup.h"
#include "game/menus/overlay/ReviewHandler.h"
#include "game/menus/overlay/TextBlink.h"
#include "game/menus/overlay/TextFadeIn.h"
#include "game/menus/overlay/URLopener.h"
#include "game/menus/player/PlayerPreviewImage.h"
#include "game/menus/player/PlayerSelection.h"
#include "game/menus/player/PlayerSelectionMenu.h"
#include "game/menus/player/PlayerSelectionUI.h"
#include "game/menus/player/SchemeSwatch.h"
#include "game/menus/result/StatsMenu.h"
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
using engine::Vector2;

namespace {

// ---- the look of these pages, in one place (reference pixels of the 1080 x 1920 canvas) ----

constexpr engine::Color Hex(uint32_t hex, float alpha = 1) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

constexpr engine::Color kStarGold = Hex(0xFFC93C);
constexpr engine::Color kStarHollow{1, 1, 1, 0.5f};
constexpr engine::Color kSoftText{1, 1, 1, 0.72f};
constexpr engine::Color kRowBack{1, 1, 1, 0.08f};
constexpr engine::Color kDim{0.04f, 0.06f, 0.1f, 0.6f};
constexpr engine::Color kPopupBack = Hex(0x1F2B3A, 0.98f);
const float kHeading = engine::StyleOf(engine::TextRole::Heading).referenceSize;
const float kBody = engine::StyleOf(engine::TextRole::Body).referenceSize;
const float kSmall = engine::StyleOf(engine::TextRole::Small).referenceSize;
constexpr float kTouch = engine::ui_style::kMinTouchTarget;

// The one button a page leads on with: the accent colour, white text.
void MakePrimary(engine::Button& button) {
    auto* look = button.gameObject().GetComponent<engine::ButtonGraphic>();
    if (!look) return;
    look->fillColor = engine::ui_style::kAccent;
    look->textColor = {1, 1, 1, 1};
}

engine::Image& MakeImage(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                         engine::Image::Shape shape, engine::Color color, Vector2 anchor, Vector2 size,
                         Vector2 offset = {}) {
    engine::GameObject& object = Child(rt, &parent, name);
    object.AddComponent<engine::RectTransform>().Pin(anchor, size, offset);
    auto& image = object.AddComponent<engine::Image>();
    image.shape = shape;
    image.color = color;
    return image;
}

engine::Text& Aligned(engine::Text& text, engine::TextAnchor alignment, engine::Color color = {1, 1, 1, 1}) {
    text.alignment = alignment;
    text.color = color;
    return text;
}

// ---- the success page ----

void BuildSuccessPage(engine::Runtime& rt, engine::GameObject& menus) {
    engine::GameObject& page = MakePage(rt, menus, SuccessMenuManager::kMenuName);
    auto& success = page.AddComponent<SuccessMenuManager>();
    success.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    success.moveData = &rt.Asset<MoveCounterData>("MoveCounterData");
    success.nameTextSize = kHeading;
    success.starFilled = kStarGold;
    success.starEmpty = kStarHollow;

    engine::GameObject& card = MakePanel(rt, page, "ResultCard", {0.5f, 0.5f}, {940, 1340}, {0, -30});
    Aligned(MakeText(rt, card, "Caption", "ROUTE COMPLETE", kSmall, {0.5f, 0}, {860, 50}, {0, 56}),
            engine::TextAnchor::MiddleCenter, kStarGold)
        .bold = true;
    success.nameTextMesh = &MakeText(rt, card, "nameTextMesh", "", kHeading, {0.5f, 0}, {900, 100}, {0, 116});
    success.nameTextMesh->bold = true;

    // Three stars, the move goal that earns each under it.
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i - 1) * 270;
        const float lift = i == 1 ? -24.0f : 0.0f;
        engine::Image& star = MakeImage(rt, card, "Star" + std::to_string(i), engine::Image::Shape::Star, kStarHollow,
                                        {0.5f, 0}, {210, 210}, {x, 270 + lift});
        star.dropShadow = true;
        success.starObjects.push_back(&star);
        engine::Text& goal = MakeText(rt, card, "StarGoal" + std::to_string(i), "-", kBody, {0.5f, 0}, {220, 60},
                                      {x, 500});
        goal.bold = true;
        success.starThreshTextMeshes.push_back(&goal);
    }
    Aligned(MakeText(rt, card, "GoalCaption", "moves or fewer for each star", kSmall, {0.5f, 0}, {860, 50},
                     {0, 562}),
            engine::TextAnchor::MiddleCenter, kSoftText);

    // Status, moves and best: a label on the left, the value told on the right.
    const char* labels[] = {"Status", "Moves", "Best"};
    engine::Text** values[] = {&success.statusTextMesh, &success.movesTextMesh, &success.highscoreTextMesh};
    for (int i = 0; i < 3; ++i) {
        const float y = 660 + static_cast<float>(i) * 112;
        MakeImage(rt, card, std::string(labels[i]) + "Row", engine::Image::Shape::RoundedRectangle, kRowBack,
                  {0.5f, 0}, {840, 96}, {0, y});
        Aligned(MakeText(rt, card, std::string(labels[i]) + "Label", labels[i], kBody, {0.5f, 0}, {360, 96},
                         {-220, y}),
                engine::TextAnchor::MiddleLeft, kSoftText);
        engine::Text& value = MakeText(rt, card, i == 0 ? "statusTextMesh" : i == 1 ? "movesTextMesh" : "highscoreTextMesh",
                                       "-", kBody, {0.5f, 0}, {440, 96}, {180, y});
        Aligned(value, engine::TextAnchor::MiddleRight).bold = true;
        *values[i] = &value;
    }

    engine::Button& next = MakeButton(rt, card, "nextBtn", "Next route", {0.5f, 1}, {840, 140}, {0, -200});
    next.defaultAction = true;
    MakePrimary(next);
    success.nextBtn = &next;
    success.menuBtn = &MakeButton(rt, card, "menuBtn", "Menu", {0.5f, 1}, {408, kTouch}, {-216, -50});
    success.restartBtn = &MakeButton(rt, card, "restartBtn", "Retry", {0.5f, 1}, {408, kTouch}, {216, -50});

    // Watching the climb again: the card steps aside for a bar of replay controls.
    success.resultGroup = card.GetComponent<engine::CanvasGroup>();
    success.replayBtn = &MakeButton(rt, page, "replayBtn", "Watch replay", {0.5f, 1}, {600, kTouch}, {0, -140});
    engine::GameObject& bar = MakePanel(rt, page, "ReplayBar", {0.5f, 1}, {940, 200}, {0, -100});
    auto& barGroup = *bar.GetComponent<engine::CanvasGroup>();
    barGroup.alpha = 0;
    barGroup.interactable = barGroup.blocksRaycasts = false;
    success.replayGroup = &barGroup;
    Aligned(MakeText(rt, bar, "ReplayCaption", "REPLAY  STEP", kSmall, {0.5f, 0}, {420, 40}, {-60, 10}),
            engine::TextAnchor::MiddleRight, kStarGold)
        .bold = true;
    success.replayStepText = &Aligned(MakeText(rt, bar, "replayStepText", "0", kSmall, {0.5f, 0}, {200, 40}, {260, 10}),
                                      engine::TextAnchor::MiddleLeft, kStarGold);
    success.replayStepText->bold = true;
    const float step = 186;
    success.replayPrevBtn = &MakeButton(rt, bar, "replayPrevBtn", "<", {0.5f, 1}, {170, kTouch}, {-1.5f * step, -20});
    success.replayPauseBtn = &MakeButton(rt, bar, "replayPauseBtn", "||", {0.5f, 1}, {170, kTouch}, {-0.5f * step, -20});
    success.replayNextBtn = &MakeButton(rt, bar, "replayNextBtn", ">", {0.5f, 1}, {170, kTouch}, {0.5f * step, -20});
    success.replayCloseBtn = &MakeButton(rt, bar, "replayCloseBtn", "Close", {0.5f, 1}, {170, kTouch}, {1.5f * step, -20});
    success.replayCloseBtn->cancelAction = true;

    // A hint for the keyboard, once the result has been told.
    if (rt.input.deviceKind == engine::DeviceKind::Desktop) {
        engine::GameObject& hint = Child(rt, &page, "KeyHint");
        success.keyHint = &hint;
        hint.AddComponent<engine::RectTransform>().Pin({0.5f, 1}, {1000, 60}, {0, -36});
        hint.AddComponent<TextBlink>();
        Aligned(MakeText(rt, hint, "KeyHintText", "Press Return for the next route", kSmall, {0.5f, 0.5f}, {1000, 60}),
                engine::TextAnchor::MiddleCenter, kSoftText);
    }
}

// ---- the player-selection page ----

// The palette editor's body parts: what they are called, the palette pixel each paints (see the
// climber's style table) and the colours offered. Schemes 2 and 3 (brows, beard) follow the hair
// and are not drawn by any of today's builds, so the editor does not list them.
struct PartColours {
    const char* bodyPart;
    int x, y;
    std::vector<uint32_t> colors;
    bool listed;
};

std::vector<PartColours> PaletteParts() {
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

std::string ControlName(const std::string& part) {
    std::string name;
    for (char c : part)
        if (c != ' ') name += c;
    return name;
}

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
    const std::string label = PaletteParts()[static_cast<size_t>(scheme)].bodyPart;
    const std::string name = ControlName(label);
    engine::GameObject& row = Child(rt, &panel, name + "Row");
    row.AddComponent<engine::RectTransform>().Pin({0, 0}, {450, kTouch}, at);
    auto& back = row.AddComponent<engine::Image>();
    back.shape = engine::Image::Shape::RoundedRectangle;
    back.color = kRowBack;
    MakeButton(rt, row, name + "Back", "<", {0, 0.5f}, {104, 104}, {8, 0})
        .onClick.push_back([&generator, scheme] { generator.ColorBack(scheme); });
    MakeButton(rt, row, name + "Forward", ">", {1, 0.5f}, {104, 104}, {-8, 0})
        .onClick.push_back([&generator, scheme] { generator.ColorForward(scheme); });
    engine::Image& swatch = MakeImage(rt, row, name + "Swatch", engine::Image::Shape::Ellipse, {1, 1, 1, 1},
                                      {0, 0.5f}, {52, 52}, {128, 0});
    swatch.dropShadow = true;
    auto& follow = swatch.gameObject().AddComponent<SchemeSwatch>();
    follow.generator = &generator;
    follow.scheme = scheme;
    Aligned(MakeText(rt, row, name + "Label", label, kSmall, {0, 0.5f}, {170, 80}, {196, 0}),
            engine::TextAnchor::MiddleLeft)
        .bold = true;
}

// The rig the chooser previews: the climber's figure, once, far from any wall.
std::function<engine::GameObject&(engine::Runtime&)> RigTemplate(CharacterData& characterData) {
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

std::function<engine::GameObject*(engine::GameObject&)> PreviewModel(engine::Runtime& rt, CharacterData& characterData) {
    return [&rt, &characterData](engine::GameObject& parent) -> engine::GameObject* {
        engine::Runtime::Batch batch(rt);
        const ClimberModel model = BuildClimberModel(rt, parent, characterData.playerSelectMaterial,
                                                     rt.Asset<TuningAsset>("Tuning").values.clipLengths);
        auto& swapper = model.model->AddComponent<PlayerModelSwapper>();
        swapper.playerModels = model.characters;
        swapper.characterData = &characterData;
        return model.model;
    };
}

void BuildPlayerSelectPage(engine::Runtime& rt, engine::GameObject& menus) {
    auto& characterData = rt.Asset<CharacterData>("CharacterData");
    if (!characterData.playerSelectMaterial)
        characterData.playerSelectMaterial = &rt.Asset<Material>("PlayerSelectMaterial");
    characterData.modelCount = climber_style::kCharacterCount;
    characterData.characterPreviewModel = PreviewModel(rt, characterData);

    engine::GameObject& page = MakePage(rt, menus, PlayerSelectionMenu::kMenuName);
    auto& menu = page.AddComponent<PlayerSelectionMenu>();
    ColorTexGenerator& generator = BuildColourEditor(rt, page, characterData);

    MakeText(rt, page, "Title", "Choose your climber", kHeading, {0.5f, 0}, {1000, 100}, {0, 56}).bold = true;
    engine::GameObject& subtitle = Child(rt, &page, "Subtitle");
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
    chooser.playerUpdatedEvent = &rt.Asset<GameEvent>("PlayerUpdated");
    chooser.colorGen = &generator;

    engine::GameObject& preview = Child(rt, &chooserObject, "PlayerPreview");
    preview.AddComponent<engine::RectTransform>().Pin({0.5f, 0}, {500, 560}, {0, 220});
    preview.AddComponent<PlayerPreviewImage>().chooser = &chooser;
    chooser.prevBtn = &MakeButton(rt, chooserObject, "prevBtn", "<", {0.5f, 0}, {kTouch + 20, kTouch + 20}, {-380, 430});
    chooser.nextBtn = &MakeButton(rt, chooserObject, "nextBtn", ">", {0.5f, 0}, {kTouch + 20, kTouch + 20}, {380, 430});
    chooser.modelName = &MakeText(rt, chooserObject, "modelName", "", kBody, {0.5f, 0}, {700, 70}, {0, 790});
    chooser.modelName->bold = true;

    // The palette editor: two columns of body parts under a header with random and save.
    engine::GameObject& panel = MakePanel(rt, chooserObject, "ColourPanel", {0.5f, 0}, {980, 800}, {0, 878});
    Aligned(MakeText(rt, panel, "ColoursHeading", "Colours", kHeading, {0, 0}, {400, kTouch}, {36, 16}),
            engine::TextAnchor::MiddleLeft)
        .bold = true;
    MakeButton(rt, panel, "randomBtn", "Random", {1, 0}, {250, kTouch}, {-300, 16})
        .onClick.push_back([&generator] { generator.RandomColorArray(); });
    MakeButton(rt, panel, "confirmBtn", "Save", {1, 0}, {250, kTouch}, {-32, 16})
        .onClick.push_back([&generator] { generator.ConfirmColors(); });
    int slot = 0;
    for (int scheme : kListedOrder) {
        const float x = slot < 5 ? 28.0f : 502.0f;
        const float y = 156 + static_cast<float>(slot % 5) * 126;
        BuildPartRow(rt, panel, generator, scheme, {x, y});
        ++slot;
    }

    engine::Button& back = MakeButton(rt, chooserObject, "backBtn", "Back", {0.5f, 1}, {470, 140}, {-250, -70});
    back.cancelAction = true;
    engine::Button& play = MakeButton(rt, chooserObject, "playBtn", "Choose", {0.5f, 1}, {470, 140}, {250, -70});
    play.defaultAction = true;
    MakePrimary(play);
    chooser.backBtn = &back.gameObject();
    chooser.playBtn = &play.gameObject();
}

// ---- the overlay: the modal backdrop and the popup ----

void BuildModal(engine::Runtime& rt, engine::GameObject& overlay) {
    engine::GameObject& modal = Child(rt, &overlay, "Modal");
    modal.AddComponent<engine::RectTransform>().Stretch();
    modal.AddComponent<engine::Image>().color = kDim;
    auto& group = modal.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.interactable = group.blocksRaycasts = false;
    modal.AddComponent<Modal>();
}

void BuildPopup(engine::Runtime& rt, engine::GameObject& overlay) {
    engine::GameObject& object = Child(rt, &overlay, "Popup");
    object.AddComponent<engine::RectTransform>().Stretch();
    auto& popup = object.AddComponent<Popup>();

    engine::GameObject& panel = Child(rt, &object, "PopupPanel");
    panel.AddComponent<engine::RectTransform>().Stretch();
    // The dim catches every press meant for the page underneath.
    panel.AddComponent<engine::Image>().color = kDim;
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.interactable = group.blocksRaycasts = false;
    panel.SetActive(false);
    popup.modal = &panel;

    engine::GameObject& card = MakePanel(rt, panel, "PopupCard", {0.5f, 0.5f}, {880, 620});
    // Solid, so it stands apart from the page under it.
    card.GetComponent<engine::Image>()->color = kPopupBack;
    card.GetComponent<engine::Image>()->dropShadow = true;
    popup.card = &card;
    MakeImage(rt, card, "PopupStar", engine::Image::Shape::Star, kStarGold, {0.5f, 0}, {130, 130}, {0, 44})
        .dropShadow = true;
    popup.messageTxt = &MakeText(rt, card, "messageTxt", "", kBody, {0.5f, 0}, {800, 240}, {0, 190});
    popup.messageTxt->bold = true;
    engine::Button& close = MakeButton(rt, card, "closeBtn", "OK", {0.5f, 1}, {420, kTouch + 10}, {0, -48});
    close.cancelAction = true;
    MakePrimary(close);
    popup.closeBtn = &close;
}

} // namespace

void BuildResultPages(engine::Runtime& rt, MenuRoots& roots) {
    engine::Runtime::Batch batch(rt);
    BuildSuccessPage(rt, roots.menus);
    BuildPlayerSelectPage(rt, roots.menus);
    BuildModal(rt, roots.overlay);
    BuildPopup(rt, roots.overlay);
    engine::GameObject& links = Child(rt, &roots.overlay, "Links");
    links.AddComponent<URLopener>();
    links.AddComponent<ReviewHandler>();
    // The pages were made after their roots went to the persistent scene: they go there too.
    for (engine::GameObject* root : {&roots.menus, &roots.game, &roots.overlay}) rt.DontDestroyOnLoad(*root);
}

topout::StatsMenu& BuildStatsList(engine::Runtime& rt, engine::GameObject& parent) {
    engine::Runtime::Batch batch(rt);
    engine::GameObject& view = Child(rt, &parent, "StatsView");
    view.AddComponent<engine::RectTransform>().Stretch();
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollView>();

    engine::GameObject& content = Child(rt, &view, "StatsContent");
    auto& rect = content.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {0, 0};
    scroll.content = &content;
    auto& list = content.AddComponent<engine::TemplateList>();
    list.itemName = "StatsRow";
    list.itemExtent = 96;
    list.spacing = 12;
    list.factory = [&rt](engine::GameObject& item, int) {
        engine::Runtime::Batch rowBatch(rt);
        auto& back = item.AddComponent<engine::Image>();
        back.shape = engine::Image::Shape::RoundedRectangle;
        back.color = kRowBack;
        auto& row = item.AddComponent<StatsRow>();
        row.levelName = &Aligned(MakeText(rt, item, "levelName", "", kBody, {0, 0.5f}, {560, 96}, {28, 0}),
                                 engine::TextAnchor::MiddleLeft);
        row.levelProgress = &Aligned(MakeText(rt, item, "levelProgress", "", kSmall, {1, 0.5f}, {420, 96}, {-28, 0}),
                                     engine::TextAnchor::MiddleRight, kSoftText);
    };
    auto& stats = content.AddComponent<StatsMenu>();
    stats.rowTemplate = &list;
    stats.emptyText = &Aligned(MakeText(rt, parent, "StatsEmpty", "No routes climbed yet", kBody, {0.5f, 0.5f},
                                        {900, 96}),
                               engine::TextAnchor::MiddleCenter, kSoftText);
    return stats;
}

} // namespace scenes
