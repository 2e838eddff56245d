/*
 * Checks that a route can be turned into a short text code and back without loss, and that damaged
 * codes are refused with a useful reason. The routes come from the packaged assets or the small
 * Ladder, pass through EncodeShareCode and DecodeShareCode, and are compared cell by cell or by
 * encoding them again. ReadSharedRoute adds a climbability check, using solver rules loaded from
 * the assets.
 */
#include "game/content/ShareCode.h"

#include "engine/store/AtomicFile.h"
#include "engine/store/Resources.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "game/editor/PlayerRoutes.h"
#include "game/editor/RouteCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace {

using topout::RouteContent;

// Expectations are used because gtest's ASSERT macros return without a value, which a function
// returning a route cannot do. After a failed read or parse the caller gets whatever the route
// holds by then.
RouteContent Packaged(const std::filesystem::path& file) {
    std::string text, error;
    RouteContent route;
    EXPECT_TRUE(engine::ReadWholeFile(file.string(), text));
    EXPECT_TRUE(topout::ParseRouteContent(text, route, error)) << file << ": " << error;
    return route;
}

std::vector<std::filesystem::path> PackagedRoutes() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TOPOUT_ASSETS_DIR) + "/routes"))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string CodeOf(const RouteContent& route) {
    std::string code, problem;
    EXPECT_TRUE(topout::EncodeShareCode(route, code, problem)) << problem;
    return code;
}

// Cells past the end of the lock list count as unlocked, so a short or missing list is accepted.
// side must be 0 to 3, for x, y, z and w.
bool Locked(const topout::HoldDataRuntime& holds, size_t cell, int side) {
    if (cell >= holds.lockArrayFlat.size()) return false;
    const engine::Vector4 lock = topout::DecodeLockString(holds.lockArrayFlat[cell]);
    const float sides[] = {lock.x, lock.y, lock.z, lock.w};
    return sides[side] == 1;
}

// A small route: a foothold, the start above it, three rungs and the top; broken, the rungs
// are gone and the top is out of any jump's reach.
RouteContent Ladder(bool broken) {
    RouteContent route;
    auto& holds = route.holdsData;
    holds.dimensions = route.routeData.dimensions = {3, 6};
    // Cells run row by row from the bottom, index = y * 3 + x. The climb is column 1: foothold at
    // 1, start (7) at 4, rungs (4) at 7, 10 and 13, top (6) at 16.
    holds.holdArrayFlat = {0, 4, 0, 0, 7, 0, 0, 4, 0, 0, 4, 0, 0, 4, 0, 0, 6, 0};
    // Emptying rows 2 to 4 leaves the start in row 1 and the top in row 5 with nothing between.
    if (broken) holds.holdArrayFlat[7] = holds.holdArrayFlat[10] = holds.holdArrayFlat[13] = 0;
    holds.lockArrayFlat.assign(18, "0000");
    holds.lockArrayFlat[7] = "1000";
    return route;
}

topout::SolverRules GameRules() {
    const engine::Resources tables("", TOPOUT_ASSETS_DIR);
    topout::SolverRules rules;
    std::string error;
    EXPECT_TRUE(topout::LoadSolverRules(tables, false, rules, error)) << error;
    return rules;
}

TEST(ShareCode, EveryPackagedRouteComesBackAsTheSameHoldsLocksAndCode) {
    for (const auto& file : PackagedRoutes()) {
        const RouteContent route = Packaged(file);
        const std::string code = CodeOf(route);
        const auto& holds = route.holdsData;
        if (holds.dimensions.x <= 8 && holds.dimensions.y <= 20) {
            EXPECT_LE(code.size(), 120u) << file;
        }
        for (const char c : code) {
            // Letters, digits, '-' and '_' need no escaping in a link. The cast matters because
            // isalnum is undefined for negative char values.
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') << code;
        }

        RouteContent back;
        std::string problem;
        ASSERT_TRUE(topout::DecodeShareCode(code, "friend", back, problem)) << file << ": " << problem;
        EXPECT_EQ(back.holdsData.holdArrayFlat, holds.holdArrayFlat) << file;
        EXPECT_EQ(back.holdsData.dimensions, holds.dimensions);
        EXPECT_EQ(back.routeData.routeID, "friend");
        // Locks are compared only on cells with a hold; a lock on an empty cell may be lost
        // without failing the test.
        for (size_t cell = 0; cell < holds.holdArrayFlat.size(); ++cell)
            for (int side = 0; side < 4; ++side)
                if (holds.holdArrayFlat[cell] != 0) {
                    EXPECT_EQ(Locked(back.holdsData, cell, side), Locked(holds, cell, side)) << file << " cell " << cell;
                }

        // Through the file the game writes and reads, to the same code.
        RouteContent reread;
        ASSERT_TRUE(topout::ParseRouteContent(topout::WriteRouteContent(back), reread, problem)) << problem;
        EXPECT_EQ(CodeOf(reread), code) << file;
    }
}

