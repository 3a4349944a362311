#pragma once
// A tiny level built in code for the hero's tests: physics, a floor whose top is
// at y = 0, and the hero put together as the player template does (body, solid
// box, foot and side sensors), with a charge effect and a death effect template.
#include <memory>
#include <string>

#include "audio/sfx.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/bullet.hpp"
#include "player/hpbar.hpp"
#include "player/move2.hpp"
#include "player/on_floor.hpp"
#include "player/on_wall.hpp"
#include "support/fixtures.hpp"
#include "support/harness.hpp"

namespace player_test {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

/// @brief One tick of game time, in seconds.
constexpr float kTick = engine::World::kTick;
/// @brief Where the hero's centre rests on the floor (its feet reach 0.535 below it).
constexpr float kStandY = 0.535f;

inline void add_physics(test::Harness& h) { h.world().set_physics(std::make_unique<engine::Physics2D>(h.world())); }

using test::block;

/// @brief A floor 40 units wide with its top at y = 0.
inline GameObject& ground(test::Harness& h) { return block(h, "floor", "floor", {0, -0.5f}, {40, 1}); }

inline GameObject& sensor_child(test::Harness& h, GameObject& hero, std::string name, Vec3 local, Vec2 size) {
    GameObject& s = test::child(h, hero, std::move(name), local);
    s.add<engine::BoxCollider>().size = size;
    return s;
}

/// @brief The hero as the player template has it, named "player" and tagged "Player".
inline GameObject& hero(test::Harness& h, Vec3 pos = {0, kStandY}) {
    GameObject& o = h.object("player", pos);
    o.tag = "Player";
    auto& m = o.add<game::move2>();
    o.add<game::bullet>();
    o.add<game::hpbar>();
    auto& body = o.add<engine::Body>();
    body.mass = 0.8f;
    body.freeze_rotation = true;
    o.add<engine::BoxCollider>().size = {0.6f, 1.05f};
    o.add<engine::SpriteRenderer>();
    o.add<engine::Animator>().flags.values["idle"] = true;
    m.player = o.handle();
    m.sfx_impulse = "jump";
    m.sfx_charge = "charge_complete";

    for (const char* name : {"charge", "boom"}) {
        engine::Template t;
        t.name = t.root.name = name;
        h.scenes().add_template(std::move(t));
    }
    m.charge_shot = engine::TemplateRef(h.world().find_template("charge"));
    m.explosion = engine::TemplateRef(h.world().find_template("boom"));

    GameObject& feet = sensor_child(h, o, "on_floor", {0, -0.485f}, {0.3f, 0.1f});
    feet.tag = "on_floor";
    feet.add<game::on_floor>().player = o.handle();
    GameObject& side = sensor_child(h, o, "on_wall", {0.3f, 0.05f}, {0.1f, 0.8f});
    side.add<game::on_wall>().player = o.handle();
    return o;
}

inline game::move2& ctl(GameObject& o) { return *o.get<game::move2>(); }
inline engine::Animator& anim(GameObject& o) { return *o.get<engine::Animator>(); }
inline engine::Body& body(GameObject& o) { return *o.get<engine::Body>(); }

/// @brief The level's sound-effect player; its one source shows the last clip
/// played (set its clip to "" to see whether another comes).
inline engine::audio::AudioSource& sound_spy(test::Harness& h) {
    auto& source = h.object("sounds").add<engine::audio::AudioSource>();
    h.object("sfx").add<game::sfx>().sounds = engine::Ref<engine::audio::AudioSource>(&source);
    return source;
}

using test::count_named;

/// @brief Taps a key: pressed in the next tick, released in the one after.
inline void tap(test::Harness& h, engine::Key k) {
    h.press(k);
    h.tick();
    h.release(k);
    h.tick();
}

}  // namespace player_test
