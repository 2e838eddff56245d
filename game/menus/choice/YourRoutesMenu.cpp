/*
 * Lists the routes kept in the player's data folder a page at a time, and lets the player climb,
 * edit, share or delete each one, start a new one or add one from a code. The row objects are made
 * once in Build(); Refresh() reads the folder again and fills them from firstShown on, and a row's
 * buttons know only their place on the page. Three panels lie over the body, and while one is open
 * the body takes no input. ClosePanels() is the one way back from them and also ends typing.
 * Results and refusals reach the player through Say(), or through the code panel's own note.
 */
#include "game/menus/choice/YourRoutesMenu.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/focus/UiPage.h"
#include "game/content/ContentManager.h"
#include "game/content/ShareCode.h"
#include "game/core/EventManager.h"
#include "game/editor/EditorLaunch.h"
#include "game/editor/PlayerRoutes.h"
#include "game/editor/RouteCheck.h"
#include "game/editor/RouteProject.h"
#include "game/menus/MenuKit.h"
#include "game/menus/choice/ChoiceFlow.h"
#include "game/menus/choice/ChoiceLook.h"
#include "game/replay/ReplayStore.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace topout {

using namespace menu_kit;
using namespace choice_look;

namespace {

// Rows are 270 high at a pitch of 300, which leaves 30 between them.
constexpr float kRowTop = 420;
constexpr float kRowPitch = 300;
constexpr Vector2 kRowSize{kColumn, 270};
// Four of these with 12 between them take 4 * 208 + 3 * 12 = 868 of the row's width.
constexpr Vector2 kRowButton{208, engine::ui_style::kMinTouchTarget};
constexpr Vector2 kPageButton{300, engine::ui_style::kMinTouchTarget};
// Three of these with 20 between them take 880, which fits the 960 wide panel.
constexpr Vector2 kPanelButton{280, engine::ui_style::kMinTouchTarget};
constexpr Vector2 kPanel{960, 820};

// Gives for example "Alpine   grade 3   stars at 5 7 9 moves". A scene that matches no area is
// shown by its id, and a route without move goals has no stars part.
std::string AboutLine(const RouteMetadata& route) {
    const ContentManager* content = ContentManager::instance();
    std::string area = route.sceneID;
    if (content)
        for (const AreaMetadata& a : content->routeMetadata.areas)
            if (a.sceneID == route.sceneID) area = a.displayName;
    std::string goals;
    for (const int g : route.moveGoals) goals += (goals.empty() ? "" : " ") + std::to_string(g);
    return area + "   grade " + std::to_string(route.grade) + (goals.empty() ? "" : "   stars at " + goals + " moves");
}

// The code broken into lines that fit the panel.
std::string Wrapped(const std::string& code, size_t width) {
    // Cuts by length alone: 70 characters at width 30 become lines of 30, 30 and 10. The width
    // must be above 0, or `at` would never advance. Used for display only; the clipboard gets the
    // code in one piece.
    std::string lines;
    for (size_t at = 0; at < code.size(); at += width) lines += (at ? "\n" : "") + code.substr(at, width);
    return lines;
}

// A sentence broken at its spaces into lines of at most `width` characters (a longer word
// keeps its own line).
std::string WrapWords(const std::string& text, size_t width) {
    // Fills each line as far as it goes. At width 10 "your route is here" gives "your route", as 4
    // + 1 + 5 just fits, and then "is here".
    std::string lines, line;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        // An empty line takes its word whatever the length, so an overlong word does not put an
        // empty line before itself.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines += (lines.empty() ? "" : "\n") + line;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
    }
    // The last line is still in `line` when the loop ends. The break goes in only between two
    // parts that both have text, so a single line or an empty text comes back without one.
    return lines + (lines.empty() || line.empty() ? "" : "\n") + line;
}

// The line length for messages in the small font: the status and the note of the code panel.
constexpr size_t kSmallLine = 52;

// Returns the CanvasGroup of the dimmed layer, through which the panel is opened and closed, and
// hands the card for its contents back in `card`.
engine::CanvasGroup& Panel(engine::Runtime& rt, engine::GameObject& page, const std::string& name,
                           engine::GameObject*& card) {
    engine::GameObject& layer = DimLayer(rt, page, name);
    // A page of its own: Escape closes it, the keys stay inside it.
    layer.AddComponent<engine::UiPage>();
    card = &SolidPanel(rt, layer, name + "Card", kPanel);
    return *layer.GetComponent<engine::CanvasGroup>();
}

