#pragma once

#include "game/content/ContentRecords.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace topout {

class RouteEditorData;

// What an edit can change: the route file and what the catalogue keeps beside it. The picked
// cell is not part of it: undo leaves the author where they are.
struct EditorState {
    RouteContent route;
    std::string routeID;
    bool canTop = false;
    std::string sceneID;
    std::vector<int> moveGoals;
    // The route file's text, to tell two states apart.
    std::string text;

    static EditorState Of(const RouteEditorData& data);
    void ApplyTo(RouteEditorData& data) const;
    bool operator==(const EditorState& other) const;
};

// Undo and redo in the editor: a copy of the route before each edit, the last kDepth of them.
// An edit after an undo drops what could have been redone.
class EditHistory {
public:
    static constexpr size_t kDepth = 200;

    // Starts over from `data` as it is now (a route opened or saved counts as saved).
    void Reset(const RouteEditorData& data);
    // After an edit: true (and one more step to undo) when `data` differs from before it.
    bool Record(const RouteEditorData& data);
    bool Undo(RouteEditorData& data);
    bool Redo(RouteEditorData& data);
    // The route as it is now was saved: what is edited from here is unsaved.
    void MarkSaved() { saved = current; }
    bool Unsaved() const { return !(current == saved); }
    size_t undoSteps() const { return undo.size(); }
    size_t redoSteps() const { return redo.size(); }

private:
    std::deque<EditorState> undo;
    std::vector<EditorState> redo;
    EditorState current;
    EditorState saved;
};

} // namespace topout
