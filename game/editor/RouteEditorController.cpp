/*
 * Turns keys and mouse into changes of one route and shows what the solver makes of the result.
 * Update reads the input each frame and calls the editing methods; these change the data and end
 * in Edited, which records an undo step, sets the status and calls Refresh. Refresh solves the
 * route again after a change and rewrites the view and the texts. Picking and typing use the
 * cheaper Refresh without a solve, and a paint stroke puts off both the record and the solve until
 * the button is released. Closing goes through RequestClose, which asks the history for unsaved
 * changes.
 */
#include "game/editor/RouteEditorController.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/climbing/rules/ClimbRules.h"
#include "game/content/RouteFileCheck.h"
#include "game/editor/EditorLaunch.h"
#include "game/editor/EditorNode.h"
#include "game/editor/RouteCheck.h"
#include "game/editor/RouteEditorData.h"
#include "game/editor/RouteGridView.h"
#include "game/editor/RouteProject.h"
#include "game/content/HoldCode.h"

#include <algorithm>

namespace topout {

namespace {

using engine::Key;

constexpr Key kCodeKeys[kHoldCodeCount] = {Key::Num0, Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5, Key::Num6, Key::Num7};
// Indexed by the side number, which is also the position of that side's character in a lock text.
const char* const kSideNames[] = {"left", "top", "right", "bottom"};
constexpr int kMaxGrade = 9;
constexpr size_t kMaxNameBytes = 48;

std::string Goals(const std::vector<int>& goals) {
    if (goals.empty()) return "none";
    std::string text;
    for (int g : goals) text += (text.empty() ? "" : " ") + std::to_string(g);
    return text;
}

// Breaks lines at blanks so none is longer than `width` characters: the panel is that wide.
std::string Wrapped(const std::string& text, size_t width) {
    // Blanks are replaced, never added, so the text keeps its length. With width 5, "ab cd ef"
    // grows to six characters at the second blank, which becomes the line break: "ab cd", then
    // "ef". A word longer than the width stays whole and the line breaks at the first blank after
    // it.
    std::string out;
    size_t lineStart = 0, lastBlank = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '\n') {
            lineStart = out.size();
            lastBlank = std::string::npos;
        } else if (text[i] == ' ') {
            lastBlank = out.size() - 1;
        }
        if (out.size() - lineStart > width && lastBlank != std::string::npos) {
            out[lastBlank] = '\n';
            lineStart = lastBlank + 1;
            lastBlank = std::string::npos;
        }
    }
    return out;
}

constexpr size_t kPanelColumns = 46;

// The status has room for two lines; a longer one ends in "...".
std::string TwoLines(const std::string& text) {
    // The cut falls just before the second line break; a text with one break or none comes back as
    // it is.
    const size_t first = text.find('\n');
    const size_t second = first == std::string::npos ? std::string::npos : text.find('\n', first + 1);
    return second == std::string::npos ? text : text.substr(0, second) + "...";
}

} // namespace

void RouteEditorController::Start() {
    if (node && !node->routeToImport.empty()) {
        // A failed import keeps the editor running and shows the reason. Of several fixes only the
        // first is spelled out: three fixes show the first and "(and 2 more)".
        if (!node->ImportRoute())
            Edited("could not read the route, a new one is open: " + node->problem);
        else if (!node->fixes.empty())
            Edited("import fixed: " + node->fixes.front() +
                   (node->fixes.size() > 1 ? " (and " + std::to_string(node->fixes.size() - 1) + " more)" : ""));
    }
    Refresh();
    // Comes after the import, so the history starts from the route that is now open and not from
    // the one before it.
    if (editorData) edits.Reset(*editorData);
}

bool RouteEditorController::JumpsAllowed() const {
    return editorData && climb_rules::AreaHasJumps(catalogue, editorData->sceneID);
}

void RouteEditorController::Select(int x, int y) {
    if (!editorData) return;
    editorData->PickHold(x, y);
    Refresh(false);
}

void RouteEditorController::MoveSelection(int dx, int dy) {
    if (!editorData) return;
    // The pick stops at the edge of the grid: on a width of 8, moving right from x 7 stays at 7.
    // The grid needs at least one cell, or the upper bound of the clamp falls below the lower.
    const int x = std::clamp(static_cast<int>(editorData->selectedHold.x) + dx, 0, editorData->Width() - 1);
    const int y = std::clamp(static_cast<int>(editorData->selectedHold.y) + dy, 0, editorData->Height() - 1);
    Select(x, y);
}