// Centres a line of buttons on the card. A step is 280 + 20 = 300, so two columns stand at -150
// and 150, and three at -300, 0 and 300.
engine::Button& PanelButton(engine::Runtime& rt, engine::GameObject& card, const std::string& name,
                            const std::string& label, int column, int columns, float top) {
    const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * (kPanelButton.x + 20);
    return MakeButton(rt, card, name, label, {0.5f, 0}, kPanelButton, {x, top});
}

} // namespace

// Each showing starts clean: no panel open, no old message, and the list read again from the
// folder, which the editor may have changed in the meantime.
void YourRoutesMenu::Shown() {
    BaseMenu::Shown();
    ClosePanels();
    if (status) status->text.clear();
    Refresh();
}

// Closes an open panel first and leaves the page only when there is none. `typing` stands for the
// code panel, since OpenCodeEntry() sets it and ClosePanels() clears it.
void YourRoutesMenu::Cancel() {
    if (typing || (sharePanel && sharePanel->interactable) || (deletePanel && deletePanel->interactable)) {
        ClosePanels();
        return;
    }
    Back();
}

// Replaces `routes`, so pointers got from RouteAt() before it no longer hold.
void YourRoutesMenu::Refresh() {
    std::string unreadable;
    routes = ListOwnRoutes(dataDir, &unreadable);
    // Keeps firstShown on the start of a page that exists. With 3 rows to a page and 6 routes
    // left, the last start is (6 - 1) / 3 * 3 = 3, so a page that began at 6 falls back to 3 after
    // its only route was deleted. An empty list gives 0.
    firstShown = std::clamp(firstShown, 0, std::max(0, static_cast<int>(routes.size()) - 1) / kRowsPerPage * kRowsPerPage);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const RouteMetadata* route = RouteAt(i);
        rows[static_cast<size_t>(i)].object->SetActive(route != nullptr);
        if (!route) continue;
        rows[static_cast<size_t>(i)].name->text = route->displayName.empty() ? route->routeID : route->displayName;
        rows[static_cast<size_t>(i)].about->text = AboutLine(*route);
    }
    // The first case that fits wins: a missing folder and a failed read are told apart from a list
    // that is simply empty.
    if (emptyText)
        emptyText->text = dataDir.empty()        ? "This game keeps no data folder, so it cannot keep routes."
                          : !unreadable.empty() ? WrapWords("Your routes cannot be read: " + unreadable, 40)
                          : routes.empty()      ? "No routes yet. Make one, or enter a friend's code."
                                                : "";
    if (earlierBtn) earlierBtn->SetActive(firstShown > 0);
    if (laterBtn) laterBtn->SetActive(firstShown + kRowsPerPage < static_cast<int>(routes.size()));
}

// Turns a place on the page into a route, or null when the place is outside the page or past the
// end of the list. The pointer goes into `routes` and holds until the next Refresh().
const RouteMetadata* YourRoutesMenu::RouteAt(int row) const {
    const int index = firstShown + row;
    return row >= 0 && row < kRowsPerPage && index < static_cast<int>(routes.size()) ? &routes[static_cast<size_t>(index)]
                                                                                    : nullptr;
}

// Moves by whole pages, so firstShown stays a multiple of kRowsPerPage. Only the lower end is held
// here; Refresh() pulls it back from beyond the last page.
void YourRoutesMenu::Turn(int pages) {
    if (!choice_flow::Usable(gameObject())) return;
    firstShown = std::max(0, firstShown + pages * kRowsPerPage);
    Refresh();
}

// The log gets the sentence in one line; only the shown text is wrapped.
void YourRoutesMenu::Say(const std::string& text) {
    if (status) status->text = WrapWords(text, kSmallLine);
    engine::Log::Info("your routes: " + text);
}

// Needs no page object, so the editor's play-test can call it as well as the Play button. On false
// `problem` says why and no climb has been started.
bool YourRoutesMenu::PlayOwnRoute(const std::string& dataDir, const std::string& routeID, std::string& problem) {
    RouteMetadata entry;
    if (!ChooseOwnRoute(dataDir, routeID, entry, problem)) return false;
    choice_flow::StartCheckedClimb(entry);
    return true;
}

