#pragma once
// Small vector maths for world units: x to the right, y upwards, z towards the viewer.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3() = default;
    Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    Vec3(Vec2 v) : x(v.x), y(v.y) {}
    Vec2 xy() const { return {x, y}; }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

float clamp(float v, float lo, float hi);
float lerp(float a, float b, float t);           ///< t is clamped to [0, 1]
Vec3 lerp(Vec3 a, Vec3 b, float t);              ///< t is clamped to [0, 1]
/// @brief Moves `from` towards `to` by at most `max_step`, never past it.
Vec3 move_towards(Vec3 from, Vec3 to, float max_step);
float move_towards(float from, float to, float max_step);

/// @brief Critically damped spring towards `target`; `velocity` carries state between calls.
/// `smooth_time` is roughly the time to reach the target; `dt` the step.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt);
Vec3 smooth_damp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float dt);

}  // namespace engine
