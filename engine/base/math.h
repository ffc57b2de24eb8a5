#pragma once
// Small value types shared by every engine room: vectors, rotations, colours, layer masks.

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
  Vec2 xy() const { return {x, y}; }
};

inline Vec3 mul(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// A unit quaternion. Euler angles are degrees, applied z, then x, then y when composed.
struct Quat {
  float w = 1, x = 0, y = 0, z = 0;
  friend bool operator==(Quat, Quat) = default;

  static Quat from_euler(Vec3 degrees);
  static Quat about_z(float degrees);
  Vec3 euler() const;  // degrees, each in [0, 360)
  // Rotation about z in degrees, in (-180, 180]; the 2D game's only angle.
  float angle_z() const;
  Vec3 rotate(Vec3 v) const;
  Quat inverse() const { return {w, -x, -y, -z}; }
  friend Quat operator*(Quat a, Quat b);
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

// A set of physics layers (bit i is layer i, 0 to 31).
struct LayerMask {
  uint32_t bits = 0;
  bool has(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u); }
  friend bool operator==(LayerMask, LayerMask) = default;
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

}  // namespace engine
