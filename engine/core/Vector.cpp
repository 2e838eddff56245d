/*
 * Holds the vector and colour functions that are not inline in the header: lengths, normalizing,
 * approximate equality, products and hex parsing. They keep no state, and input that cannot be
 * handled gives a default value instead of an error.
 */
#include "engine/core/Vector.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr float kEqualEpsilon = 1e-10f;
constexpr float kNormalizeEpsilon = 1e-5f;
} // namespace

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }
Vector2 Vector2::Normalized() const {
    const float m = Magnitude();
    // A vector no longer than 1e-5 becomes zero, since its direction would be mostly rounding
    // noise and a zero length would divide by zero.
    return m > kNormalizeEpsilon ? *this / m : Vector2{};
}
bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < kEqualEpsilon; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }
Vector3 Vector3::Normalized() const {
    const float m = Magnitude();
    return m > kNormalizeEpsilon ? *this / m : Vector3{};
}
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < kEqualEpsilon; }
float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters: Right x Up gives (0, 0, 1), Up x Right gives (0, 0, -1).
Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vector4::Magnitude() const { return std::sqrt(SqrMagnitude()); }
Vector4 Vector4::Normalized() const {
    const float m = Magnitude();
    return m > kNormalizeEpsilon ? *this * (1.0f / m) : Vector4{};
}
bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < kEqualEpsilon; }

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

Color Color::FromHex(const char* hex) {
    if (!hex || hex[0] != '#') return {};
    const size_t len = std::strlen(hex + 1);
    if (len != 6 && len != 8) return {};
    // Alpha starts at 1, so the six-digit form is opaque.
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < len / 2; ++i) {
        const int hi = HexDigit(hex[1 + 2 * i]), lo = HexDigit(hex[2 + 2 * i]);
        if (hi < 0 || lo < 0) return {};
        // "#FF8000" gives 255, 128 and 0, so about 1, 0.502 and 0.
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// t is not clamped; values outside 0..1 extrapolate.
Color Color::Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace engine
