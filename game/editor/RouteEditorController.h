#pragma once

#include "engine/scene/Component.h"
#include "game/content/ContentRecords.h"
#include "game/editor/EditHistory.h"
#include "game/solver/RouteSolver.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Input;
class Text;
} // namespace engine

namespace topout {

class EditorLaunch;
class EditorNode;
class RouteEditorData;
class RouteGridView;

// The editor at the keyboard and mouse: arrows pick a cell (with L held they lock or unlock
// that side of it), 0 to 7 or the palette set its hold code and take that code as the brush,
// Return saves, Space play-tests, Ctrl+Z undoes and Ctrl+Shift+Z redoes, Escape closes; a click
// picks a cell, a click near a side of the picked cell locks or unlocks that side, and a drag
// paints the brush on every cell it crosses. After every change the solver's verdict on the
// route, its optimal climb and suggested star goals are shown at once. Closing with unsaved
// edits asks first: Save, Discard or Cancel.
class RouteEditorController : public engine::Component {
public:
    RouteEditorData* editorData = nullptr;
    EditorNode* node = nullptr;
    RouteGridView* view = nullptr;
    engine::Text* routeText = nullptr;
    engine::Text* verdictText = nullptr;
    engine::Text* statusText = nullptr;
    EditorLaunch* launch = nullptr;
    // The question before closing with unsaved edits, shown while it is asked.
    engine::GameObject* closePrompt = nullptr;
    engine::Text* closePromptText = nullptr;
    // The verdict's colours: climbable, not climbable.
    engine::Color climbableColor{1.0f, 0.84f, 0.36f, 1};
    engine::Color unclimbableColor{1.0f, 0.45f, 0.40f, 1};
    // The rules of the climb; whether jumps are open follows the route's area.
    SolverRules rules;
    Metadata catalogue;
    // Number of hold colours a route may use.
    int holdColors = 1;

    SolveResult verdict;
    std::vector<int> suggestedGoals;

    void Select(int x, int y);
    void MoveSelection(int dx, int dy);
    void SetCode(int code);
    // A palette entry: the brush, and the picked cell's code.
    void ChoosePalette(int code);
    int brush() const { return brushCode; }
    void Undo();
    void Redo();
    const EditHistory& history() const { return edits; }
    // Closes at once when everything is saved; otherwise asks.
    void RequestClose();
    void SaveAndClose();
    void DiscardAndClose();
    void CancelClose();
    bool asking() const { return isAsking; }
    // 0 left, 1 up, 2 right, 3 down.
    void ToggleLock(int side);
    void Resize(int dw, int dh);
    void CycleArea();
    void ChangeGrade(int delta);
    void CycleColour();
    void ToggleTopOut();
    // Starts (or ends) typing the route's name: typed text appends, Backspace takes the last
    // character back, Return or Escape ends it. No other key edits meanwhile.
    void ToggleNaming();
    bool naming() const { return isNaming; }
    void UseSuggestedGoals();
    void ChangeGoals(int delta);
    bool Save();
    // Saves, then climbs the route in its area scene and comes back here.
    void PlayTest();
    // Grid view and texts from the route as it is now; the verdict too after an edit (picking a
    // cell changes no verdict, and a big route takes a moment to solve).
    void Refresh(bool edited = true);

    bool JumpsAllowed() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Edited(const std::string& status);
    void Say(const std::string& status);
    void ShowPrompt(bool on);
    void Drag();
    void Paint(int x, int y);
    bool CellUnderMouse(int& x, int& y, int& side) const;
    void TypeName(const engine::Input& input);
    void Click();
    std::string RouteSummary() const;

    bool isNaming = false;
    bool isAsking = false;
    EditHistory edits;
    int brushCode = 4;
    // A drag: the cell it started on, the cell it is over, whether it has painted yet and how
    // many cells.
    int dragX = -1, dragY = -1, overX = -1, overY = -1;
    bool stroking = false;
    int paintedCells = 0;
};

} // namespace topout
