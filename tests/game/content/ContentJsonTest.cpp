/*
 * Pins down how content records travel to and from JSON: route files, the catalogue of routes and
 * areas, and the save game. The parse functions fill a record handed in by reference and answer
 * with a bool, leaving a message in the error string when they refuse. The write tests compare the
 * exact text and then parse that text again, so a reader and its writer have to change together.
 * Tests share no state, though the save game test parses twice into one record.
 */
#include "game/content/ContentJson.h"

#include "game/content/ContentRecords.h"

#include <gtest/gtest.h>

namespace topout {
namespace {

// Unknown members (comment, version and the z of a dimension) must not make the parse fail. The
// stale one-cell holds inside routeData must not displace the real list in holdsData, which has 3
// * 2 = 6 entries.
TEST(ContentJsonTest, RouteFileWithExtraMembersAndNestedHolds) {
    const std::string text = R"({
      "routeData": {"routeID": "gravity_is_real", "routeName": "Gravity", "gymID": "g", "grade": 4,
                    "dimensions": {"x": 3.0, "y": 2.0}, "starMoves": [9, 7, 5], "boulderID": 2,
                    "holdColor": 1, "canTop": false, "comment": "ignored",
                    "holds": {"routeID": "stale", "holdArrayFlat": [0], "lockArrayFlat": [], "dimensions": {"x": 1, "y": 1}}},
      "holdsData": {"routeID": "gravity_is_real", "holdArrayFlat": [7, 0, 0, 0, 0, 6],
                    "lockArrayFlat": ["0000", "", "", "", "", "0001"], "dimensions": {"x": 3, "y": 2, "z": 9}},
      "version": 7
    })";
    RouteContent content;
    std::string error;
    // Asserted rather than expected, because the checks below index into the parsed lists and
    // would read past the end of an empty one.
    ASSERT_TRUE(ParseRouteContent(text, content, error)) << error;
    const RouteRuntime& r = content.routeData;
    EXPECT_EQ(r.routeID, "gravity_is_real");
    EXPECT_EQ(r.routeName, "Gravity");
    EXPECT_EQ(r.grade, 4);
    EXPECT_EQ(r.dimensions, engine::Vector2(3, 2));
    // The extra parentheses keep the preprocessor from splitting the braced list into several
    // macro arguments at its commas.
    EXPECT_EQ(r.starMoves, (std::vector<int>{9, 7, 5}));
    EXPECT_EQ(r.boulderID, 2);
    EXPECT_EQ(r.holdColor, 1);
    EXPECT_FALSE(r.canTop);
    EXPECT_EQ(content.holdsData.holdArrayFlat, (std::vector<int>{7, 0, 0, 0, 0, 6}));
    EXPECT_EQ(content.holdsData.lockArrayFlat[5], "0001");
    EXPECT_EQ(content.holdsData.dimensions, engine::Vector2(3, 2));
}

// An empty holdsData object still parses: the reader does not insist on a grid, so callers can
// receive 0 by 0 dimensions. A route that leaves out canTop gets true.
TEST(ContentJsonTest, MissingMembersKeepTheirDefaults) {
    RouteContent content;
    std::string error;
    ASSERT_TRUE(ParseRouteContent(R"({"routeData": {"routeID": "x"}, "holdsData": {}})", content, error))
        << error;
    EXPECT_EQ(content.routeData.routeID, "x");
    EXPECT_TRUE(content.routeData.canTop);
    EXPECT_TRUE(content.holdsData.lockArrayFlat.empty());
    EXPECT_EQ(content.holdsData.dimensions, engine::Vector2(0, 0));
}

