#pragma once
// Small pieces for physics tests: a behaviour that writes down every contact and
// overlap hook, movers that translate their object as the game's shots and
// walkers do, and builders for boxes and bodies.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics2d.hpp"
#include "support/harness.hpp"

namespace physics_test {

using engine::Body;
using engine::BodyType;
using engine::BoxCollider;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

struct Hook {
    std::int64_t tick;
    std::string what;   // "contact_begin", "overlap_stay", ...
    std::string other;  // the other object's name
    bool other_alive;   // false for the stand-in of a removed object
};

class hook_log : public engine::Behaviour {
public:
    std::vector<Hook> hooks;
    void on_contact_begin(GameObject& o) override { note("contact_begin", o); }
    void on_contact_stay(GameObject& o) override { note("contact_stay", o); }
    void on_contact_end(GameObject& o) override { note("contact_end", o); }
    void on_overlap_begin(GameObject& o) override { note("overlap_begin", o); }
    void on_overlap_stay(GameObject& o) override { note("overlap_stay", o); }
    void on_overlap_end(GameObject& o) override { note("overlap_end", o); }

    std::vector<Hook> with(const std::string& other) const {
        std::vector<Hook> out;
        for (const Hook& h : hooks)
            if (h.other == other) out.push_back(h);
        return out;
    }

private:
    void note(const char* what, GameObject& o) {
        hooks.push_back({world().tick_count(), what, o.name, o.handle().alive()});
    }
};

/// @brief Moves its object by `velocity` x frame time every frame, by translation.
class slide : public engine::Behaviour {
public:
    Vec2 velocity;
    void on_update() override { self().translate({velocity.x * dt(), velocity.y * dt(), 0}); }
};

/// @brief Puts its object at `place` in the frame of tick `at_tick`.
class jump_to : public engine::Behaviour {
public:
    std::int64_t at_tick = -1;
    Vec3 place;
    void on_update() override {
        if (world().tick_count() == at_tick) self().set_position(place);
    }
};

inline engine::Physics2D& add_physics(test::Harness& h) {
    auto p = std::make_unique<engine::Physics2D>(h.world());
    engine::Physics2D& ref = *p;
    h.world().set_physics(std::move(p));
    return ref;
}

/// @brief An object with a box collider and a hook log (no body: it joins the shared static body).
inline GameObject& box(test::Harness& h, std::string name, Vec3 pos, Vec2 size, bool overlap_only = false) {
    GameObject& o = h.object(std::move(name), pos);
    auto& c = o.add<BoxCollider>();
    c.size = size;
    c.overlap_only = overlap_only;
    o.add<hook_log>();
    return o;
}

inline Body& body(GameObject& o, BodyType type, float gravity_scale = 1) {
    auto& b = o.add<Body>();
    b.type = type;
    b.gravity_scale = gravity_scale;
    return b;
}

inline slide& slides(GameObject& o, Vec2 velocity) {
    auto& s = o.add<slide>();
    s.velocity = velocity;
    return s;
}

inline jump_to& jumps(GameObject& o, std::int64_t at_tick, Vec3 place) {
    auto& j = o.add<jump_to>();
    j.at_tick = at_tick;
    j.place = place;
    return j;
}

inline const hook_log& log_of(test::Harness& h, const std::string& name) {
    static const hook_log none;
    GameObject* o = h.find(name);
    return o && o->get<hook_log>() ? *o->get<hook_log>() : none;
}

/// @brief "tick:what" per hook, one per line: readable in a failed comparison.
inline std::string describe(const std::vector<Hook>& hooks) {
    std::ostringstream s;
    for (const Hook& h : hooks) s << h.tick << ":" << h.what << "\n";
    return s.str();
}

}  // namespace physics_test
