#pragma once
// A tiny level built in code for the enemies' tests: physics, an optional floor
// whose top is at y = 0, the hero (named "player", tagged "Player", with its
// life bar and controller, on a kinematic body so that tests put it exactly
// where they want), a sound-effect player, shots of the hero, and templates for
// explosions and projectiles.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/sfx.hpp"
#include "enemies/alien.hpp"
#include "enemies/bird.hpp"
#include "enemies/blue_shoter.hpp"
#include "enemies/bot_enemy.hpp"
#include "enemies/enemy_ball_shot.hpp"
#include "enemies/eyeball.hpp"
#include "enemies/fish_bot.hpp"
#include "enemies/frog.hpp"
#include "enemies/helmet_deitado.hpp"
#include "enemies/kamikaze.hpp"
#include "enemies/kamikaze2.hpp"
#include "enemies/machine_beam.hpp"
#include "enemies/orange_shoter.hpp"
#include "enemies/rabbit.hpp"
#include "enemies/red_shoter.hpp"
#include "enemies/tower.hpp"
#include "enemies/wolf.hpp"
#include "enemies/zig.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/hpbar.hpp"
#include "player/move2.hpp"
#include "support/fixtures.hpp"
#include "support/harness.hpp"

namespace enemy_test {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

using test::kAtk;
using test::kDamage;
constexpr float kTick = engine::World::kTick;

/// @brief How an enemy's object is put together.
enum class Kind { Solid, Overlap };
enum class Mass { None, Dynamic, Kinematic };

class Scene {
public:
    explicit Scene(bool with_floor = true) {
        test::fighting_world(h);
        if (with_floor) block("floor", "floor", {0, -0.5f}, {400, 1});
        make_hero();
        sound = &test::sfx_player(h);
        add_template("boom", {{"timed_effect", {{"life", 0.44}, {"sound", "explosion"}}}}, false);
    }

    test::Harness h;
    GameObject* hero = nullptr;
    engine::audio::AudioSource* sound = nullptr;

    engine::World& world() { return h.world(); }
    void tick(int n = 1) { h.tick(n); }
    game::hpbar& bar() { return *hero->get<game::hpbar>(); }
    game::move2& ctl() { return *hero->get<game::move2>(); }
    void put_hero(Vec3 p) { hero->set_position(p); }

    /// @brief A box with no body (it joins the shared static body).
    GameObject& block(std::string name, std::string tag, Vec3 centre, Vec2 size, bool overlap_only = false) {
        return test::block(h, std::move(name), std::move(tag), centre, size, overlap_only);
    }

    /// @brief An enemy carrying behaviour T, with an animator and a renderer,
    /// one collider of the given kind and a body of the given sort.
    template <class T>
    T& enemy(std::string name, Vec3 pos, Kind kind, Mass mass, Vec2 size = {1, 1}, std::string tag = "enemies") {
        GameObject& o = h.object(std::move(name), pos);
        o.tag = std::move(tag);
        o.add<engine::SpriteRenderer>();
        o.add<engine::Animator>();
        if (mass != Mass::None) {
            auto& b = o.add<engine::Body>();
            b.type = mass == Mass::Dynamic ? engine::BodyType::Dynamic : engine::BodyType::Kinematic;
            b.freeze_rotation = true;
        }
        auto& c = o.add<engine::BoxCollider>();
        c.size = size;
        c.overlap_only = kind == Kind::Overlap;
        return o.add<T>();
    }

    /// @brief A muzzle child of `parent` at a local offset.
    engine::Obj muzzle(GameObject& parent, std::string name, Vec3 local = {}) {
        return test::muzzle(h, parent, std::move(name), local);
    }

    /// @brief A shot of the hero ("bullet" or "sbullet") that stays where it is put.
    GameObject& shot(const std::string& tag, Vec3 at) { return test::shot(h, tag, at); }

    /// @brief One shot lands on `target` in the next tick and is gone before the
    /// one after (so no overlap stays).
    void hit(GameObject& target, const std::string& tag) { test::hit(h, target, tag); }