void RouteEditorController::SetCode(int code) {
    if (!editorData) return;
    if (code >= 0 && code < kHoldCodeCount) brushCode = code;
    editorData->selectedHoldType = code;
    // Writes the lock text along with the code, so selectedLockType must still be that of the
    // picked cell; PickHold sets both together.
    editorData->UpdateHold();
    const engine::Vector2 at = editorData->selectedHold;
    Edited("(" + std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y)) + ") is " +
           HoldCodeName(code));
}

void RouteEditorController::ChoosePalette(int code) { SetCode(code); }

void RouteEditorController::Undo() {
    if (!editorData) return;
    // Undo and Redo use Say and Refresh, not Edited, because Edited would try to record the
    // restored route as a new change.
    if (!edits.Undo(*editorData)) {
        Say("nothing to undo");
        return;
    }
    Say("undone; " + std::to_string(edits.undoSteps()) + " more to undo");
    Refresh();
}

void RouteEditorController::Redo() {
    if (!editorData) return;
    if (!edits.Redo(*editorData)) {
        Say("nothing to redo");
        return;
    }
    Say("redone; " + std::to_string(edits.redoSteps()) + " more to redo");
    Refresh();
}

void RouteEditorController::ShowPrompt(bool on) {
    isAsking = on;
    if (closePrompt) closePrompt->SetActive(on);
    if (on && closePromptText && editorData)
        closePromptText->text = "Save the changes to " + editorData->routeID + " before closing?";
}

void RouteEditorController::RequestClose() {
    // The request is taken once. Left set, it would make Update ask again on the next frame after
    // a Cancel.
    if (launch) launch->closeAsked = false;
    if (!edits.Unsaved()) {
        if (launch) launch->closing = true;
        return;
    }
    ShowPrompt(true);
}

void RouteEditorController::SaveAndClose() {
    ShowPrompt(false);
    // A save that fails leaves the editor open with its reason in the status, so the edits are not
    // lost.
    if (Save() && launch) launch->closing = true;
}

void RouteEditorController::DiscardAndClose() {
    ShowPrompt(false);
    if (launch) launch->closing = true;
}

void RouteEditorController::CancelClose() {
    ShowPrompt(false);
    // Dropped together with the close, so that a later close does not inherit the wish to quit.
    if (launch) launch->quitOnClose = false;
    Say("still editing");
}

void RouteEditorController::ToggleLock(int side) {
    if (!editorData || side < 0 || side > 3) return;
    std::string lock = editorData->selectedLockType;
    // The text is first brought to four characters of '0' or '1', so the index below is in range:
    // "1x" becomes "1x00" and then "1000". Toggling side 2 of "0100" gives "0110", and toggling
    // side 1 of that gives "0010".
    lock.resize(4, '0');
    for (char& c : lock)
        if (c != '1') c = '0';
    const bool locking = lock[static_cast<size_t>(side)] != '1';
    lock[static_cast<size_t>(side)] = locking ? '1' : '0';
    editorData->selectedLockType = lock;
    editorData->UpdateHold();
    Edited(std::string(locking ? "locked the " : "unlocked the ") + kSideNames[side] + " side (" + lock + ")");
}

void RouteEditorController::Resize(int dw, int dh) {
    if (!editorData) return;
    const int w = editorData->Width() + dw, h = editorData->Height() + dh;
    // A refused size leaves the grid alone, so the status reads the size back from the data
    // instead of using w and h.
    if (!editorData->Resize(w, h)) {
        Edited("the grid stays " + std::to_string(editorData->Width()) + " x " + std::to_string(editorData->Height()));
        return;
    }
    Edited("the grid is " + std::to_string(w) + " x " + std::to_string(h));
}

void RouteEditorController::CycleArea() {
    if (!editorData || catalogue.areas.empty()) return;
    auto it = std::find_if(catalogue.areas.begin(), catalogue.areas.end(),
                           [&](const AreaMetadata& a) { return a.sceneID == editorData->sceneID; });
    // Goes to the next area and from the last back to the first; a sceneID the catalogue does not
    // know also leads to the first. The new area can open or close the jumps, so the solve in
    // Edited may change the verdict although no hold did.
    it = it == catalogue.areas.end() || std::next(it) == catalogue.areas.end() ? catalogue.areas.begin() : std::next(it);
    editorData->sceneID = it->sceneID;
    Edited("area " + it->displayName + (JumpsAllowed() ? " (jumps open)" : " (no jumps)"));
}

void RouteEditorController::ChangeGrade(int delta) {
    if (!editorData) return;
    int& grade = editorData->currentRouteData->grade;
    grade = std::clamp(grade + delta, 1, kMaxGrade);
    Edited("grade " + std::to_string(grade));
}

