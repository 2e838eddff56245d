// A route file opened in the editor: read and repaired, then edited a few cells, resized,
// undone and redone, and written; what it writes must open again with nothing to repair.
#include "fuzz/FuzzKit.h"
#include "game/content/ContentJson.h"
#include "game/editor/EditHistory.h"
#include "game/editor/RouteEditorData.h"
#include "game/editor/RouteProject.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    topout::RouteEditorData editor;
    std::vector<std::string> fixes;
    std::string error;
    if (!editor.ImportRoute(fuzz::Text(data, size), fixes, error)) return 0;
    const int w = editor.Width(), h = editor.Height();
    fuzz::Require(w >= 1 && h >= 1 && w <= topout::kMaxAuthorColumns && h <= topout::kMaxAuthorRows,
                  "an opened route has an author's size");
    const size_t cells = static_cast<size_t>(w) * static_cast<size_t>(h);
    fuzz::Require(editor.currentHoldsData->holdArrayFlat.size() == cells &&
                      editor.currentHoldsData->lockArrayFlat.size() == cells,
                  "an opened route has a hold and a lock per cell");

    topout::EditHistory history;
    history.Reset(editor);
    // Every corner and one step off each, then the middle.
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, 0}, {w - 1, 0}, {w, h - 1}, {0, h - 1}, {w - 1, h - 1}, {w / 2, h / 2}}) {
        editor.PickHold(x, y);
        editor.selectedHoldType = (x + y) % 8;
        editor.selectedLockType = "1010";
        editor.UpdateHold();
        history.Record(editor);
    }
    editor.Resize(std::max(1, w - 1), std::min(topout::kMaxAuthorRows, h + 1));
    history.Record(editor);
    while (history.Undo(editor)) {
    }
    fuzz::Require(!history.Unsaved(), "undoing every step gives the route as it was opened");
    while (history.Redo(editor)) {
    }

    const std::string written = topout::WriteRouteContent(editor.currentRoute);
    topout::RouteEditorData again;
    fuzz::Require(again.ImportRoute(written, fixes, error), "a route the editor writes opens again");
    fuzz::Require(topout::WriteRouteContent(again.currentRoute) == written, "a route the editor writes opens unchanged");
    return 0;
}
