/*
 * Checks the tutorial's data side: the cells of a path and their reached flags, the wrapping of
 * prompt text, and the parsing of lesson content. The path and wrapping tests work on small values
 * built in place. The parsing tests feed ParseTutorialContent first with malformed snippets, then
 * with the packaged tutorial.json, whose lessons must follow the order and wording the game relies
 * on.
 */
#include "game/tutorial/TutorialPath.h"
#include "game/tutorial/TutorialTextPrompt.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace topout {
namespace {

// Gives the path one unreached flag for each cell, duplicates included, as the two arrays must
// have the same length.
TutorialPath PathOf(std::vector<engine::Vector2> cells) {
    TutorialPath path;
    path.positionArray = std::move(cells);
    path.statusArray.assign(path.positionArray.size(), false);
    return path;
}

TEST(TutorialPath, ACellListedTwiceIsReachedOnceAndThePathCompletesWhenEveryCellIs) {
    TutorialPath path = PathOf({{2, 1}, {2, 2}, {2, 1}});
    EXPECT_FALSE(path.GetPositionStatus({2, 1}));
    // The path holds {2, 1} but not {1, 2}, so x and y must both match in their own places.
    EXPECT_FALSE(path.HasPosition({1, 2}));
    // One call has to mark both entries of {2, 1}. If it marked just the first, the path would
    // still be incomplete after {2, 2} is reached.
    path.SetPositionStatus({2, 1}, true);
    EXPECT_TRUE(path.GetPositionStatus({2, 1}));
    EXPECT_FALSE(path.IsComplete());
    path.SetPositionStatus({2, 2}, true);
    EXPECT_TRUE(path.IsComplete());
    path.Reset();
    EXPECT_FALSE(path.GetPositionStatus({2, 2}));
    // With no cells there is nothing left to reach, so an empty path counts as complete.
    EXPECT_TRUE(PathOf({}).IsComplete());
}

TEST(TutorialPrompt, LongWordsWrapAtSpacesIntoLinesThatFit) {
    // "Move the hands with" takes 19 of the 20 characters, and adding " the" would make 23, so the
    // line breaks there.
    EXPECT_EQ(WrapWords("Move the hands with the arrow keys!", 20),
              (std::vector<std::string>{"Move the hands with", "the arrow keys!"}));
    EXPECT_EQ(WrapWords("  a   b ", 20), (std::vector<std::string>{"a b"}));
    // A word longer than the limit is neither cut nor dropped: it gets a line to itself and
    // overruns the 5 characters.
    EXPECT_EQ(WrapWords("unbreakablewordhere x", 5), (std::vector<std::string>{"unbreakablewordhere", "x"}));
    EXPECT_TRUE(WrapWords("", 5).empty());
    // Filling the line greedily would give "Now the feet: W A S", 19 characters, and leave the D
    // behind. The run of single letters moves down as a whole instead.
    EXPECT_EQ(WrapWords("Now the feet: W A S D to follow", 20),
              (std::vector<std::string>{"Now the feet:", "W A S D to follow"}))
        << "keys spelled out stay on one line";
    EXPECT_EQ(WrapWords("Hold A or I", 20), (std::vector<std::string>{"Hold A or I"}));
}

TEST(TutorialContent, AMalformedResourceIsRefusedWithItsReasonAndNothingIsKept) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"[1]", "not a JSON object"},
        {R"({"routes": 3})", "\"routes\" must be a list"},
        {R"({"routes": [{"paths": []}]})", "needs a \"routeID\""},
        {R"({"routes": [{"routeID": "r", "jumpTrigger": [1]}]})", "r: jumpTrigger: a cell"},
        {R"({"routes": [{"routeID": "r", "paths": [{"bodyPart": "knees", "cells": []}]}]})", "r: a path's \"bodyPart\""},
        {R"({"routes": [{"routeID": "r", "paths": [{"bodyPart": "feet", "cells": [[1.5, 2]]}]}]})", "whole numbers"},
        {R"({"handColor": [1, 0], "routes": []})", "\"handColor\" must be four numbers"},
        {R"({"routes": [{"routeID": "r", "demos": [{"at": [2, 3], "moves": [1]}]}]})", "r: a demonstration"},
        {R"({"routes": [{"routeID": "r", "demos": [{"moves": ["jump up"]}]}]})", "r: a demonstration"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TutorialContent content;
        // The content starts with one route, so a size of 1 after the refusal shows that no route
        // of the bad text was added.
        content.routes["kept"] = {};
        std::string error;
        EXPECT_FALSE(ParseTutorialContent(c.text, content, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(content.routes.size(), 1u);
    }
}

TEST(TutorialContent, ThePackagedLessonsAlternateHandsAndFeetAndTheKeysWordingNamesTheKeys) {
    std::ifstream in(std::string(TOPOUT_ASSETS_DIR) + "/tutorial.json");
    // The parentheses around the first iterator keep this line from being read as the declaration
    // of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TutorialContent content;
    std::string error;
    ASSERT_TRUE(ParseTutorialContent(text, content, error)) << error;
    for (const char* routeID : {"right_left_right", "count_your_steps"}) {
        SCOPED_TRACE(routeID);
        ASSERT_TRUE(content.routes.count(routeID));
        const std::vector<TutorialPath>& paths = content.routes.at(routeID).paths;
        // Body part 0 is the hands, so each lesson opens with a hands path, and the inequality
        // below then makes feet and hands take turns.
        EXPECT_EQ(paths.front().bodyPart, 0);
        for (size_t i = 0; i < paths.size(); ++i) {
            if (i > 0) {
                EXPECT_NE(paths[i].bodyPart, paths[i - 1].bodyPart);
            }
            const std::string& keys = paths[i].keysPrompt;
            EXPECT_NE(keys.find(paths[i].bodyPart == 0 ? "arrow keys" : "W A S D"), std::string::npos) << keys;
        }
    }
}

} // namespace
} // namespace topout
