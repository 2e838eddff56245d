#pragma once

namespace topout {

// Which commands the steering holds back, e.g. while a lesson shows one body part at a time.
// The numbers are the ones lessons and stored settings carry.
enum class InputBlock : int {
    Hands = 0,
    Feet = 1,
    All = 2,
    None = 3,
};

} // namespace topout
