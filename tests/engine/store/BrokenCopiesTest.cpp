/*
 * Checks how broken texts are set aside next to their file: repeated calls to KeepBrokenCopy fill
 * numbered names, reuse an identical copy and rotate once nine are kept.
 */
#include "engine/store/BrokenCopies.h"

#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::KeepBrokenCopy;
using store_test::ReadRaw;

TEST(BrokenCopies, EachBrokenTextIsKeptOnceAndTheNewestNineStay) {
    store_test::TempDir tmp;
    const std::string file = tmp / "save.json";
    for (int n = 1; n <= 9; ++n) {
        const engine::BrokenCopy copy = KeepBrokenCopy(file, "text " + std::to_string(n));
        // The first copy has no number: n = 1 gives ".bad", n = 2 gives ".bad2".
        EXPECT_EQ(copy.path, file + ".bad" + (n > 1 ? std::to_string(n) : ""));
        EXPECT_TRUE(copy.fresh);
    }
    // A text already kept is found again, and fresh tells the caller that nothing new was stored.
    const engine::BrokenCopy again = KeepBrokenCopy(file, "text 4");
    EXPECT_EQ(again.path, file + ".bad4");
    EXPECT_FALSE(again.fresh);
    // Full: the oldest goes, the rest move down, the newest takes the last name.
    for (int n = 10; n <= 11; ++n)
        EXPECT_EQ(KeepBrokenCopy(file, "text " + std::to_string(n)).path, file + ".bad9");
    // Eleven texts in nine places drop the first two, so ".bad" holds "text 3" and ".bad9" holds
    // "text 11".
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(ReadRaw(file + ".bad" + (n > 1 ? std::to_string(n) : "")), "text " + std::to_string(n + 2));
    EXPECT_FALSE(std::filesystem::exists(file + ".bad10"));
}

TEST(BrokenCopies, ACopyThatCannotBeWrittenSaysWhy) {
    store_test::TempDir tmp;
    const std::string file = tmp / "save.json";
    // A folder occupies the first name a copy would take.
    std::filesystem::create_directories(file + ".bad");
    const engine::BrokenCopy copy = KeepBrokenCopy(file, "text");
    EXPECT_EQ(copy.path, "");
    EXPECT_NE(copy.error.find("is a folder"), std::string::npos) << copy.error;
}

} // namespace
