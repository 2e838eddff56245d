#include "scenes/EditorScene.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ContentManager.h"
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
constexpr Vector2 kPanel{1040, 900};
constexpr Vector2 kButton{240, 80};

const char* const kHelp =
    "Arrows pick a cell   0-7 set its hold: 0 bare 1 tiny 2 small 3 medium\n"
    "4 large 5 save 6 top 7 start   L + arrow locks a side\n"
    "Return saves   Space saves and play-tests\n"
    "Click a cell to pick it, click near a side of the picked cell to lock it";

// Side by side on a wide screen (grid left), one above the other on a tall one (grid on top).
class EditorLayout : public engine::Component {
public:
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
            Place(*gridArea, {0, 0}, {1, 0.5f}, {24, 24, 24, 12});
            Place(*panelArea, {0, 0.5f}, {1, 1}, {24, 12, 24, 24});
        }
    }

private:
    static void Place(engine::RectTransform& rect, Vector2 from, Vector2 to, engine::Vector4 margins) {
        rect.anchorMin = from;
        rect.anchorMax = to;
        rect.pivot = {0, 0};
        rect.anchoredPosition = {margins.x, margins.y};
        rect.sizeDelta = {-margins.x - margins.z, -margins.y - margins.w};
    }
};

engine::Text& PanelText(engine::Runtime& rt, engine::GameObject& panel, const std::string& name, float size,
                        float top, float height, engine::Color color) {
    engine::Text& text = MakeText(rt, panel, name, "", size, {0.5f, 0}, {kPanel.x, height}, {0, top});
    text.alignment = engine::TextAnchor::UpperLeft;
    text.color = color;
    return text;
}

void AddButton(engine::Runtime& rt, engine::GameObject& panel, const std::string& name, const std::string& label,
               int column, int row, std::function<void()> press) {
    const float x = (static_cast<float>(column) - 1.5f) * (kButton.x + 20);
    const float y = 410 + static_cast<float>(row) * (kButton.y + 10);
    engine::Button& button = MakeButton(rt, panel, name, label, {0.5f, 0}, kButton, {x, y});
    button.onClick.push_back(std::move(press));
}

// The route the editor opens: the project's file of that id, else a packaged one to start
// from, else a new route of that id.
std::string RouteToOpen(engine::Runtime& rt, const EditorLaunch& launch) {
    if (launch.routeID.empty()) return "";
    if (auto text = rt.resources().LoadText("routes/" + launch.routeID)) return *text;
    return "";
}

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
    engine::GameObject& backdrop = Child(rt, &root, "EditorBackdrop");
    backdrop.AddComponent<engine::RectTransform>().Stretch();
    backdrop.AddComponent<engine::Image>().color = kBackdrop;

    engine::GameObject& gridObject = Child(rt, &root, "RouteGrid");
    auto& gridRect = gridObject.AddComponent<engine::RectTransform>();
    auto& customGrid = gridObject.AddComponent<CustomGrid>();
    customGrid.data = &rt.Asset<HoldObjectData>("HoldObjectData");
    auto& view = gridObject.AddComponent<RouteGridView>();
    view.grid = &customGrid;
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
    node.areas = catalogue.areas;
    node.routeToImport = RouteToOpen(rt, launch);
    // A new route, also what stays open when the route to import cannot be read.
    data.selectedDimensions = {10, 10};
    data.CreateNewRoute();
    data.currentRouteData->grade = 1;
    if (node.routeToImport.empty() && !launch.routeID.empty())
        data.routeID = data.currentRouteData->routeName = launch.routeID;
    // The catalogue knows the route's area and goals better than its file.
    for (const RouteMetadata& entry : catalogue.routes)
        if (entry.routeID == launch.routeID) data.sceneID = entry.sceneID;

    auto& editor = nodeObject.AddComponent<RouteEditorController>();
    editor.editorData = &data;
    editor.node = &node;
    editor.view = &view;
    editor.rules = rules;
    editor.catalogue = catalogue;
    editor.launch = &launch;
    editor.holdColors = static_cast<int>(std::size(wall_style::kHoldColors));
    editor.routeText = &PanelText(rt, panel, "RouteText", 38, 0, 190, kPanelText);
    editor.verdictText = &PanelText(rt, panel, "VerdictText", 40, 195, 140, kVerdictText);
    editor.statusText = &PanelText(rt, panel, "StatusText", 28, 340, 66, kHelpText);
    PanelText(rt, panel, "HelpText", 26, 772, 128, kHelpText).text = kHelp;

    RouteEditorController* e = &editor;
    AddButton(rt, panel, "SaveButton", "Save", 0, 0, [e] { e->Save(); });
    AddButton(rt, panel, "AreaButton", "Area", 1, 0, [e] { e->CycleArea(); });
    AddButton(rt, panel, "GradeDownButton", "Grade -", 2, 0, [e] { e->ChangeGrade(-1); });
    AddButton(rt, panel, "GradeUpButton", "Grade +", 3, 0, [e] { e->ChangeGrade(1); });
    AddButton(rt, panel, "WiderButton", "Wider", 0, 1, [e] { e->Resize(1, 0); });
    AddButton(rt, panel, "NarrowerButton", "Narrower", 1, 1, [e] { e->Resize(-1, 0); });
    AddButton(rt, panel, "TallerButton", "Taller", 2, 1, [e] { e->Resize(0, 1); });
    AddButton(rt, panel, "ShorterButton", "Shorter", 3, 1, [e] { e->Resize(0, -1); });
    AddButton(rt, panel, "SuggestedGoalsButton", "Use goals", 0, 2, [e] { e->UseSuggestedGoals(); });
    AddButton(rt, panel, "GoalsDownButton", "Goals -", 1, 2, [e] { e->ChangeGoals(-1); });
    AddButton(rt, panel, "GoalsUpButton", "Goals +", 2, 2, [e] { e->ChangeGoals(1); });
    AddButton(rt, panel, "ColourButton", "Colour", 3, 2, [e] { e->CycleColour(); });
    AddButton(rt, panel, "FinishButton", "Finish", 0, 3, [e] { e->ToggleTopOut(); });
    AddButton(rt, panel, "PlayTestButton", "Play-test", 1, 3, [e] { e->PlayTest(); });
    AddButton(rt, panel, "NameButton", "Name", 2, 3, [e] { e->ToggleNaming(); });
}

} // namespace

void RegisterEditorScene(engine::Runtime& runtime) { runtime.RegisterScene(kEditorScene, BuildEditor); }

} // namespace scenes
