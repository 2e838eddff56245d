/*
 * Plain value types with public float fields, passed and returned by value, so an operation yields
 * a new object and only the compound assignments change their operand. Simple arithmetic is
 * constexpr in the header, while square roots, comparisons of vectors and parsing are only
 * declared here. Operators are free functions, which lets a scalar stand on either side of a two-
 * or three-part vector.
 */
#pragma once

// Small value types shared by every layer. Equality is approximate: two vectors are equal when
// the squared length of their difference is below 1e-10, so grid cells carried in floats
// compare as whole numbers would.

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Needs no square root, so it is the cheaper choice for comparing lengths; compare it with a
    // squared limit.
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const;
    Vector2 Normalized() const;

    static constexpr Vector2 Zero() { return {0, 0}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    // z may be left out, so a flat position can be written with two numbers.
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vector2 does not turn into a Vector3 unnoticed; XY goes the other way and
    // drops z.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const;
    Vector3 Normalized() const;
    constexpr Vector2 XY() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    // t = 0 gives a and t = 1 about b; t is not clamped, so 1.5 lands half the distance past b.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const;
    Vector4 Normalized() const;
};

struct Color {
    // The default colour is opaque black, which is also what FromHex falls back to.
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    // "#RRGGBB" or "#RRGGBBAA"; anything else gives opaque black.
    static Color FromHex(const char* hex);
    static Color Lerp(Color a, Color b, float t);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return a * s; }
// There is no check for zero: dividing by it gives infinities or NaN, so callers test s first, as
// Normalized does.
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
inline Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
inline Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
// Closeness does not chain: with x at 0, 0.9e-5 and 1.8e-5, each neighbouring pair is equal but
// the outer pair is not. That makes it unsuitable as the equality of a hash key.
bool operator==(Vector2 a, Vector2 b);
float Dot(Vector2 a, Vector2 b);

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, Vector3 a) { return a * s; }
constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
inline Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
inline Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
bool operator==(Vector3 a, Vector3 b);
float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
bool operator==(Vector4 a, Vector4 b);

// Unlike the vectors, colours compare exactly, so two that differ by a rounding error are unequal.
constexpr bool operator==(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
// Alpha is scaled along with the other channels, and nothing is clamped: an opaque colour times
// 0.5 is also half transparent.
constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }

} // namespace engine