// Null is tolerated for lists only; a null routeID is refused in the table of wrong types below.
TEST(ContentJsonTest, ListsWrittenAsNullCountAsMissing) {
    RouteContent content;
    std::string error;
    ASSERT_TRUE(ParseRouteContent(
        R"({"routeData": {"routeID": "x", "starMoves": null},
            "holdsData": {"holdArrayFlat": [7, 6], "lockArrayFlat": null, "dimensions": {"x": 1, "y": 2}}})",
        content, error))
        << error;
    EXPECT_TRUE(content.routeData.starMoves.empty());
    EXPECT_TRUE(content.holdsData.lockArrayFlat.empty());
    EXPECT_EQ(content.holdsData.holdArrayFlat, (std::vector<int>{7, 6}));

    Metadata catalogue;
    ASSERT_TRUE(ParseMetadata(R"({"routes": [{"routeID": "x", "moveGoals": null}], "areas": null})", catalogue,
                              error))
        << error;
    ASSERT_EQ(catalogue.routes.size(), 1u);
    EXPECT_TRUE(catalogue.routes[0].moveGoals.empty());
    EXPECT_TRUE(catalogue.areas.empty());

    // One level is read together with no sends at all, so the lists of a parsed save can differ in
    // length. Code that pairs them by index has to check the size first.
    SaveGame save;
    ASSERT_TRUE(ParseSaveGame(R"({"levels": ["x"], "stars": [2], "sends": null})", save, error)) << error;
    EXPECT_EQ(save.stars, (std::vector<int>{2}));
    EXPECT_TRUE(save.sends.empty());
}