void RouteEditorController::CycleColour() {
    if (!editorData) return;
    int& colour = editorData->currentRouteData->holdColor;
    // With 4 colours, 3 wraps to 0. A negative colour counts as 0 and so moves on to 1, and a
    // holdColors of 0 is raised to 1 because the remainder by zero is undefined.
    colour = (std::max(0, colour) + 1) % std::max(1, holdColors);
    Edited("hold colour " + std::to_string(colour));
}

void RouteEditorController::ToggleTopOut() {
    if (!editorData) return;
    editorData->canTop = !editorData->canTop;
    Edited(editorData->canTop ? "finishes with the top-out" : "finishes with the other finish");
}

void RouteEditorController::ToggleNaming() {
    if (!editorData) return;
    isNaming = !isNaming;
    // A window composes typed text only while asked to; a phone shows its keyboard.
    gameObject().runtime().SetTextInput(isNaming);
    // Typing refreshes the texts without recording, so the name typed since the start goes into
    // the history here, when naming ends, and one undo takes it back.
    Edited(isNaming ? "type the route's name; Return ends" : "named \"" + editorData->currentRouteData->routeName + "\"");
}

void RouteEditorController::TypeName(const engine::Input& input) {
    std::string& name = editorData->currentRouteData->routeName;
    const size_t before = name.size();
    // Where char is signed, the bytes of a UTF-8 character above ASCII are negative; without the
    // cast they would fail the test against 0x20 and be dropped as control characters.
    for (char c : input.typedText())
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f && name.size() < kMaxNameBytes) name += c;
    if (input.GetKeyDown(Key::Backspace))
        // One character back: the UTF-8 continuation bytes with it.
        while (!name.empty()) {
            const unsigned char last = static_cast<unsigned char>(name.back());
            name.pop_back();
            // For "é", stored as C3 A9, the first pass removes A9, whose top bits give 0x80, and
            // goes on; the second removes C3, whose top bits give 0xC0, and stops.
            if ((last & 0xC0) != 0x80) break;
        }
    if (input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::Escape)) {
        ToggleNaming();
        return;
    }
    if (name.size() != before || input.GetKeyDown(Key::Backspace)) Refresh(false);
}

void RouteEditorController::UseSuggestedGoals() {
    if (!editorData || suggestedGoals.empty()) return;
    editorData->moveGoals = suggestedGoals;
    Edited("star goals " + Goals(suggestedGoals));
}

void RouteEditorController::ChangeGoals(int delta) {
    if (!editorData) return;
    // A set that is not three goals is replaced first, and the change then applies to the
    // replacement. No goal drops below 1: 3 2 1 lowered by one becomes 2 1 1.
    if (editorData->moveGoals.size() != 3) editorData->moveGoals = suggestedGoals.empty() ? std::vector<int>{3, 2, 1} : suggestedGoals;
    for (int& g : editorData->moveGoals) g = std::max(1, g + delta);
    Edited("star goals " + Goals(editorData->moveGoals));
}

bool RouteEditorController::Save() {
    if (!node || !editorData) return false;
    // A route saved without star goals takes the suggested ones, so it can be played at once.
    const bool tookGoals = editorData->moveGoals.size() != 3 && !suggestedGoals.empty();
    if (tookGoals) editorData->moveGoals = suggestedGoals;
    // Goals taken above stay in the route even when the write fails; Edited then records them as a
    // change. The false return stops SaveAndClose from closing and PlayTest from starting the
    // climb.
    if (!node->SaveHolds()) {
        Edited("not saved: " + node->problem);
        return false;
    }
    Edited("saved " + ContentRoutePath(node->ContentDir(), editorData->routeID) +
           (tookGoals ? " with the suggested star goals" : ""));
    edits.MarkSaved();
    return true;
}

void RouteEditorController::PlayTest() {
    if (!launch || !launch->playTest) {
        Edited("play-testing is not available in this run");
        return;
    }
    // playTest is given the route's ID and not the route in memory, so the save has to succeed
    // before the climb starts.
    if (!Save()) return;
    const std::string id = editorData->routeID;
    // The game refuses what it cannot play: say why without starting it.
    std::string problem;
    if (!CheckRouteContent(editorData->currentRoute, problem)) {
        Edited("saved " + id + ", but the game refuses it: " + problem);
        return;
    }
    // The climb opens the jumps where the route's area has them, as the verdict counts them.
    if (launch->playTest(id, JumpsAllowed(), problem))
        Edited("back from climbing " + id);
    else
        Edited(problem.empty() ? "could not start the game to climb " + id : "the game refused " + id + ": " + problem);
}

