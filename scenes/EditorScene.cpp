/*
 * Builds the route editor scene in code: a grid view of the route, a panel of texts and buttons,
 * and a hidden question for closing with unsaved edits. What to open comes from the shared
 * EditorLaunch asset, which must be filled in before the scene is built. The route to import goes
 * to the editor node, the working route to RouteEditorData, and the buttons call a single
 * RouteEditorController that holds pointers to both. A layout component refits grid and panel
 * every frame, and when opened from the game another one leads back once the launch data says the
 * editor is closing.
 */
#include "scenes/EditorScene.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "game/content/ContentManager.h"
#include "game/core/EventManager.h"
#include "game/editor/CustomGrid.h"
#include "game/editor/EditorLaunch.h"
#include "game/editor/EditorNode.h"
#include "game/editor/RouteCheck.h"
#include "game/editor/RouteEditorController.h"
#include "game/editor/RouteEditorData.h"
#include "game/editor/RouteGridView.h"
#include "game/editor/RouteProject.h"
#include "game/visuals/wall/HoldObjectData.h"
#include "game/visuals/wall/WallStyle.h"
#include "scenes/Wiring.h"
#include "game/menus/MenuKit.h"

#include <functional>
#include <iterator>

namespace scenes {

using namespace topout;
using namespace topout::menu_kit;

namespace {

using engine::Vector2;

constexpr engine::Color kBackdrop{0.10f, 0.12f, 0.15f, 1};
constexpr engine::Color kPanelText{0.93f, 0.95f, 0.97f, 1};
constexpr engine::Color kVerdictText{1.0f, 0.84f, 0.36f, 1};
constexpr engine::Color kHelpText{0.70f, 0.76f, 0.82f, 1};
// The settings panel, in reference pixels: it keeps this size in either orientation.
constexpr Vector2 kPanel{1040, 924};
// Four columns with gaps of 20 take 4 * 240 + 3 * 20 = 1020 units, which just fits the panel's
// width of 1040. A wider button or a fifth column would not.
constexpr Vector2 kButton{240, 72};
constexpr float kButtonPitch = 80;
// The palette of hold codes, one row above the buttons.
constexpr float kPaletteTop = 370;
// Eight swatches with gaps of 14 take 8 * 116 + 7 * 14 = 1026 units, again just inside the panel's
// 1040.
constexpr Vector2 kSwatch{116, 68};
constexpr float kButtonsTop = kPaletteTop + 76;
// The help text starts below the last row, at 446 + 5 * 80 = 846, and is 78 high, so it ends at
// 924, exactly the panel's height. Another row needs a taller panel.
constexpr int kButtonRows = 5;
constexpr Vector2 kPrompt{900, 330};

const char* const kHelp =
    "Arrows pick a cell   0-7 or the palette set its hold (0 bare 1 tiny 2 small 3 medium 4 large\n"
    "5 save 6 top 7 start) and the brush   drag paints it   L + arrow or a click near a side locks\n"
    "Return saves   Space play-tests   Ctrl+Z undoes   Ctrl+Shift+Z redoes   Escape closes";

// Side by side on a wide screen (grid left), one above the other on a tall one (grid on top).
constexpr float kTallSplit = 0.5f;

// Runs every frame instead of once, so a resized window or a turned device is laid out again
// without any event. A square screen counts as tall.
class EditorLayout : public engine::Component {
public:
    // Borrowed pointers to components of the same scene, set by BuildEditor. Until all three are
    // set, LateUpdate does nothing.
    engine::RectTransform* gridArea = nullptr;
    engine::RectTransform* panelArea = nullptr;
    engine::Canvas* canvas = nullptr;

protected:
    void LateUpdate() override {
        if (!gridArea || !panelArea || !canvas) return;
        const Vector2 screen = gameObject().runtime().input.screenSize;
        const bool wide = screen.x > screen.y;
        // A wide screen has room for the panel at a larger size beside the grid.
        canvas->referenceResolution = wide ? Vector2{2400, 1350} : Vector2{1080, 1920};
        if (wide) {
            Place(*gridArea, {0, 0}, {0.45f, 1}, {24, 24, 12, 24});
            Place(*panelArea, {0.45f, 0}, {1, 1}, {12, 24, 24, 24});
        } else {
            // On the tall canvas the panel's half is 1920 / 2 = 960 units high. Its margins of 12
            // and 24 leave 924, the exact height of the panel.
            Place(*gridArea, {0, 0}, {1, kTallSplit}, {24, 24, 24, 12});
            Place(*panelArea, {0, kTallSplit}, {1, 1}, {24, 12, 24, 24});
        }
    }

private:
    // The margins are left, top, right and bottom. With the anchors spread apart, sizeDelta is
    // added to the anchored area, so it is negative: margins of 24 left and 12 right give -36, and
    // an area 1080 wide becomes 1044. The pivot at the corner makes anchoredPosition the left and
    // top margin directly.
    static void Place(engine::RectTransform& rect, Vector2 from, Vector2 to, engine::Vector4 margins) {
        rect.anchorMin = from;
        rect.anchorMax = to;
        rect.pivot = {0, 0};
        rect.anchoredPosition = {margins.x, margins.y};
        rect.sizeDelta = {-margins.x - margins.z, -margins.y - margins.w};
    }
};

// The text starts empty and is returned by reference, so the caller can either fill it at once, as
// for the help, or keep its address for the controller to write to.
engine::Text& PanelText(engine::Runtime& rt, engine::GameObject& panel, const std::string& name, float size,
                        float top, float height, engine::Color color) {
    engine::Text& text = MakeText(rt, panel, name, "", size, {0.5f, 0}, {kPanel.x, height}, {0, top});
    text.alignment = engine::TextAnchor::UpperLeft;
    text.color = color;
    return text;
}

void AddButton(engine::Runtime& rt, engine::GameObject& panel, const std::string& name, const std::string& label,
               int column, int row, std::function<void()> press) {
    // Columns 0 to 3 are centred on the panel's middle: with a pitch of 260 they land at -390,
    // -130, 130 and 390. Rows count downwards, so row 4 is at 446 + 4 * 80 = 766.
    const float x = (static_cast<float>(column) - 1.5f) * (kButton.x + 20);
    const float y = kButtonsTop + static_cast<float>(row) * kButtonPitch;
    engine::Button& button = MakeButton(rt, panel, name, label, {0.5f, 0}, kButton, {x, y});
    button.onClick.push_back(std::move(press));
}

// One swatch per hold code, "paletteBtn0" to "paletteBtn7".
void AddPalette(engine::Runtime& rt, engine::GameObject& panel, RouteEditorController& editor) {
    for (int code = 0; code < 8; ++code) {
        // Codes 0 to 7 are spread evenly about the middle with a pitch of 130, from -455 to 455.
        const float x = (static_cast<float>(code) - 3.5f) * (kSwatch.x + 14);
        engine::Button& swatch = MakeButton(rt, panel, "paletteBtn" + std::to_string(code), std::to_string(code),
                                            {0.5f, 0}, kSwatch, {x, kPaletteTop});
        // The code is captured by value, because the loop variable is gone when the swatch is
        // pressed. The editor is captured by reference and has to outlive the button.
        swatch.onClick.push_back([&editor, code] { editor.ChoosePalette(code); });
    }
}

// The question before closing with unsaved edits, over the panel: Save, Discard, Cancel. The
// editor behind it is dimmed and takes no click until it is answered.
void BuildClosePrompt(engine::Runtime& rt, engine::GameObject& root, RouteEditorController& editor) {
    engine::GameObject& layer = Child(rt, &root, "CloseQuestion");
    layer.AddComponent<engine::RectTransform>().Stretch();
    layer.AddComponent<engine::Image>().color = result_look::kDim;
    layer.AddComponent<engine::UiRect>();
    engine::GameObject& prompt = MakePanel(rt, layer, "ClosePrompt", {0.5f, 0.5f}, kPrompt);
    engine::Text& question = MakeText(rt, prompt, "ClosePromptText", "", 40, {0.5f, 0}, {kPrompt.x - 60, 150}, {0, 30});
    question.color = kPanelText;
    // Each answer pairs a button with a controller method, so a new answer needs an entry here, a
    // higher loop count and new spacing.
    const struct {
        const char* name;
        const char* label;
        void (RouteEditorController::*press)();
    } answers[] = {{"promptSaveBtn", "Save", &RouteEditorController::SaveAndClose},
                   {"promptDiscardBtn", "Discard", &RouteEditorController::DiscardAndClose},
                   {"promptCancelBtn", "Cancel", &RouteEditorController::CancelClose}};
    for (int i = 0; i < 3; ++i) {
        // The three buttons sit at -270, 0 and 270. They span 780 of the prompt's 900 units, and
        // start at 210, below the question, which ends at 180.
        engine::Button& button = MakeButton(rt, prompt, answers[i].name, answers[i].label, {0.5f, 0}, kButton,
                                            {(static_cast<float>(i) - 1) * (kButton.x + 30), 210});
        // The method pointer is copied into the handler, since the table is a local that ends with
        // this function.
        button.onClick.push_back([&editor, press = answers[i].press] { (editor.*press)(); });
    }
    // The controller gets the whole layer, not just the prompt, so switching it on or off also
    // switches the dimming and the click blocking.
    editor.closePrompt = &layer;
    editor.closePromptText = &question;
    layer.SetActive(false);
}

// The route the editor opens: the project's file of that id, else a packaged one to start
// from, else a new route of that id. The player's own routes come from their folder alone.
std::string RouteToOpen(engine::Runtime& rt, const EditorLaunch& launch) {
    // An empty result means there is nothing to import, and BuildEditor then keeps the new route
    // it has made.
    if (launch.routeID.empty()) return "";
    if (!launch.contentDir.empty()) {
        std::string text;
        const std::string path = ContentRoutePath(launch.contentDir, launch.routeID);
        // With a content folder set, this answer is final. A missing or unreadable file gives an
        // empty text and does not fall back to a packaged route with the same id.
        return engine::FileExists(path) && engine::ReadWholeFile(path, text) ? text : "";
    }
    if (auto text = rt.resources().LoadText("routes/" + launch.routeID)) return *text;
    return "";
}

// Opened from the game: once the editor has closed, back to the player's routes.
class EditorReturn : public engine::Component {
public:
    EditorLaunch* launch = nullptr;

protected:
    void Update() override {
        if (!launch || !launch->closing) return;
        // Read before the next line clears it, as the choice between quitting and returning is
        // made after that.
        const bool quit = launch->quitOnClose;
        // The launch asset is shared with the rest of the game, so these flags are reset here.
        // Left set, they would still be there the next time the editor is opened and would close
        // it at once.
        launch->closing = launch->closeAsked = launch->unsavedEdits = launch->quitOnClose = false;
        // Stops further updates, so the quit or the menu change is asked for only once.
        SetEnabled(false);
        // The window's close was answered: the edits are saved or let go, and the game ends.
        if (quit) {
            engine::Runtime::Current().RequestQuit();
            return;
        }
        EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "YOUR_ROUTES_MENU");
    }
};

// A failed load of the rules or of a catalogue is logged and the build goes on, so the editor
// still opens with whatever was read.
void BuildEditor(engine::Runtime& rt) {
    engine::Runtime::Batch batch(rt);
    EditorLaunch& launch = rt.Asset<EditorLaunch>("EditorLaunch");
    auto& data = rt.Asset<RouteEditorData>("RouteEditorData");

    SolverRules rules;
    std::string problem;
    if (!LoadSolverRules(rt.resources(), false, rules, problem)) engine::Log::Error("route editor: " + problem);
    Metadata catalogue;
    if (!ContentManager::ReadCatalogue(rt.resources(), catalogue, problem))
        engine::Log::Error("route editor: " + problem);

    engine::GameObject& root = Child(rt, nullptr, "Editor");
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& canvas = root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::EventSystem>();
    // The buttons click as in the game; the editor alone has no sound to play it, but the bus is
    // here. Inside the game, the game's own bus carries on.
    if (!launch.inGame) root.AddComponent<EventManager>();
    engine::GameObject& backdrop = Child(rt, &root, "EditorBackdrop");
    backdrop.AddComponent<engine::RectTransform>().Stretch();
    backdrop.AddComponent<engine::Image>().color = kBackdrop;

    engine::GameObject& gridObject = Child(rt, &root, "RouteGrid");
    auto& gridRect = gridObject.AddComponent<engine::RectTransform>();
    auto& customGrid = gridObject.AddComponent<CustomGrid>();
    customGrid.data = &rt.Asset<HoldObjectData>("HoldObjectData");
    auto& view = gridObject.AddComponent<RouteGridView>();
    view.grid = &customGrid;
    // The grid's hold mapping comes from the same rules that the controller receives below, which
    // keeps what is shown in step with what is checked.
    view.mapping = rules.holdMapping;

    engine::GameObject& panelArea = Child(rt, &root, "EditorPanelArea");
    auto& panelRect = panelArea.AddComponent<engine::RectTransform>();
    engine::GameObject& panel = Child(rt, &panelArea, "EditorPanel");
    panel.AddComponent<engine::RectTransform>().Pin({0.5f, 0.5f}, kPanel);

    auto& layout = root.AddComponent<EditorLayout>();
    layout.gridArea = &gridRect;
    layout.panelArea = &panelRect;
    layout.canvas = &canvas;

    Child(rt, nullptr, "RouteHolder");
    engine::GameObject& nodeObject = Child(rt, &root, "EditorNode");
    auto& node = nodeObject.AddComponent<EditorNode>();
    node.editorData = &data;
    node.holdObjects = &rt.Asset<HoldObjectData>("HoldObjectData");
    node.projectDir = launch.projectDir;
    node.contentDir = launch.contentDir;
    node.areas = catalogue.areas;
    // This text also decides, further down, whether the new route takes the requested id.
    node.routeToImport = RouteToOpen(rt, launch);
    // A new route, also what stays open when the route to import cannot be read.
    data.selectedDimensions = {10, 10};
    // Must follow the dimensions, which are set for the new route, and come before the lines
    // below, which write through currentRouteData.
    data.CreateNewRoute();
    data.currentRouteData->grade = 1;
    // An id was asked for but no text was found for it, so the blank route takes that id as both
    // its id and its name. With a text to import, or with no id, the new route's own values stay.
    if (node.routeToImport.empty() && !launch.routeID.empty())
        data.routeID = data.currentRouteData->routeName = launch.routeID;
    // The catalogue knows the route's area and goals better than its file.
    Metadata own;
    // Without a content folder the read is skipped and the player's catalogue stays empty, so it
    // adds nothing to the loop below.
    if (!launch.contentDir.empty() && !ReadContentCatalogue(launch.contentDir, own, problem))
        engine::Log::Error("route editor: " + problem);
    // The last match wins, so the order matters: an entry in the player's own catalogue overrides
    // a packaged one with the same id. Without a match, sceneID is left as it was.
    for (const Metadata* known : {&catalogue, &own})
        for (const RouteMetadata& entry : known->routes)
            if (entry.routeID == launch.routeID) data.sceneID = entry.sceneID;

    auto& editor = nodeObject.AddComponent<RouteEditorController>();
    editor.editorData = &data;
    editor.node = &node;
    editor.view = &view;
    editor.rules = rules;
    editor.catalogue = catalogue;
    editor.launch = &launch;
    // Counted from the table itself, so adding a hold colour there needs no change here.
    editor.holdColors = static_cast<int>(std::size(wall_style::kHoldColors));
    // The three texts are stacked from the top: 0 to 165, 170 to 300, and 305 to 367, just above
    // the palette at 370. Making one taller means moving everything below it.
    editor.routeText = &PanelText(rt, panel, "RouteText", 34, 0, 165, kPanelText);
    editor.verdictText = &PanelText(rt, panel, "VerdictText", 36, 170, 130, kVerdictText);
    editor.statusText = &PanelText(rt, panel, "StatusText", 26, 305, 62, kHelpText);
    PanelText(rt, panel, "HelpText", 22, kButtonsTop + kButtonRows * kButtonPitch, 78, kHelpText).text = kHelp;

    AddPalette(rt, panel, editor);
    // The handlers copy this pointer, so they stay valid after the function returns for as long as
    // the controller exists.
    RouteEditorController* e = &editor;
    // The two numbers after each label are column and row. Resize takes the change in width, then
    // in height, so "Shorter" passes 0 and -1.
    AddButton(rt, panel, "SaveButton", "Save", 0, 0, [e] { e->Save(); });
    AddButton(rt, panel, "undoBtn", "Undo", 1, 0, [e] { e->Undo(); });
    AddButton(rt, panel, "redoBtn", "Redo", 2, 0, [e] { e->Redo(); });
    AddButton(rt, panel, "PlayTestButton", "Play-test", 3, 0, [e] { e->PlayTest(); });
    AddButton(rt, panel, "AreaButton", "Area", 0, 1, [e] { e->CycleArea(); });
    AddButton(rt, panel, "GradeDownButton", "Grade -", 1, 1, [e] { e->ChangeGrade(-1); });
    AddButton(rt, panel, "GradeUpButton", "Grade +", 2, 1, [e] { e->ChangeGrade(1); });
    AddButton(rt, panel, "ColourButton", "Colour", 3, 1, [e] { e->CycleColour(); });
    AddButton(rt, panel, "WiderButton", "Wider", 0, 2, [e] { e->Resize(1, 0); });
    AddButton(rt, panel, "NarrowerButton", "Narrower", 1, 2, [e] { e->Resize(-1, 0); });
    AddButton(rt, panel, "TallerButton", "Taller", 2, 2, [e] { e->Resize(0, 1); });
    AddButton(rt, panel, "ShorterButton", "Shorter", 3, 2, [e] { e->Resize(0, -1); });
    AddButton(rt, panel, "SuggestedGoalsButton", "Use goals", 0, 3, [e] { e->UseSuggestedGoals(); });
    AddButton(rt, panel, "GoalsDownButton", "Goals -", 1, 3, [e] { e->ChangeGoals(-1); });
    AddButton(rt, panel, "GoalsUpButton", "Goals +", 2, 3, [e] { e->ChangeGoals(1); });
    AddButton(rt, panel, "FinishButton", "Finish", 3, 3, [e] { e->ToggleTopOut(); });
    AddButton(rt, panel, "NameButton", "Name", 0, 4, [e] { e->ToggleNaming(); });
    BuildClosePrompt(rt, root, editor);
    // Only an editor opened from the game has a menu to go back to. Standing alone, nothing in
    // this scene's builder reacts to the closing flag.
    if (launch.inGame) nodeObject.AddComponent<EditorReturn>().launch = &launch;
}

} // namespace

// Only stores the builder under the scene's name. BuildEditor reads the launch data when the scene
// is made, not at this point.
void RegisterEditorScene(engine::Runtime& runtime) { runtime.RegisterScene(kEditorScene, BuildEditor); }

} // namespace scenes
