// Small value types shared by every engine module: vectors, colours, rectangles.
// Units are those of the caller: world units (one per source pixel) or screen pixels.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 final {
    float X = 0.0f;
    float Y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : X(x), Y(y) {}

    constexpr Vec2 operator+(Vec2 o) const { return {X + o.X, Y + o.Y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {X - o.X, Y - o.Y}; }
    constexpr Vec2 operator*(float s) const { return {X * s, Y * s}; }
    constexpr Vec2 operator/(float s) const { return {X / s, Y / s}; }
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2& operator+=(Vec2 o) { X += o.X; Y += o.Y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { X -= o.X; Y -= o.Y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    /// Euclidean length.
    float Length() const { return std::sqrt(X * X + Y * Y); }
    /// Distance between two points.
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    /// Linear interpolation, t unclamped.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    /// Component-wise product.
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.X * b.X, a.Y * b.Y}; }
};

struct Vec3 final {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0.0f) : X(x), Y(y), Z(z) {}
    constexpr Vec3(Vec2 v, float z = 0.0f) : X(v.X), Y(v.Y), Z(z) {}

    constexpr Vec2 XY() const { return {X, Y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
    constexpr Vec3 operator*(float s) const { return {X * s, Y * s, Z * s}; }
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(X * X + Y * Y + Z * Z); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
};

/// Colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color final {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBB and an alpha 0..1.
    static constexpr Color FromHex(std::uint32_t rgb, float a = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
    }
    static constexpr Color Lerp(Color a, Color b, float t) {
        return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
    }
};

/// Axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect final {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float XMax() const { return X + Width; }
    constexpr float YMax() const { return Y + Height; }
    constexpr Vec2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    constexpr Vec2 Size() const { return {Width, Height}; }
    /// Inclusive of the lower and left edges, exclusive of the upper and right ones.
    constexpr bool Contains(Vec2 p) const { return p.X >= X && p.X < XMax() && p.Y >= Y && p.Y < YMax(); }
    /// Whether the two share an area; rectangles that only touch do not.
    constexpr bool Overlaps(const Rect& o) const { return X < o.XMax() && o.X < XMax() && Y < o.YMax() && o.Y < YMax(); }
};

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG2RAD = PI / 180.0f;
inline constexpr float RAD2DEG = 180.0f / PI;

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace engine
