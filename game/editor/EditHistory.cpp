/*
 * Keeps whole snapshots of the edited route and moves them between three places: the undo steps,
 * the current state and the redo steps. Record must run after each edit, because it compares the
 * editor's data with `current`, the state left by the call before.
 */
#include "game/editor/EditHistory.h"

#include "game/content/ContentJson.h"
#include "game/editor/RouteEditorData.h"

#include <algorithm>

namespace topout {

EditorState EditorState::Of(const RouteEditorData& data) {
    EditorState state;
    state.route = data.currentRoute;
    state.routeID = data.routeID;
    state.canTop = data.canTop;
    state.sceneID = data.sceneID;
    state.moveGoals = data.moveGoals;
    state.text = WriteRouteContent(data.currentRoute);
    return state;
}

void EditorState::ApplyTo(RouteEditorData& data) const {
    data.currentRoute = route;
    data.routeID = routeID;
    data.canTop = canTop;
    data.sceneID = sceneID;
    data.moveGoals = moveGoals;
    data.selectedDimensions = route.routeData.dimensions;
    // The picked cell stays, within the grid as it is now, and shows what it holds now.
    data.PickHold(std::min(static_cast<int>(data.selectedHold.x), data.Width() - 1),
                  std::min(static_cast<int>(data.selectedHold.y), data.Height() - 1));
}

bool EditorState::operator==(const EditorState& other) const {
    // The written text stands in for the whole route, so only the fields kept outside it are
    // compared one by one.
    return text == other.text && routeID == other.routeID && canTop == other.canTop && sceneID == other.sceneID &&
           moveGoals == other.moveGoals;
}

void EditHistory::Reset(const RouteEditorData& data) {
    undo.clear();
    redo.clear();
    current = saved = EditorState::Of(data);
}

bool EditHistory::Record(const RouteEditorData& data) {
    EditorState now = EditorState::Of(data);
    // An edit that changed nothing adds no step and leaves the redo steps alone.
    if (now == current) return false;
    undo.push_back(std::move(current));
    // The 201st step pushes out the oldest one.
    if (undo.size() > kDepth) undo.pop_front();
    redo.clear();
    current = std::move(now);
    return true;
}

bool EditHistory::Undo(RouteEditorData& data) {
    if (undo.empty()) return false;
    redo.push_back(std::move(current));
    current = std::move(undo.back());
    undo.pop_back();
    current.ApplyTo(data);
    return true;
}

bool EditHistory::Redo(RouteEditorData& data) {
    if (redo.empty()) return false;
    // No depth check is needed: Undo and Redo only pass steps across, and Record empties `redo`,
    // so both lists together never exceed kDepth.
    undo.push_back(std::move(current));
    current = std::move(redo.back());
    redo.pop_back();
    current.ApplyTo(data);
    return true;
}

} // namespace topout