// The message gives the path to the bad value: members joined by dots, list positions counted from
// zero in brackets, and "document" for the root itself.
TEST(ContentJsonTest, AWrongTypeNamesWhereItIsAndLeavesTheRecordAlone) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The numbers sit at the edges of their types. 4294967296 is 2^32, which would wrap to 0 if
    // simply cut to 32 bits; -2147483649 is one below the smallest 32-bit integer; 1e300 fits a
    // double but is far beyond the largest float.
    const Case cases[] = {
        {R"({"holdsData": {"holdArrayFlat": [0, 1, 2, "3"]}})",
         "holdsData.holdArrayFlat[3]: expected a number"},
        {R"({"holdsData": {"lockArrayFlat": ["0000", 1]}})", "holdsData.lockArrayFlat[1]: expected a text"},
        {R"({"routeData": {"dimensions": {"x": "3"}}})", "routeData.dimensions.x: expected a number"},
        {R"({"routeData": {"dimensions": [3, 2]}})", "routeData.dimensions: expected an object"},
        {R"({"routeData": {"canTop": 1}})", "routeData.canTop: expected true or false"},
        {R"({"routeData": {"grade": 3.5}})", "routeData.grade: expected a 32-bit whole number"},
        {R"({"routeData": {"grade": 4294967296}})", "routeData.grade: expected a 32-bit whole number"},
        {R"({"routeData": {"grade": -2147483649}})", "routeData.grade: expected a 32-bit whole number"},
        {R"({"routeData": {"dimensions": {"x": 1e300}}})", "routeData.dimensions.x: expected a 32-bit float"},
        {R"({"routeData": {"routeID": null}})", "routeData.routeID: expected a text"},
        {R"({"holdsData": 5})", "holdsData: expected an object"},
        {R"([])", "document: expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RouteContent content;
        // Filled in beforehand so that a failed parse which cleared or replaced the record would
        // show up.
        content.routeData.routeID = "untouched";
        std::string error;
        EXPECT_FALSE(ParseRouteContent(c.text, content, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(content.routeData.routeID, "untouched");
    }
}

// Covers empty input, cut-off input, text after a complete document and a byte that is not valid
// UTF-8.
TEST(ContentJsonTest, MalformedTextIsAnErrorNotAThrow) {
    for (const char* text : {"", "{", "{\"routeData\": }", "nul", "{} trailing", "\xff"}) {
        SCOPED_TRACE(text);
        RouteContent content;
        std::string error;
        EXPECT_FALSE(ParseRouteContent(text, content, error));
        EXPECT_FALSE(error.empty());
        // The JSON library starts its exception texts with this prefix, so finding it would mean a
        // raw library message had reached the caller.
        EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
    }
}

// The value decides, not the spelling: 6.0 is read as 6, while 3.5 is refused in the table above.
TEST(ContentJsonTest, WholeNumbersWrittenWithAFractionAreAccepted) {
    Metadata metadata;
    std::string error;
    ASSERT_TRUE(ParseMetadata(R"({"areas": [{"sceneID": "Alpine", "unlockPoints": 6.0}]})", metadata, error))
        << error;
    EXPECT_EQ(metadata.areas[0].unlockPoints, 6);
}

TEST(ContentJsonTest, RouteFilesAreWrittenInFieldOrderAndReadBack) {
    RouteContent content;
    content.routeData.routeID = "r";
    content.routeData.dimensions = {2, 1};
    content.routeData.starMoves = {3, 2, 1};
    content.routeData.canTop = false;
    content.holdsData.routeID = "r";
    content.holdsData.holdArrayFlat = {7, 6};
    content.holdsData.lockArrayFlat = {"0000", "1000"};
    content.holdsData.dimensions = {2, 1};
    const std::string text = WriteRouteContent(content);
    // Exact text, so member order, the lack of spaces and floats written as 2.0 are all part of
    // the format. The holds nested in routeData come out with their defaults, since only
    // content.holdsData was filled.
    EXPECT_EQ(
        text,
        R"({"routeData":{"routeID":"r","routeName":"","gymID":"","grade":0,"dimensions":{"x":2.0,"y":1.0},)"
        R"("starMoves":[3,2,1],"boulderID":0,"holdColor":0,"canTop":false,"holds":{"routeID":"",)"
        R"("holdArrayFlat":[],"lockArrayFlat":[],"dimensions":{"x":0.0,"y":0.0}}},)"
        R"("holdsData":{"routeID":"r","holdArrayFlat":[7,6],"lockArrayFlat":["0000","1000"],)"
        R"("dimensions":{"x":2.0,"y":1.0}}})");
    RouteContent back;
    std::string error;
    ASSERT_TRUE(ParseRouteContent(text, back, error)) << error;
    // Writing the parsed record again compares every written field at once.
    EXPECT_EQ(WriteRouteContent(back), text);
}

TEST(ContentJsonTest, CatalogueAndSaveGameRoundTrip) {
    Metadata metadata;
    // Filled by position: 3 lands in grade and 0 in unlockPoints. Swapping two members of the same
    // type would still compile, but the text below would no longer match.
    metadata.routes.push_back({"a", "Alpine", "Ay \"quoted\"", 3, 0, {12, 9, 7}});
    metadata.areas.push_back({"Alpine", "Alpine", 4});
    const std::string catalogue = WriteMetadata(metadata);
    EXPECT_EQ(
        catalogue,
        R"({"routes":[{"routeID":"a","sceneID":"Alpine","displayName":"Ay \"quoted\"","grade":3,)"
        R"("unlockPoints":0,"moveGoals":[12,9,7]}],"areas":[{"sceneID":"Alpine","displayName":"Alpine",)"
        R"("unlockPoints":4}]})");
    Metadata back;
    std::string error;
    ASSERT_TRUE(ParseMetadata(catalogue, back, error)) << error;
    EXPECT_EQ(WriteMetadata(back), catalogue);

    // Also by position, in the order the text lists them. The last two members stay empty, and the
    // expected text ends at flashes, so an empty assisted list is not written.
    SaveGame save{{"a", "b"}, {2, 0}, {1, 3}, {9, 99999}, {true, false}, {true, false}, {}, {}};
    const std::string text = WriteSaveGame(save);
    EXPECT_EQ(text, R"({"levels":["a","b"],"stars":[2,0],"attempts":[1,3],"bestMoves":[9,99999],)"
                    R"("sends":[true,false],"flashes":[true,false]})");
    SaveGame read;
    ASSERT_TRUE(ParseSaveGame(text, read, error)) << error;
    EXPECT_EQ(read.levels, save.levels);
    EXPECT_EQ(read.bestMoves, save.bestMoves);
    EXPECT_EQ(read.flashes, save.flashes);
    EXPECT_TRUE(read.assisted.empty());

    // Routes topped with slower timers are a list of their own at the end, read back as written;
    // an older build reading the file passes over it.
    save.assisted = {"b"};
    const std::string assisted = WriteSaveGame(save);
    // Drops the closing brace of the earlier text and appends the new member, which proves
    // everything before it is unchanged.
    EXPECT_EQ(assisted, text.substr(0, text.size() - 1) + R"(,"assisted":["b"]})");
    ASSERT_TRUE(ParseSaveGame(assisted, read, error)) << error;
    EXPECT_EQ(read.assisted, save.assisted);
    // Entries of assisted must be texts, so the number 3 fails the whole parse.
    EXPECT_FALSE(ParseSaveGame(R"({"levels":[],"assisted":[3]})", read, error));
    EXPECT_NE(error.find("assisted"), std::string::npos) << error;
}

} // namespace
} // namespace topout