// Looks the route up in a fresh reading of the folder and not in the page's list, then hands its
// entry and file text to ContentManager as the free climb. `chosen` is written only after all of
// that has worked.
bool YourRoutesMenu::ChooseOwnRoute(const std::string& dataDir, const std::string& routeID, RouteMetadata& chosen,
                                    std::string& problem) {
    const std::vector<RouteMetadata> own = ListOwnRoutes(dataDir);
    const auto entry = std::find_if(own.begin(), own.end(), [&](const RouteMetadata& r) { return r.routeID == routeID; });
    if (entry == own.end()) {
        problem = "there is no route " + routeID + " in " + dataDir + "/routes";
        return false;
    }
    std::string text;
    const std::string path = ContentRoutePath(dataDir, routeID);
    if (!engine::ReadWholeFile(path, text, &problem)) {
        // ReadWholeFile() has put its reason in `problem`; the path goes in front of it.
        problem = path + ": " + problem;
        return false;
    }
    // The player's own route came from their list, and its way back and next go back to it.
    if (!ContentManager::SetFreeClimb(*entry, text, kMenuName, problem)) return false;
    chosen = *entry;
    return true;
}

// Left() comes only after the climb has started, so a route that cannot be read leaves the player
// on the page with the reason.
void YourRoutesMenu::Play(int row) {
    const RouteMetadata* route = RouteAt(row);
    if (!route || !choice_flow::Usable(gameObject())) return;
    std::string problem;
    if (!PlayOwnRoute(dataDir, route->routeID, problem)) {
        Say("Cannot climb it: " + problem);
        return;
    }
    Left();
}

// Hands the editor its orders through the shared EditorLaunch asset, which is filled completely
// before the scene is loaded. The id may belong to a saved route or, from NewRoute(), to one that
// is still to be made.
void YourRoutesMenu::OpenEditor(const std::string& routeID) {
    engine::Runtime& rt = gameObject().runtime();
    auto& launch = rt.Asset<EditorLaunch>("EditorLaunch");
    launch.contentDir = dataDir;
    launch.routeID = routeID;
    launch.inGame = true;
    // The asset outlasts one visit to the editor, so flags from an earlier one are cleared here.
    launch.unsavedEdits = launch.closeAsked = launch.closing = false;
    // Play-test in the game itself: a free climb of the saved route.
    launch.playTest = [dir = dataDir](const std::string& id, bool, std::string& problem) {
        // Uses the captured copy of the folder and a static method, so it does not need this page
        // to be alive when the editor calls it. The bool argument is ignored.
        return PlayOwnRoute(dir, id, problem);
    };
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, EditorLaunch::kScene);
    Left();
    rt.LoadScene(EditorLaunch::kScene);
}

void YourRoutesMenu::Edit(int row) {
    const RouteMetadata* route = RouteAt(row);
    if (route && choice_flow::Usable(gameObject())) OpenEditor(route->routeID);
}

// The ids of the loaded catalogue, which a new route of the player must not take. Empty when there
// is no ContentManager.
std::vector<std::string> YourRoutesMenu::TakenIds() const {
    std::vector<std::string> taken;
    if (const ContentManager* content = ContentManager::instance())
        for (const RouteMetadata& r : content->routeMetadata.routes) taken.push_back(r.routeID);
    return taken;
}

// The folder is checked before the editor opens, so the player does not build a route that could
// not be kept.
void YourRoutesMenu::NewRoute() {
    if (!choice_flow::Usable(gameObject())) return;
    if (dataDir.empty()) {
        Say("There is no data folder to keep a route in.");
        return;
    }
    OpenEditor(FreeOwnRouteId(dataDir, TakenIds()));
}

// The panels hang under the page beside the body, not inside it, so switching the body off leaves
// the open panel usable.
void YourRoutesMenu::Open(engine::CanvasGroup* panel) {
    if (!panel) return;
    panel->alpha = 1;
    panel->interactable = panel->blocksRaycasts = true;
    if (body) body->interactable = body->blocksRaycasts = false;
}

