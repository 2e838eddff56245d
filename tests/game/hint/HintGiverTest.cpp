#include "game/hint/HintGiver.h"

#include <gtest/gtest.h>

namespace topout {
namespace {

using engine::Vector3;

// The hint names a move the way the controls do: the body part, or "jump" for the hands'
// jump, then the direction.
TEST(HintGiver, NamesTheMoveAsTheControlsDo) {
    const std::pair<SolverMove, const char*> cases[] = {
        {{0, Vector3::Up(), false}, "hands up"},       {{0, Vector3::Down(), false}, "hands down"},
        {{1, Vector3::Left(), false}, "feet left"},    {{1, Vector3::Right(), false}, "feet right"},
        {{0, Vector3::Up(), true}, "jump up"},         {{0, Vector3::Left(), true}, "jump left"},
    };
    for (const auto& [move, text] : cases)
        EXPECT_EQ(HintGiver::MoveText(move), text);
}

} // namespace
} // namespace topout
