#pragma once
// Small value types shared by the whole engine. UI space has y growing upwards;
// output (window) pixels have y growing downwards.

#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  friend bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  Vector2 XY() const { return {x, y}; }
};

struct Vector2Int {
  int x = 0, y = 0;
  friend bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
};

// Colour with float channels from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static constexpr Color FromRgba8(unsigned r, unsigned g, unsigned b, unsigned a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  friend bool operator==(Color p, Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }
  friend Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  friend bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
};

struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const RectInt& a, const RectInt& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
};

// DeltaAngle: the shortest turn from `from` to `to` in degrees, in (-180, 180]; a turn of
// exactly half a circle goes counter-clockwise (+180).
inline float DeltaAngle(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta <= -180.0f) delta += 360.0f;
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// LerpAngle: the angle `t` of the way from `from` to `to` along the shorter arc, as a
// rotation about one axis interpolates; `t` is clamped to 0..1, so 1 or more reaches `to`
// (given as from + the shortest turn, which may differ from `to` by whole turns).
inline float LerpAngle(float from, float to, float t) {
  const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return from + DeltaAngle(from, to) * clamped;
}

}  // namespace engine