// Closes whichever panel is open and can be called when none is. Text input is switched off only
// if this page had switched it on, which is why `typing` is tested before it is cleared.
void YourRoutesMenu::ClosePanels() {
    for (engine::CanvasGroup* panel : {sharePanel, deletePanel, codePanel}) {
        if (!panel) continue;
        panel->alpha = 0;
        panel->interactable = panel->blocksRaycasts = false;
    }
    if (body) body->interactable = body->blocksRaycasts = true;
    if (typing) gameObject().runtime().SetTextInput(false);
    typing = false;
}

void YourRoutesMenu::AskDelete(int row) {
    const RouteMetadata* route = RouteAt(row);
    if (!route || !choice_flow::Usable(gameObject())) return;
    // The id is kept rather than the row, since a row stands for another route as soon as the list
    // is filled anew.
    pendingDelete = route->routeID;
    if (deleteQuestion)
        deleteQuestion->text = "Delete " + (route->displayName.empty() ? route->routeID : route->displayName) +
                               "?\nIt cannot be brought back.";
    Open(deletePanel);
}

// Acts on the id AskDelete() stored. The panel closes first, so the body with its status line is
// back in use whether or not the deletion works.
void YourRoutesMenu::ConfirmDelete() {
    std::string problem;
    // A copy, because pendingDelete is emptied before the deletion; a second press then finds no
    // id and does nothing.
    const std::string id = pendingDelete;
    ClosePanels();
    if (id.empty()) return;
    pendingDelete.clear();
    if (!DeleteOwnRoute(dataDir, id, problem)) {
        Say("Not deleted: " + problem);
        return;
    }
    // Its best climb goes with it.
    std::error_code ignored;
    // With an error_code remove() does not throw, and a route that was never climbed has no replay
    // to remove. A failure here does not turn the deletion into an error.
    if (const std::string replay = replay_store::PathOf(id); !replay.empty()) std::filesystem::remove(replay, ignored);
    Say("Deleted " + id + ".");
    // Also steps back a page when the deleted route was the only one on the last page.
    Refresh();
}

// Makes the code before any panel opens, so a route that gives no code only leaves a message. The
// result stays in the member `code`, from which CopyCode() takes it.
void YourRoutesMenu::ShowShare(int row) {
    const RouteMetadata* route = RouteAt(row);
    if (!route || !choice_flow::Usable(gameObject())) return;
    RouteContent content;
    std::string problem;
    // The second step runs only when the file was read, and both leave their reason in `problem`.
    if (!ReadRouteFile(ContentRoutePath(dataDir, route->routeID), content, problem) ||
        !EncodeShareCode(content, code, problem)) {
        Say("No code for it: " + problem);
        return;
    }
    if (shareTitle) shareTitle->text = route->displayName.empty() ? route->routeID : route->displayName;
    if (shareCode) shareCode->text = Wrapped(code, 30);
    engine::Log::Info("share code of " + route->routeID + ": " + code);
    Open(sharePanel);
    // The code is copied as the panel opens, and this also fills the note; the Copy button does
    // the same again.
    CopyCode();
}

void YourRoutesMenu::CopyCode() {
    if (code.empty() || !shareNote) return;
    shareNote->text = gameObject().runtime().SetClipboard(code)
                          ? "Copied: paste it to a friend."
                          : "Copy it by hand: this device has no clipboard for the game.";
}

// Starts with an empty field each time. From here on Update() reads the keys, until ClosePanels()
// clears `typing` and switches the text input off again.
void YourRoutesMenu::OpenCodeEntry() {
    if (!choice_flow::Usable(gameObject())) return;
    if (dataDir.empty()) {
        Say("There is no data folder to keep a route in.");
        return;
    }
    typed.clear();
    if (codeNote) codeNote->text = "Type the code, or paste it.";
    Open(codePanel);
    typing = true;
    gameObject().runtime().SetTextInput(true);
}

// Replaces what was typed so far and does not add to it. The text is trimmed before it is cut to
// kMaxTyped, so what the trimming removes does not count towards the limit. Update() draws the
// result.
void YourRoutesMenu::PasteCode() {
    const std::string pasted = gameObject().runtime().Clipboard();
    if (pasted.empty()) {
        if (codeNote) codeNote->text = "The clipboard is empty.";
        return;
    }
    typed = TrimShareCode(pasted).substr(0, kMaxTyped);
}