// Every change goes through here: one step to undo, unless nothing changed.
void RouteEditorController::Edited(const std::string& status) {
    // Recorded before Refresh, because RouteSummary asks the history whether to show "unsaved".
    // Messages that come with no change pass through here too and rely on Record adding no step
    // for them.
    if (editorData) edits.Record(*editorData);
    Say(status);
    Refresh();
}

void RouteEditorController::Say(const std::string& status) {
    // The text is wrapped first, at 46 + 10 = 56 characters, since TwoLines counts the line breaks
    // that wrapping puts in.
    if (statusText) statusText->text = TwoLines(Wrapped(status, kPanelColumns + 10));
}

std::string RouteEditorController::RouteSummary() const {
    // Dereferences editorData without a test; Refresh, which calls this, has already returned when
    // it is null.
    const RouteRuntime& r = *editorData->currentRouteData;
    std::string area = editorData->sceneID;
    for (const AreaMetadata& a : catalogue.areas)
        if (a.sceneID == area) area = a.displayName;
    const int code = editorData->selectedHoldType;
    // While naming, a trailing "_" marks the place where typed text goes, and an empty name shows
    // as just that mark. Otherwise an empty name falls back to the route's ID.
    const std::string name = isNaming ? r.routeName + "_" : r.routeName.empty() ? editorData->routeID : r.routeName;
    return editorData->routeID + "  \"" + name + "\"\n" +
           std::to_string(editorData->Width()) + " x " + std::to_string(editorData->Height()) + "   " + area +
           "   grade " + std::to_string(r.grade) + "   colour " + std::to_string(r.holdColor) + "   " +
           (editorData->canTop ? "top-out" : "other finish") + "\nstar goals " + Goals(editorData->moveGoals) +
           "\npicked (" + std::to_string(static_cast<int>(editorData->selectedHold.x)) + ", " +
           std::to_string(static_cast<int>(editorData->selectedHold.y)) + "): " +
           HoldCodeName(code) + ", lock " +
           editorData->selectedLockType + "   brush " + HoldCodeName(brushCode) + (edits.Unsaved() ? "   unsaved" : "");
}

void RouteEditorController::Refresh(bool edited) {
    if (!editorData) return;
    // A copy, so the jumps of the present area are set without touching the shared rules.
    SolverRules now = rules;
    now.jumps = JumpsAllowed();
    if (edited) {
        if (node) node->ShowGrid();
        verdict = SolveRoute(editorData->currentRoute, now);
        // A route that cannot be climbed clears the suggestions, so UseSuggestedGoals then does
        // nothing and Save has none to fill in.
        suggestedGoals = verdict.solvable ? SuggestStarGoals(verdict.optimum) : std::vector<int>{};
    }
    if (view) {
        view->selected = editorData->selectedHold;
        view->handsPath = verdict.hands;
        view->feetPath = verdict.feet;
    }
    if (routeText) routeText->text = RouteSummary();
    if (verdictText) {
        std::string text = verdict.solvable ? "Climbable: " + verdict.Verdict() + (now.jumps ? " with jumps" : "")
                                            : "Not climbable: " + verdict.reason;
        if (verdict.solvable) {
            text += "\nsuggested star goals " + Goals(suggestedGoals);
            const auto& goals = editorData->moveGoals;
            // The size test comes first because min_element must not be dereferenced on an empty
            // list. With goals 20 17 15 and an optimum of 16, the text names 15.
            if (goals.size() == 3 && *std::min_element(goals.begin(), goals.end()) < verdict.optimum)
                text += "\nthe star goal " + std::to_string(*std::min_element(goals.begin(), goals.end())) +
                        " cannot be met";
        }
        verdictText->text = Wrapped(text, kPanelColumns);
        verdictText->color = verdict.solvable ? climbableColor : unclimbableColor;
    }
}

