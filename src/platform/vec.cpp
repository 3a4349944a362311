/*
 * Steps values towards goals for scalars and vectors: clamped interpolation, limited steps and a
 * damped spring. The vector lerp and smooth_damp run the scalar form on each axis, while the
 * vector move_towards limits the straight-line distance. Only smooth_damp carries state, in the
 * caller's velocity, which has to be passed back unchanged on the next call.
 */
#include "platform/vec.hpp"

#include <algorithm>

namespace engine {

float clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

float lerp(float a, float b, float t) { return a + (b - a) * clamp(t, 0.f, 1.f); }

Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
    Vec3 d = to - from;
    float dist = d.length();
    // Returning the goal itself ends the motion exactly and keeps zero out of the division below.
    // With 10 units left and a step of 4, d is scaled by 0.4.
    if (dist <= max_step || dist == 0.f) return to;
    return from + d * (max_step / dist);
}

float move_towards(float from, float to, float max_step) {
    if (std::fabs(to - from) <= max_step) return to;
    return from + (to > from ? max_step : -max_step);
}

// Closed form of a critically damped spring, expanded to a rational approximation of
// exp(-w dt) that stays stable for any step.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt) {
    if (dt <= 0.f) return current;
    // The floor keeps omega finite, at most about 20000.
    smooth_time = std::max(0.0001f, smooth_time);
    float omega = 2.f / smooth_time;
    float x = omega * dt;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.f) == (result > target)) {
        result = target;
        velocity = (result - target) / dt;
    }
    return result;
}

Vec3 smooth_damp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float dt) {
    return {smooth_damp(current.x, target.x, velocity.x, smooth_time, dt),
            smooth_damp(current.y, target.y, velocity.y, smooth_time, dt),
            smooth_damp(current.z, target.z, velocity.z, smooth_time, dt)};
}

}  // namespace engine