// Works without a page: the catalogue comes from the runtime's resources, not from
// ContentManager's loaded one. On false `problem` holds the reason; `routeID` may have been set by
// then, so it counts only on true.
bool YourRoutesMenu::KeepSharedCode(engine::Runtime& rt, const std::string& dataDir, const std::string& text,
                                    std::string& routeID, std::string& said, std::string& problem) {
    if (dataDir.empty()) {
        problem = "there is no data folder to keep a route in";
        return false;
    }
    const std::string trimmed = TrimShareCode(text);
    std::vector<std::string> taken;
    Metadata catalogue;
    if (!ContentManager::ReadCatalogue(rt.resources(), catalogue, problem)) return false;
    for (const RouteMetadata& r : catalogue.routes) taken.push_back(r.routeID);
    // A packaged route keeps its id: the shared one takes another.
    routeID = SharedRouteId(trimmed);
    if (std::find(taken.begin(), taken.end(), routeID) != taken.end()) routeID = FreeOwnRouteId(dataDir, taken, "shared_");
    SolverRules rules;
    SharedRoute route;
    // The order matters: the rules are needed to read the route, and the write comes last, so a
    // code refused by an earlier step puts nothing in the folder.
    if (!LoadSolverRules(rt.resources(), true, rules, problem) || !ReadSharedRoute(trimmed, routeID, rules, route, problem) ||
        !WriteSharedRoute(dataDir, route, catalogue.areas, problem))
        return false;
    said = "Added " + routeID + ": " + route.verdict.Verdict() + ".";
    return true;
}

// Reached from the Add button and from Return in Update(). A refused code leaves the panel open
// and the typed text in place, so the player can correct it.
void YourRoutesMenu::AddCode() {
    if (!typing) return;
    std::string id, said, problem;
    if (!KeepSharedCode(gameObject().runtime(), dataDir, typed, id, said, problem)) {
        if (codeNote) codeNote->text = WrapWords("Not added: " + problem, kSmallLine);
        engine::Log::Info("your routes: code refused: " + problem);
        return;
    }
    ClosePanels();
    // Said after the panel has closed, since the status line belongs to the body underneath.
    Say(said);
    Refresh();
}

void YourRoutesMenu::Back() {
    if (!choice_flow::Usable(gameObject())) return;
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "TITLE_MENU");
    Left();
}

// Idle unless the code panel is open. Each frame takes either a paste or the typed keys, then
// redraws the field, and looks at Return last.
void YourRoutesMenu::Update() {
    if (!typing || !codeField) return;
    const engine::Input& input = gameObject().runtime().input;
    // A paste skips the typed text of this frame, so the V of the shortcut does not end up in the
    // code as well.
    if (input.GetKey(engine::Key::Ctrl) && input.GetKeyDown(engine::Key::V)) {
        PasteCode();
    } else {
        // Keeps characters 33 to 126, the visible ASCII ones: spaces and line breaks are dropped,
        // and so is anything beyond ASCII. Past kMaxTyped further characters are ignored.
        for (const char c : input.typedText())
            if (typed.size() < kMaxTyped && static_cast<unsigned char>(c) > 32 && static_cast<unsigned char>(c) < 127)
                typed.push_back(c);
        if (input.GetKeyDown(engine::Key::Backspace) && !typed.empty()) typed.pop_back();
    }
    // The underscore serves as a cursor and is wrapped with the code: after 30 characters it
    // stands alone on the second line.
    codeField->text = Wrapped(typed + "_", 30);
    // Comes after the typed text was taken in, so characters arriving in the same frame as Return
    // still belong to the code.
    if (input.GetKeyDown(engine::Key::Return)) AddCode();
}

