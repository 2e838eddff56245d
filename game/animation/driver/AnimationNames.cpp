/*
 * Maps a stance, a body part and a direction to state names through fixed tables. Each lookup
 * first matches the vector against a reference list, then uses the index it gets as row or column.
 * The same order therefore has to hold in the reference lists and in every table. A vector that
 * matches nothing and a slot without a name both end in the same missing-name result.
 */
#include "game/animation/driver/AnimationNames.h"

namespace topout::animation_names {

namespace {

// Two vectors are the same stance or direction within 0.00001.
constexpr float kSameSquared = 9.9999994e-11f;

bool Same(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < kSameSquared;
}

bool Same(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < kSameSquared;
}

// Rows by stance (kStances order), columns right, left, up, down; null is no name.
const char* const kHandMoves[kStanceCount][kDirectionCount] = {
    {nullptr, nullptr, "a3_reverse_mirror", nullptr},           // (1, 0)
    {nullptr, nullptr, "a3_reverse", nullptr},                  // (-1, 0)
    {"a4_reverse_mirror", nullptr, "a2_reverse_mirror", "a3_mirror"},  // (1, -1)
    {"a4", "a4_mirror", "a5_reverse", nullptr},                 // (0, -1)
    {nullptr, "a4_reverse", "a2_reverse", "a3"},                // (-1, -1)
    {"a1_reverse_mirror", nullptr, nullptr, "a2_mirror"},       // (1, -2)
    {"a1", "a1_mirror", nullptr, "a5"},                         // (0, -2)
    {nullptr, "a1_reverse", nullptr, "a2"},                     // (-1, -2)
};

// A slot has a name exactly when the move ends in one of the eight stances, here and in the hands'
// table. Feet going up from (1, -1) reach (1, 0) and have "b3_mirror"; going right they would
// reach (2, -1), so that slot is null.
const char* const kFootMoves[kStanceCount][kDirectionCount] = {
    {nullptr, nullptr, nullptr, "b3_reverse_mirror"},           // (1, 0)
    {nullptr, nullptr, nullptr, "b3_reverse"},                  // (-1, 0)
    {nullptr, "b4_reverse_mirror", "b3_mirror", "b2_reverse_mirror"},  // (1, -1)
    {"b4_mirror", "b4", nullptr, "b5_reverse"},                 // (0, -1)
    {"b4_reverse", nullptr, "b3", "b2_reverse"},                // (-1, -1)
    {nullptr, "b1_reverse_mirror", "b2_mirror", nullptr},       // (1, -2)
    {"b1_mirror", "b1", "b5", nullptr},                         // (0, -2)
    {"b1_reverse", nullptr, "b2", nullptr},                     // (-1, -2)
};

const char* const kRest[kStanceCount] = {"rest_10",  "rest_-10",  "rest_1-1", "rest_0-1",
                                         "rest_-1-1", "rest_1-2", "rest_0-2", "rest_-1-2"};
// With the feet level with the hands, (1, 0) and (-1, 0), there is no top-out, so TopName answers
// kNotFound.
const char* const kTop[kStanceCount] = {nullptr,    nullptr,   "top_1-1", "top_0-1",
                                        "top_-1-1", "top_1-2", "top_0-2", "top_-1-2"};
const char* const kAltTop[kStanceCount] = {"topAlt_1-0",  "topAlt_-1-0", "topAlt_1-1", "topAlt_0-1",
                                           "topAlt_-1-1", "topAlt_1-2",  "topAlt_0-2", "topAlt_-1-2"};
const char* const kReject[kStanceCount] = {"10_Reject",   "-10_Reject", "1-1_Reject", "0-1_Reject",
                                           "-1-1_Reject", "1-2_Reject", "0-2_Reject", "-1-2_Reject"};

std::string ByStance(const char* const (&table)[kStanceCount], engine::Vector2 stance, const char* missing) {
    const int i = StanceIndex(stance);
    // The index test has to come first: the -1 of an unknown stance must not reach the table.
    return i >= 0 && table[i] ? table[i] : missing;
}

} // namespace

// Entries lie at least one cell apart, far more than the match tolerance, so a stance can match
// only one.
const engine::Vector2 kStances[kStanceCount] = {{1, 0},  {-1, 0}, {1, -1}, {0, -1},
                                                {-1, -1}, {1, -2}, {0, -2}, {-1, -2}};
const engine::Vector3 kDirections[kDirectionCount] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};

int StanceIndex(engine::Vector2 stance) {
    for (int i = 0; i < kStanceCount; ++i)
        if (Same(stance, kStances[i])) return i;
    return -1;
}

// z is compared as well, so a direction with depth matches none.
int DirectionIndex(engine::Vector3 direction) {
    for (int i = 0; i < kDirectionCount; ++i)
        if (Same(direction, kDirections[i])) return i;
    return -1;
}

std::string RestName(engine::Vector2 stance) { return ByStance(kRest, stance, kNotFound); }
std::string TopName(engine::Vector2 stance) { return ByStance(kTop, stance, kNotFound); }
std::string AltTopName(engine::Vector2 stance) { return ByStance(kAltTop, stance, kNotFound); }
std::string RejectName(engine::Vector2 stance) { return ByStance(kReject, stance, ""); }

std::string MoveName(engine::Vector2 stance, int bodyPart, engine::Vector3 direction) {
    const int s = StanceIndex(stance), d = DirectionIndex(direction);
    if (s < 0 || d < 0 || (bodyPart != 0 && bodyPart != 1)) return kNotFound;
    const char* name = bodyPart == 0 ? kHandMoves[s][d] : kFootMoves[s][d];
    return name ? name : kNotFound;
}

// Size 3 going up gives "dyno_vert_3"; down has no jump, and sizes other than 2 and 3 give the
// empty name.
std::string JumpName(int jumpSize, engine::Vector3 direction) {
    if (jumpSize != 2 && jumpSize != 3) return "";
    const int d = DirectionIndex(direction);
    const char* kinds[kDirectionCount] = {"dyno_right_", "dyno_left_", "dyno_vert_", nullptr};
    if (d < 0 || !kinds[d]) return "";
    return kinds[d] + std::to_string(jumpSize);
}

// The result is not checked against the eight stances. Hands going up from (0, -1) give (0, -1) -
// (0, 1) = (0, -2), since the feet end up one cell further below them.
engine::Vector2 StanceAfter(engine::Vector2 stance, int bodyPart, engine::Vector3 direction) {
    const engine::Vector2 d{direction.x, direction.y};
    return bodyPart == 0 ? stance - d : stance + d;
}

} // namespace topout::animation_names