    /// @brief Adds a template built in code: its root carries the components
    /// given as (type, fields), plus an overlap-only box on a kinematic body.
    void add_template(const std::string& name,
                      std::initializer_list<std::pair<std::string, nlohmann::json>> comps, bool body = true) {
        test::add_template(h, name, comps, body ? test::TemplateBody::Box : test::TemplateBody::None);
    }
    engine::TemplateRef tmpl(const std::string& name) { return engine::TemplateRef(world().find_template(name)); }

    /// @brief How many live objects carry this name.
    int count(const std::string& name) { return test::count_named(h, name); }
    int explosions() { return count("boom(Clone)"); }

    /// @brief The clip now playing on the sound-effect player ("" if none).
    std::string playing() { return sound && sound->is_playing() ? sound->clip_name() : std::string(); }
    void hush() {
        if (sound) sound->stop();
    }

private:
    void make_hero() {
        GameObject& o = h.object("player", {0, 0.525f});
        o.tag = "Player";
        auto& m = o.add<game::move2>();
        m.player = o.handle();
        auto& bar = o.add<game::hpbar>();
        bar.player = o.handle();
        o.add<engine::Body>().type = engine::BodyType::Kinematic;
        o.add<engine::BoxCollider>().size = {0.6f, 1.05f};
        o.add<engine::SpriteRenderer>();
        o.add<engine::Animator>();
        hero = &o;
    }
};

/// @brief A projectile template with no behaviour: its copies stay put and are
/// never removed, so tests can count every shot fired.
inline void add_counting_shot(Scene& s) { s.add_template("pew", {}); }
inline int shots_fired(Scene& s) { return s.count("pew(Clone)"); }

/// @brief Any of the eighteen enemies by its behaviour name, wired the way its
/// templates are: one collider (solid where it relies on contact hooks), a body
/// where it has one (kinematic stands for "not moved by gravity"), the "boom"
/// explosion, the counting shot "pew" and muzzles as children. `mass` replaces
/// the body of the walkers that fall in a level (Dynamic) by a kinematic one, so
/// that window and turn tests see exact positions.
inline GameObject& make_enemy(Scene& s, const std::string& kind, Vec3 pos, Mass walker_mass = Mass::Kinematic) {
    if (!s.world().find_template("pew")) add_counting_shot(s);
    const engine::TemplateRef boom = s.tmpl("boom"), pew = s.tmpl("pew");
    auto finish = [&](auto& b) -> GameObject& { return b.object(); };
    if (kind == "alien") {
        auto& b = s.enemy<game::alien>(kind, pos, Kind::Solid, walker_mass);
        b.destroy_sound = "enemy_death";
        return finish(b);
    }
    if (kind == "wolf") {
        auto& b = s.enemy<game::wolf>(kind, pos, Kind::Solid, walker_mass);
        b.explosion = boom;
        return finish(b);
    }
    if (kind == "rabbit") {
        auto& b = s.enemy<game::rabbit>(kind, pos, Kind::Solid, walker_mass);
        b.explosion = boom;
        return finish(b);
    }
    if (kind == "fish_bot") return finish(s.enemy<game::fish_bot>(kind, pos, Kind::Overlap, Mass::Kinematic));
    if (kind == "eyeball") {
        auto& b = s.enemy<game::eyeball>(kind, pos, Kind::Overlap, Mass::Kinematic);
        b.destroy_sound = "enemy_hit";
        return finish(b);
    }
    if (kind == "frog") {
        auto& b = s.enemy<game::frog>(kind, pos, Kind::Solid, walker_mass);
        b.explosion = boom;
        return finish(b);
    }
    if (kind == "bot_enemy") {
        auto& b = s.enemy<game::bot_enemy>(kind, pos, Kind::Solid, walker_mass);
        b.explosion = boom;
        b.bullet = pew;
        b.sfx_shot = "enemy_laser";
        b.origin = s.muzzle(b.object(), "origin", {-0.5f, 0});
        return finish(b);
    }
    if (kind == "red_shoter") {
        auto& b = s.enemy<game::red_shoter>(kind, pos, Kind::Solid, walker_mass);
        b.explosion = boom;
        b.bullet_red_down = pew;
        b.sfx_shot = "enemy_laser";
        b.origin = s.muzzle(b.object(), "origin", {-0.1f, 0});
        return finish(b);
    }
    if (kind == "enemy_ball_shot") {
        auto& b = s.enemy<game::enemy_ball_shot>(kind, pos, Kind::Solid, walker_mass);
        b.explosion = boom;
        b.bullet_red = pew;
        b.sfx_shot = "enemy_ball_shot";
        b.origin1 = s.muzzle(b.object(), "origin1", {-0.2f, 0.1f});
        b.origin2 = s.muzzle(b.object(), "origin2", {-0.2f, -0.1f});
        return finish(b);
    }
    if (kind == "blue_shoter") {
        auto& b = s.enemy<game::blue_shoter>(kind, pos, Kind::Overlap, Mass::None);
        b.explosion = boom;
        b.blue_beam = pew;
        b.sfx_shot = "enemy_beam";
        b.origin = s.muzzle(b.object(), "origin", {0, -0.5f});
        return finish(b);
    }
    if (kind == "helmet_deitado") {
        auto& b = s.enemy<game::helmet_deitado>(kind, pos, Kind::Solid, Mass::None);
        b.explosion = boom;
        b.bullet = pew;
        b.sfx_shot = "enemy_laser";
        b.origin = s.muzzle(b.object(), "origin", {-0.5f, 0});
        return finish(b);
    }
    if (kind == "orange_shoter") {
        auto& b = s.enemy<game::orange_shoter>(kind, pos, Kind::Solid, Mass::None);
        b.red_bullet = pew;
        b.sfx_shot = "enemy_ball_shot";
        b.origin = s.muzzle(b.object(), "origin", {-0.5f, 0.2f});
        b.origin2 = s.muzzle(b.object(), "origin2", {0.5f, 0.2f});
        return finish(b);
    }
    if (kind == "tower") {
        auto& b = s.enemy<game::tower>(kind, pos, Kind::Solid, Mass::None);
        b.explosion = boom;
        b.purple_bullet = pew;
        b.sfx_shot = "enemy_laser";
        b.origin = s.muzzle(b.object(), "origin", {-0.4f, 0.6f});
        return finish(b);
    }
    if (kind == "bird") {
        auto& b = s.enemy<game::bird>(kind, pos, Kind::Overlap, Mass::Kinematic);
        b.explosion = boom;
        return finish(b);
    }
    if (kind == "kamikaze") {
        auto& b = s.enemy<game::kamikaze>(kind, pos, Kind::Solid, Mass::Kinematic);
        b.explosion = boom;
        return finish(b);
    }
    if (kind == "kamikaze2") {
        auto& b = s.enemy<game::kamikaze2>(kind, pos, Kind::Solid, Mass::Kinematic);
        b.explosion = boom;
        return finish(b);
    }
    if (kind == "zig") {
        auto& b = s.enemy<game::zig>(kind, pos, Kind::Overlap, Mass::Kinematic);
        b.explosion = boom;
        return finish(b);
    }
    if (kind == "machine_beam") {
        auto& b = s.enemy<game::machine_beam>(kind, pos, Kind::Overlap, Mass::Kinematic, {1.5f, 1});
        b.blue_beam = pew;
        b.sfx_shot = "enemy_beam";
        b.origin = s.muzzle(b.object(), "origin", {0, -0.5f});
        return finish(b);
    }
    ADD_FAILURE() << "no enemy kind " << kind;
    return s.h.object("nothing");
}

inline bool dying(const GameObject& o) { return o.get<engine::Animator>()->get_bool("destroy"); }

}  // namespace enemy_test