YourRoutesMenu& YourRoutesMenu::Build(engine::Runtime& rt, engine::GameObject& menus) {
    engine::GameObject& page = MakePage(rt, menus, kMenuName);
    Veil(rt, page);
    auto& self = page.AddComponent<YourRoutesMenu>();
    self.dataDir = rt.dataFolder().dir();
    // The handlers below keep this plain pointer; their buttons are all children of the page that
    // owns the component.
    YourRoutesMenu* p = &self;

    // Everything except the three panels goes under this body, so that one CanvasGroup can switch
    // it all off while a panel is open.
    engine::GameObject& bodyObject = Child(rt, &page, "YourRoutesBody");
    bodyObject.AddComponent<engine::RectTransform>().Stretch();
    self.body = &bodyObject.AddComponent<engine::CanvasGroup>();
    engine::Button& back = BackButton(rt, bodyObject);
    back.onClick.push_back([p] { p->Back(); });
    // A phone on its side stands the routes in a column on the left, the rest on the right.
    constexpr float kShortLeft = -470, kShortRight = 480;
    engine::Text& title =
        MakeText(rt, bodyObject, "YourRoutesTitle", "Your routes", kTitle, {0.5f, 0}, {1000, 130}, {0, 190});
    title.bold = true;
    OnShortScreen(title.gameObject(), {0.5f, 0}, {900, 130}, {kShortRight, 100});
    self.status = &MakeText(rt, bodyObject, "YourRoutesStatus", "", kSmall, {0.5f, 0}, {1000, 90}, {0, 310});
    OnShortScreen(self.status->gameObject(), {0.5f, 0}, {900, 90}, {kShortRight, 240});
    self.emptyText = &MakeText(rt, bodyObject, "YourRoutesEmpty", "", kBody, {0.5f, 0}, {1000, 200}, {0, 560});
    OnShortScreen(self.emptyText->gameObject(), {0.5f, 0}, {860, 300}, {kShortLeft, 400});

    // One entry for each button of a row; the loop below counts to 4 and has to match the table.
    const struct {
        const char* name;
        const char* label;
        void (YourRoutesMenu::*press)(int);
    } actions[] = {{"playRouteBtn", "Play", &YourRoutesMenu::Play},
                   {"editRouteBtn", "Edit", &YourRoutesMenu::Edit},
                   {"shareRouteBtn", "Share", &YourRoutesMenu::ShowShare},
                   {"deleteRouteBtn", "Delete", &YourRoutesMenu::AskDelete}};
    // A fixed set of rows that Refresh() fills, shows or hides. The `i` a handler captures is the
    // place on the page, which RouteAt() turns into a route when the button is pressed.
    for (int i = 0; i < kRowsPerPage; ++i) {
        engine::GameObject& row =
            MakePanel(rt, bodyObject, "OwnRoute" + std::to_string(i), {0.5f, 0}, kRowSize,
                      {0, kRowTop + kRowPitch * static_cast<float>(i)});
        // A short screen has a pitch of 280, which leaves 10 between the 270 high rows.
        OnShortScreen(row, {0.5f, 0}, kRowSize, {kShortLeft, 200 + 280 * static_cast<float>(i)});
        Row made{&row, nullptr, nullptr};
        made.name = &Aligned(MakeText(rt, row, "ownRouteName", "", kHeading, {0.5f, 0}, {kRowSize.x - 60, 70}, {0, 20}),
                             engine::TextAnchor::MiddleLeft);
        made.about = &Aligned(MakeText(rt, row, "ownRouteAbout", "", kSmall, {0.5f, 0}, {kRowSize.x - 60, 50}, {0, 88}),
                              engine::TextAnchor::MiddleLeft, result_look::kSoftText);
        for (int a = 0; a < 4; ++a) {
            // The step is 208 + 12 = 220, so the four buttons stand at -330, -110, 110 and 330
            // around the row's middle.
            const float x = (static_cast<float>(a) - 1.5f) * (kRowButton.x + 12);
            engine::Button& button =
                MakeButton(rt, row, actions[a].name, actions[a].label, {0.5f, 0}, kRowButton, {x, 132});
            // `press` is copied out of the table, which is local to Build() and gone when the
            // button is used.
            button.onClick.push_back([p, i, press = actions[a].press] { (p->*press)(i); });
        }
        self.rows.push_back(made);
    }
    // Where the next row would begin if the page had one more, so the page buttons follow the
    // number of rows.
    const float pagesTop = kRowTop + kRowPitch * kRowsPerPage;
    engine::Button& earlier = MakeButton(rt, bodyObject, "earlierRoutesBtn", "Earlier", {0.5f, 0}, kPageButton,
                                         {-170, pagesTop});
    OnShortScreen(earlier.gameObject(), {0.5f, 0}, kPageButton, {kShortRight - 170, 360});
    earlier.onClick.push_back([p] { p->Turn(-1); });
    self.earlierBtn = &earlier.gameObject();
    engine::Button& later = MakeButton(rt, bodyObject, "laterRoutesBtn", "More", {0.5f, 0}, kPageButton,
                                       {170, pagesTop});
    OnShortScreen(later.gameObject(), {0.5f, 0}, kPageButton, {kShortRight + 170, 360});
    later.onClick.push_back([p] { p->Turn(1); });
    self.laterBtn = &later.gameObject();

    engine::Button& make = MakeButton(rt, bodyObject, "newRouteBtn", "New route", {0.5f, 1}, kSecondButton, {0, -330});
    MakePrimary(make);
    make.defaultAction = true;
    make.onClick.push_back([p] { p->NewRoute(); });
    OnShortScreen(make.gameObject(), {0.5f, 1}, kSecondButton, {kShortRight, -330});
    engine::Button& enter =
        MakeButton(rt, bodyObject, "enterCodeBtn", "Enter a code", {0.5f, 1}, kSecondButton, {0, -170});
    enter.onClick.push_back([p] { p->OpenCodeEntry(); });
    OnShortScreen(enter.gameObject(), {0.5f, 1}, kSecondButton, {kShortRight, -170});

    // Used for all three panels in turn: each call of Panel() points it at the new card, so a
    // panel's contents must be made before the next call.
    engine::GameObject* card = nullptr;
    self.sharePanel = &Panel(rt, page, "SharePanel", card);
    self.shareTitle = &MakeText(rt, *card, "shareTitle", "", kHeading, {0.5f, 0}, {880, 90}, {0, 50});
    self.shareCode = &MakeText(rt, *card, "shareCodeText", "", kBody, {0.5f, 0}, {880, 330}, {0, 160});
    self.shareNote = &Caption(rt, *card, "shareNote", "", kSmall, {0.5f, 0}, {880, 80}, {0, 510});
    PanelButton(rt, *card, "copyCodeBtn", "Copy", 0, 2, 630).onClick.push_back([p] { p->CopyCode(); });
    engine::Button& closeShare = PanelButton(rt, *card, "closeShareBtn", "Close", 1, 2, 630);
    closeShare.cancelAction = closeShare.defaultAction = true;
    closeShare.onClick.push_back([p] { p->ClosePanels(); });

    self.deletePanel = &Panel(rt, page, "DeletePanel", card);
    self.deleteQuestion = &MakeText(rt, *card, "deleteQuestion", "", kBody, {0.5f, 0}, {880, 300}, {0, 150});
    engine::Button& yes = PanelButton(rt, *card, "confirmDeleteBtn", "Delete", 0, 2, 630);
    yes.onClick.push_back([p] { p->ConfirmDelete(); });
    engine::Button& no = PanelButton(rt, *card, "cancelDeleteBtn", "Cancel", 1, 2, 630);
    // Cancel is the default as well as the way out, so deleting takes a press of the Delete button
    // itself.
    no.cancelAction = no.defaultAction = true;
    no.onClick.push_back([p] { p->ClosePanels(); });

    self.codePanel = &Panel(rt, page, "CodePanel", card);
    MakeText(rt, *card, "codeTitle", "Enter a code", kHeading, {0.5f, 0}, {880, 90}, {0, 50});
    // Starts as Update() draws an empty entry, with the cursor alone.
    self.codeField = &MakeText(rt, *card, "codeField", "_", kBody, {0.5f, 0}, {880, 330}, {0, 160});
    self.codeNote = &Caption(rt, *card, "codeNote", "", kSmall, {0.5f, 0}, {880, 130}, {0, 480});
    PanelButton(rt, *card, "pasteCodeBtn", "Paste", 0, 3, 630).onClick.push_back([p] { p->PasteCode(); });
    PanelButton(rt, *card, "addCodeBtn", "Add", 1, 3, 630).onClick.push_back([p] { p->AddCode(); });
    engine::Button& cancel = PanelButton(rt, *card, "cancelCodeBtn", "Cancel", 2, 3, 630);
    // No button is the default in this panel: Update() handles Return itself and adds the code.
    cancel.cancelAction = true;
    cancel.onClick.push_back([p] { p->ClosePanels(); });
    return self;
}

} // namespace topout
