/*
 * Checks the tutorial's data side without a runtime: the progress kept by a path, the wrapping of
 * prompt words and the parsing of the lesson resource. The parser has two levels of failure, and
 * the tests keep them apart. A fault in the resource as a whole makes the parse return false and
 * leaves the content as it was, while a fault in one route drops that route, notes the reason in
 * the skipped list and still returns true. The last test reads the packaged resource itself.
 */
#include "game/tutorial/TutorialPath.h"
#include "game/tutorial/TutorialTextPrompt.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace topout {
namespace {

// The two arrays run in parallel, one status for each cell, so the statuses are sized from the
// cells after these have been moved in.
TutorialPath PathOf(std::vector<engine::Vector2> cells) {
    TutorialPath path;
    path.positionArray = std::move(cells);
    path.statusArray.assign(path.positionArray.size(), false);
    return path;
}

TEST(TutorialPath, ACellListedTwiceIsReachedOnceAndThePathCompletesWhenEveryCellIs) {
    TutorialPath path = PathOf({{2, 1}, {2, 2}, {2, 1}});
    EXPECT_FALSE(path.GetPositionStatus({2, 1}));
    EXPECT_FALSE(path.HasPosition({1, 2}));
    // The cell (2, 1) stands at indexes 0 and 2, and this one call has to mark both. Otherwise the
    // path could not be complete after (2, 2) is marked below.
    path.SetPositionStatus({2, 1}, true);
    EXPECT_TRUE(path.GetPositionStatus({2, 1}));
    EXPECT_FALSE(path.IsComplete());
    path.SetPositionStatus({2, 2}, true);
    EXPECT_TRUE(path.IsComplete());
    path.Reset();
    EXPECT_FALSE(path.GetPositionStatus({2, 2}));
    // With no cells there is none left to reach, so an empty path counts as complete.
    EXPECT_TRUE(PathOf({}).IsComplete());
}

TEST(TutorialPrompt, LongWordsWrapAtSpacesIntoLinesThatFit) {
    // The first line is 19 characters long; adding " the" would make 23, over the limit of 20, so
    // the break falls before that word.
    EXPECT_EQ(WrapWords("Move the hands with the arrow keys!", 20),
              (std::vector<std::string>{"Move the hands with", "the arrow keys!"}));
    // Leading, trailing and repeated spaces vanish, leaving one space between words.
    EXPECT_EQ(WrapWords("  a   b ", 20), (std::vector<std::string>{"a b"}));
    // A word longer than the limit is not cut; it gets a line to itself and runs over the width.
    EXPECT_EQ(WrapWords("unbreakablewordhere x", 5), (std::vector<std::string>{"unbreakablewordhere", "x"}));
    EXPECT_TRUE(WrapWords("", 5).empty());
    EXPECT_EQ(WrapWords("Move the hands with I, J, K, L!", 20),
              (std::vector<std::string>{"Move the hands with", "I, J, K, L!"}));
    // Filling the line greedily would give "Now the feet: W A S", which is 19 characters and fits,
    // but would part the D from its keys. The run of single letters moves to the next line as one
    // piece.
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
        {R"({"handColor": [1, 0], "routes": []})", "\"handColor\" must be four numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TutorialContent content;
        // A route is put in beforehand, so the count of 1 after the failed parse shows that the
        // old content was neither cleared nor added to.
        content.routes["kept"] = {};
        std::string error;
        EXPECT_FALSE(ParseTutorialContent(c.text, content, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(content.routes.size(), 1u);
    }
}

TEST(TutorialContent, ARouteEntryOfTheWrongShapeLosesItsLessonsAndTheOthersKeepTheirs) {
    const struct {
        const char* route;
        const char* reason;
    } cases[] = {
        {R"({"paths": []})", "routes[1]: needs a \"routeID\""},
        {R"(7)", "routes[1]: needs a \"routeID\""},
        {R"({"routeID": "r", "jumpTrigger": [1]})", "r: jumpTrigger: a cell"},
        {R"({"routeID": "r", "paths": [{"bodyPart": "knees", "cells": []}]})", "r: a path's \"bodyPart\""},
        {R"({"routeID": "r", "paths": [{"bodyPart": "feet", "cells": [[1.5, 2]]}]})", "whole numbers"},
        {R"({"routeID": "r", "paths": {}})", "r: \"paths\" must be a list"},
        {R"({"routeID": "r", "demos": [{"at": [2, 3], "moves": [1]}]})", "r: a demonstration"},
        {R"({"routeID": "r", "demos": 4})", "r: \"demos\" must be a list"},
        // Members of the wrong type used to abort the game when a climb started.
        {R"({"routeID": "r", "lockLesson": 1})", "r: \"lockLesson\": expected true or false"},
        {R"({"routeID": "r", "afterTutorial": "true"})", "r: \"afterTutorial\": expected true or false"},
        {R"({"routeID": "r", "paths": [{"bodyPart": "feet", "cells": [], "prompt": 5}]})",
         "r: \"prompt\": expected a text"},
        {R"({"routeID": "r", "paths": [{"bodyPart": "feet", "cells": [], "keysPrompt": null}]})",
         "r: \"keysPrompt\": expected a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        // The colours are valid and a good route comes first, so the tested entry is the one thing
        // wrong. It has index 1, which is why entries without a usable routeID are reported as
        // "routes[1]", while the others are reported by their id "r".
        const std::string text = R"({"handColor":[0,0,0,1],"feetColor":[0,0,0,1],"routes":[{"routeID":"good"},)" +
                                 std::string(c.route) + "]}";
        TutorialContent content;
        std::string error;
        // A bad route does not fail the parse; its reason is looked for in the skipped list, not
        // in the error text.
        ASSERT_TRUE(ParseTutorialContent(text, content, error)) << error;
        EXPECT_EQ(content.routes.count("good"), 1u);
        EXPECT_EQ(content.routes.count("r"), 0u);
        ASSERT_EQ(content.skipped.size(), 1u);
        EXPECT_NE(content.skipped[0].find(c.reason), std::string::npos) << content.skipped[0];
    }
}

TEST(TutorialContent, ThePackagedLessonsAlternateHandsAndFeetAndTheKeysWordingNamesTheKeys) {
    std::ifstream in(std::string(TOPOUT_ASSETS_DIR) + "/tutorial.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TutorialContent content;
    std::string error;
    ASSERT_TRUE(ParseTutorialContent(text, content, error)) << error;
    for (const char* routeID : {"right_left_right", "count_your_steps"}) {
        SCOPED_TRACE(routeID);
        // This has to stop the test before at() is called, which throws when the key is absent.
        ASSERT_TRUE(content.routes.count(routeID));
        const std::vector<TutorialPath>& paths = content.routes.at(routeID).paths;
        EXPECT_EQ(paths.front().bodyPart, 0);
        for (size_t i = 0; i < paths.size(); ++i) {
            // The first path is for body part 0, the hands, and neighbours must differ; index 0
            // has no neighbour before it.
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
