#pragma once
// What the built-in player sees of a level: the boxes around the hero, sorted
// into what it can stand on and what hurts, with the speed each one moved at
// last tick, and a short forecast of where a run or a jump would end.
//
// The forecast is a small model of the hero (a 0.6 x 1.05 box that runs by
// translation and jumps by an impulse against gravity) stepped at 1/60 s
// against those boxes, each moved on at its last speed. It is not the physics
// engine, so callers keep a margin.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/handle.hpp"
#include "platform/vec.hpp"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace game {

enum class SeenKind {
    solid,   // ground, ledges, crates, platforms: the hero stands on it
    wall,    // blocks, but its top gives no jump
    spring,  // throws the hero up when landed on
    spikes,  // solid, and hurts while touched
    danger,  // hurts on touch: enemies, their shots, saws, barrels
    kill,    // the pit under the level
};

struct SeenBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // world bounds
    float vx = 0, vy = 0;                  // units per second, from the last tick
    float ay = 0;                          // units per second squared (a lobbed shot's fall)
    SeenKind kind = SeenKind::solid;
    engine::Obj object;
    bool enemy = false;                    // tagged "enemies": a target too
    float cx() const { return (x0 + x1) / 2; }
};

/// @brief The hero model's starting state and what the plan does.
struct Forecast {
    engine::Vec2 pos;          // the hero's centre
    float feet = 0.535f;       // from the centre down to the bottom of the feet
    engine::Vec2 vel;          // its body's velocity
    bool grounded = false;
    float run_speed = 4.5f;
    float jump_speed = 10.6f;  // jump impulse / mass
    float spring_speed = 22.5f;
    float gravity = 20.f;
    int dir = 1;               // -1, 0, +1: held direction
    int dir2 = 1;              // the direction held from `switch_after` on
    float switch_after = 1e9f; // seconds
    bool jump = false;         // jump (on the first step, or after `jump_after`)
    float jump_after = 0;      // seconds of running before the jump
    float horizon = 0.5f;      // seconds to look ahead (a jump runs on to its landing)
    bool until_landing = false;
    bool clings = false;       // the hero's collider has friction: it sticks to a side it presses
};

struct Outcome {
    bool fatal = false;        // falls into the pit or out of the level
    int hits = 0;              // dangers touched
    bool blocked = false;      // ran into something and stopped
    bool no_jump = false;      // the planned jump found no ground under the feet
    bool clung = false;        // pressed against a side in the air, where the hero sticks
    bool landed = false;       // a jump (or fall) that came down on something
    bool grounded = false;     // standing at the end
    SeenKind land_kind = SeenKind::solid;
    engine::Obj land_on;
    float land_margin = 0;     // how far the landing point is inside the box it lands on
    float land_width = 0;      // that box's width
    float end_x = 0, end_y = 0;
    float time = 0;            // seconds simulated
    float first_hit = 1e9f;    // seconds until the first hit
};

class AutoplayView {
public:
    /// @brief Looks at the boxes within reach of `hero` (its own colliders left out).
    void observe(engine::World& world, engine::GameObject& hero);

    const std::vector<SeenBox>& boxes() const { return boxes_; }
    float kill_y() const { return kill_y_; }

    /// @brief Steps the hero model along `f` and reports how it ends.
    Outcome forecast(const Forecast& f) const;

private:
    std::vector<SeenBox> boxes_;
    std::unordered_map<std::uint32_t, engine::Vec2> last_pos_;  // by object serial
    std::unordered_map<std::uint32_t, engine::Vec2> last_vel_;
    float kill_y_ = -1e9f;
};

}  // namespace game