TEST(ShareCode, EveryChangedCharacterAndEveryCutIsRefused) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    for (const RouteContent& route : {Ladder(false), Packaged(std::string(TOPOUT_ASSETS_DIR) + "/routes/lid_lock.json")}) {
        const std::string code = CodeOf(route);
        RouteContent out;
        std::string problem;
        // Tries the 63 other characters at each position, so one wrong letter must be caught
        // wherever it stands.
        for (size_t at = 0; at < code.size(); ++at)
            for (const char c : kAlphabet) {
                if (c == code[at]) continue;
                std::string changed = code;
                changed[at] = c;
                EXPECT_FALSE(topout::DecodeShareCode(changed, "x", out, problem)) << changed;
                EXPECT_FALSE(problem.empty());
            }
        for (size_t keep = 0; keep < code.size(); ++keep) {
            EXPECT_FALSE(topout::DecodeShareCode(code.substr(0, keep), "x", out, problem)) << keep;
            EXPECT_FALSE(topout::DecodeShareCode(code.substr(code.size() - keep), "x", out, problem)) << keep;
        }
        EXPECT_FALSE(topout::DecodeShareCode(code + "A", "x", out, problem));
    }
}

TEST(ShareCode, RefusalsSayWhatIsWrong) {
    const std::string code = CodeOf(Ladder(false));
    std::string changed = code;
    // Swapping in 'B' when the middle is already 'A' guarantees that the character really changes.
    changed[code.size() / 2] = changed[code.size() / 2] == 'A' ? 'B' : 'A';
    // The first character carries the version, so 'C' is reported as version 2. Positions in
    // messages count from one: the '+' at index 4 is character 5.
    const struct {
        std::string code;
        std::string says;
    } cases[] = {
        {"", "empty"},
        {code.substr(0, code.size() - 5), "cut"},
        {"C" + code.substr(1), "version 2"},
        {code.substr(0, 4) + "+" + code.substr(5), "'+' at character 5"},
        {changed, "a character is wrong"},
    };
    for (const auto& c : cases) {
        RouteContent out;
        std::string problem;
        EXPECT_FALSE(topout::DecodeShareCode(c.code, "x", out, problem)) << c.code;
        EXPECT_NE(problem.find(c.says), std::string::npos) << c.code << ": " << problem;
    }
}

TEST(ShareCode, ARouteWithNoWayUpOrNoStartIsRefusedAndAClimbableOneGetsGoals) {
    const topout::SolverRules rules = GameRules();
    topout::SharedRoute shared;
    std::string problem;
    // Encoding does not judge the route, so even the broken ladder gets a code; the refusal comes
    // from ReadSharedRoute.
    EXPECT_FALSE(topout::ReadSharedRoute(CodeOf(Ladder(true)), "gap", rules, shared, problem));
    EXPECT_NE(problem.find("cannot be climbed"), std::string::npos) << problem;

    RouteContent noStart = Ladder(false);
    // Cell 4 is the start; a plain hold (4) there leaves a route without one.
    noStart.holdsData.holdArrayFlat[4] = 4;
    EXPECT_FALSE(topout::ReadSharedRoute(CodeOf(noStart), "gap", rules, shared, problem));
    EXPECT_NE(problem.find("start"), std::string::npos) << problem;

    ASSERT_TRUE(topout::ReadSharedRoute(CodeOf(Ladder(false)), "ladder", rules, shared, problem)) << problem;
    EXPECT_EQ(shared.entry.sceneID, "Alpine");
    EXPECT_EQ(shared.entry.moveGoals, topout::SuggestStarGoals(shared.verdict.optimum));
    EXPECT_FALSE(topout::ReadSharedRoute(CodeOf(Ladder(false)), "../up", rules, shared, problem));
    EXPECT_NE(problem.find("path separator"), std::string::npos) << problem;
    // A broken code says what is wrong with the code, not with the id made of it.
    EXPECT_FALSE(topout::ReadSharedRoute("B/x", "shared_B/x", rules, shared, problem));
    EXPECT_NE(problem.find("'/' at character 2"), std::string::npos) << problem;
}

TEST(ShareCode, TypedOrPastedTextIsTrimmedToTheCode) {
    // Whitespace inside the code goes too, and in a link everything up to and including route= is
    // dropped.
    EXPECT_EQ(topout::TrimShareCode("  Bab c\n"), "Babc");
    EXPECT_EQ(topout::TrimShareCode("https://example.org/topout/#route=BxyZ"), "BxyZ");
}

TEST(ShareCode, AHoldCodeBeyondSevenHasNoCode) {
    RouteContent route = Ladder(false);
    // Index 2 in a board 3 wide is x = 2, y = 0, the cell the message must name.
    route.holdsData.holdArrayFlat[2] = 12;
    std::string code, problem;
    EXPECT_FALSE(topout::EncodeShareCode(route, code, problem));
    EXPECT_NE(problem.find("(2, 0)"), std::string::npos) << problem;
}

} // namespace
