#pragma once

#include "engine/scene/Component.h"
#include "game/content/ContentRecords.h"
#include "game/solver/RouteSolver.h"

#include <string>
#include <vector>

namespace engine {
class Input;
class Text;
} // namespace engine

namespace topout {

class EditorLaunch;
class EditorNode;
class RouteEditorData;
class RouteGridView;

// The editor at the keyboard and mouse: arrows pick a cell (with L held they lock or unlock
// that side of it), 0 to 7 set its hold code, Return saves, Space play-tests; a click picks a cell, a click near a
// side of the picked cell locks or unlocks that side. After every change the solver's verdict
// on the route, its optimal climb and suggested star goals are shown at once.
class RouteEditorController : public engine::Component {
public:
    RouteEditorData* editorData = nullptr;
    EditorNode* node = nullptr;
    RouteGridView* view = nullptr;
    engine::Text* routeText = nullptr;
    engine::Text* verdictText = nullptr;
    engine::Text* statusText = nullptr;
    EditorLaunch* launch = nullptr;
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
    void TypeName(const engine::Input& input);
    void Click();
    std::string RouteSummary() const;

    bool isNaming = false;
};

} // namespace topout
