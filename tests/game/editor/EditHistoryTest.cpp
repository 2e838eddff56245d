/*
 * Exercises undo and redo on a real route editor record. Edits go into the data first and are then
 * recorded as steps; the tests compare the state's text, the step counts and the unsaved flag
 * while walking back and forth.
 */
#include "game/editor/EditHistory.h"

#include "game/editor/RouteEditorData.h"

#include <gtest/gtest.h>

namespace {

using topout::EditHistory;
using topout::RouteEditorData;

// The pick comes first because it loads the cell's own code into the selection and would overwrite
// a type set earlier.
void Paint(RouteEditorData& data, int x, int y, int code) {
    data.PickHold(x, y);
    data.selectedHoldType = code;
    data.UpdateHold();
}

TEST(EditHistory, UndoesAndRedoesEveryStepOfALongSessionInOrder) {
    RouteEditorData data;
    data.selectedDimensions = {10, 20};
    data.CreateNewRoute();
    EditHistory history;
    history.Reset(data);
    EXPECT_FALSE(history.Unsaved());
    // 150 edits, each cell of the first 15 rows in turn, and the texts after each.
    std::vector<std::string> after;
    for (int i = 0; i < 150; ++i) {
        // Codes run from 1 to 7 and never 0, so each paint changes a blank cell and leaves
        // something to record. Edit 149 puts code 3 at (9, 14).
        Paint(data, i % 10, i / 10, 1 + i % 7);
        ASSERT_TRUE(history.Record(data));
        after.push_back(topout::EditorState::Of(data).text);
    }
    EXPECT_FALSE(history.Record(data)) << "nothing changed since the last step";
    EXPECT_TRUE(history.Unsaved());
    // `after[i]` is the state once edit i was made, so the first undo, from edit 149, must land on
    // entry 148.
    for (int i = 148; i >= 0; --i) {
        ASSERT_TRUE(history.Undo(data));
        EXPECT_EQ(topout::EditorState::Of(data).text, after[static_cast<size_t>(i)]) << "undo to step " << i;
    }
    ASSERT_TRUE(history.Undo(data));
    EXPECT_EQ(data.currentHoldsData->holdArrayFlat, std::vector<int>(200, 0)) << "back to the blank grid";
    EXPECT_FALSE(history.Unsaved()) << "as it was opened";
    EXPECT_FALSE(history.Undo(data));
    for (int i = 0; i < 150; ++i) ASSERT_TRUE(history.Redo(data));
    EXPECT_EQ(topout::EditorState::Of(data).text, after.back());
    EXPECT_FALSE(history.Redo(data));

    // An edit after an undo drops what could have been redone; the picked cell stays put.
    history.Undo(data);
    data.PickHold(9, 19);
    data.sceneID = "SeaCliff";
    ASSERT_TRUE(history.Record(data));
    EXPECT_EQ(history.redoSteps(), 0u);
    history.Undo(data);
    EXPECT_EQ(data.sceneID, "Alpine") << "the catalogue's part of the route is undone too";
    EXPECT_EQ(data.selectedHold, engine::Vector2(9, 19));
}

TEST(EditHistory, KeepsTheLastStepsAndFollowsSizeAndSaves) {
    RouteEditorData data;
    data.selectedDimensions = {4, 4};
    data.CreateNewRoute();
    EditHistory history;
    history.Reset(data);
    // The codes alternate between 1 and 2, so each edit differs from the last. The 50 beyond the
    // limit push out the oldest steps.
    for (int i = 0; i < static_cast<int>(EditHistory::kDepth) + 50; ++i) {
        Paint(data, 0, 0, 1 + i % 2);
        history.Record(data);
    }
    EXPECT_EQ(history.undoSteps(), EditHistory::kDepth);

    // A resize is undone with the holds it cut off, and the picked cell moves into the grid.
    history.MarkSaved();
    // Two steps follow the save, the paint and the resize, so it takes two undos to be back at the
    // saved state.
    Paint(data, 3, 3, 6);
    history.Record(data);
    data.Resize(2, 2);
    history.Record(data);
    data.PickHold(1, 1);
    history.Undo(data);
    EXPECT_EQ(data.Width(), 4);
    EXPECT_EQ(data.currentHoldsData->GetHoldType(3, 3), 6);
    EXPECT_TRUE(history.Unsaved());
    history.Undo(data);
    EXPECT_FALSE(history.Unsaved()) << "back to what was saved";
    history.Redo(data);
    history.Redo(data);
    EXPECT_EQ(data.Width(), 2);
    history.Undo(data);
    // (3, 3) exists only in the 4 x 4 grid, so redoing the shrink has to move the pick.
    data.PickHold(3, 3);
    history.Redo(data);
    EXPECT_EQ(data.selectedHold, engine::Vector2(1, 1)) << "kept within the smaller grid";
}

} // namespace