// The order of the tests decides who gets a key. The closing question comes first and leaves only
// Escape, then naming takes the keyboard, then Ctrl holds back the plain keys and the mouse.
// Escape therefore cancels the question or ends the name before it can ask to close.
void RouteEditorController::Update() {
    const engine::Input& input = gameObject().runtime().input;
    // Set ahead of the early returns, so it stays current while the question is open or a name is
    // being typed.
    if (launch) launch->unsavedEdits = edits.Unsaved();
    if (isAsking) {
        if (input.GetKeyDown(Key::Escape)) CancelClose();
        return;
    }
    if (launch && launch->closeAsked) RequestClose();
    if (isNaming && editorData) {
        TypeName(input);
        return;
    }
    if (input.GetKey(Key::Ctrl)) {
        if (input.GetKeyDown(Key::Z)) input.GetKey(Key::Shift) ? Redo() : Undo();
        return;
    }
    if (input.GetKeyDown(Key::Escape)) {
        RequestClose();
        return;
    }
    const bool locking = input.GetKey(Key::L);
    const struct {
        Key key;
        int dx, dy, side;
    } arrows[] = {{Key::Left, -1, 0, 0}, {Key::Up, 0, 1, 1}, {Key::Right, 1, 0, 2}, {Key::Down, 0, -1, 3}};
    for (const auto& a : arrows)
        if (input.GetKeyDown(a.key)) locking ? ToggleLock(a.side) : MoveSelection(a.dx, a.dy);
    for (int code = 0; code < kHoldCodeCount; ++code)
        if (input.GetKeyDown(kCodeKeys[code])) SetCode(code);
    if (input.GetKeyDown(Key::Return)) Save();
    if (input.GetKeyDown(Key::Space)) PlayTest();
    // Click must run before Drag: it stores the cell where the press began, which Drag needs to
    // see a stroke. Drag runs on every frame that gets here, as it also has to notice the release.
    if (input.GetMouseButtonDown()) Click();
    Drag();
}

bool RouteEditorController::CellUnderMouse(int& x, int& y, int& side) const {
    if (!view) return false;
    const engine::Input& input = gameObject().runtime().input;
    const auto* rect = view->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return false;
    const engine::Vector2 mouse = input.mousePosition();
    // The mouse's y is turned over to match the rectangle: on a screen 720 high, 100 becomes 620.
    const engine::Vector2 point{mouse.x, input.screenSize.y - mouse.y};
    return view->CellAt(rect->ScreenRect(input.screenSize), point, x, y, side);
}

// A press that leaves its cell paints the brush on that cell and every one it crosses; the
// stroke is one step to undo.
void RouteEditorController::Drag() {
    const engine::Input& input = gameObject().runtime().input;
    if (!editorData) return;
    // dragX is -1 until a press lands on a cell, so a press that began outside the grid never
    // paints.
    if (input.GetMouseButton() && dragX >= 0) {
        int x = 0, y = 0, side = -1;
        // Off the grid or still on the same cell nothing is painted, but the stroke stays alive
        // and goes on when the mouse comes back.
        if (!CellUnderMouse(x, y, side) || (x == overX && y == overY)) return;
        if (!stroking) {
            stroking = true;
            paintedCells = 0;
            // The starting cell is painted only now that the mouse has left it, so a plain click
            // picks a cell without changing its code.
            Paint(dragX, dragY);
        }
        Paint(x, y);
        overX = x;
        overY = y;
        // Only the grid is redrawn during the stroke; the solve waits for the release.
        if (node) node->ShowGrid();
        return;
    }
    if (stroking)
        Edited("painted " + std::to_string(paintedCells) + (paintedCells == 1 ? " cell " : " cells ") +
               HoldCodeName(brushCode));
    stroking = false;
    dragX = dragY = overX = overY = -1;
}

void RouteEditorController::Paint(int x, int y) {
    // A cell that already has the brush's code is not counted, so crossing it twice adds one at
    // most.
    if (editorData->currentHoldsData->GetHoldType(x, y) == brushCode) return;
    editorData->currentHoldsData->UpdateHoldType(x, y, brushCode);
    ++paintedCells;
    // Keeps the editor's copy of the picked cell in step. Otherwise the next UpdateHold, say from
    // a lock toggle, would write the old code back over the paint.
    if (x == static_cast<int>(editorData->selectedHold.x) && y == static_cast<int>(editorData->selectedHold.y))
        editorData->selectedHoldType = brushCode;
}

void RouteEditorController::Click() {
    if (!view || !editorData) return;
    int x = 0, y = 0, side = -1;
    if (!CellUnderMouse(x, y, side)) return;
    dragX = overX = x;
    dragY = overY = y;
    // Compared before Select moves the pick, so the first click on a cell only picks it and a
    // later one near a side toggles the lock. A negative side means the click was not near one.
    const bool picked = x == static_cast<int>(editorData->selectedHold.x) && y == static_cast<int>(editorData->selectedHold.y);
    if (picked && side >= 0) {
        ToggleLock(side);
        return;
    }
    Select(x, y);
}

} // namespace topout
