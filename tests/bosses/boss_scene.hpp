#pragma once
// A tiny boss arena built in code: physics, a floor whose top is at y = 0, the
// hero (named "player", tagged "Player", with its life bar, on a kinematic body
// so that tests put it exactly where they want), the sound-effect player, the
// level interface with its mission-complete panel, the scene tracker, and
// templates for explosions and projectiles.
//
// "orb" is an empty stand-in projectile: its copies stay where they were
// spawned, so counting them counts the shots. "real_orb" carries the aimed
// purple orb the tower and the tank fire.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/sfx.hpp"
#include "flow/actual_scene.hpp"
#include "flow/ui_management.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/color.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/hpbar.hpp"
#include "support/fixtures.hpp"
#include "support/harness.hpp"

namespace boss_test {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

using test::kAtk;
using test::kDamage;

/// @brief Whole ticks a wait of `seconds` takes (waits count whole ticks, rounded up).
inline int ticks_for(float seconds) {
    const std::int64_t units = engine::World::to_units(seconds);
    return int((units + engine::World::kUnitsPerTick - 1) / engine::World::kUnitsPerTick);
}

struct Options {
    bool floor = true;
    bool interface = true;  // the level interface and its panel
};

class Arena {
public:
    explicit Arena(Options o = {}) {
        test::fighting_world(h);
        if (o.floor) block("floor", "floor", {0, -0.5f}, {400, 1});
        make_hero();
        sound = &test::sfx_player(h);
        make_tracker();
        if (o.interface) make_interface();
        add_template("boom", {}, false);
        add_template("orb", {}, false);
        add_template("real_orb", {{"purple_bullet", nlohmann::json::object()}});
    }

    test::Harness h;
    GameObject* hero = nullptr;
    GameObject* panel = nullptr;  // "panel_complete", hidden until the mission completes
    game::actual_scene* tracker = nullptr;
    engine::audio::AudioSource* sound = nullptr;

    engine::World& world() { return h.world(); }
    engine::ProgressStore& store() { return h.world().store(); }
    void tick(int n = 1) { h.tick(n); }
    game::hpbar& bar() { return *hero->get<game::hpbar>(); }
    void put_hero(Vec3 p) { hero->set_position(p); }
    bool panel_shown() const { return panel && panel->active_self(); }

    /// @brief A box with no body (it joins the shared static body).
    GameObject& block(std::string name, std::string tag, Vec3 centre, Vec2 size, bool overlap_only = false) {
        return test::block(h, std::move(name), std::move(tag), centre, size, overlap_only);
    }

    /// @brief A boss carrying behaviour T, tagged "enemies", with a renderer, an
    /// animator and one box: overlap-only on a kinematic body (it moves by code),
    /// or solid with no body (the tower stands).
    template <class T>
    T& boss(std::string name, Vec3 pos, Vec2 size = {2, 2}, bool solid = false) {
        GameObject& o = h.object(std::move(name), pos);
        o.tag = "enemies";
        o.add<engine::SpriteRenderer>();
        o.add<engine::Animator>();
        if (!solid) o.add<engine::Body>().type = engine::BodyType::Kinematic;
        auto& c = o.add<engine::BoxCollider>();
        c.size = size;
        c.overlap_only = !solid;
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
    void hit(GameObject& target, const std::string& tag = "bullet") { test::hit(h, target, tag); }

    /// @brief Both kinds of shot land on `target` in the same physics step.
    void hit_twice(GameObject& target) {
        GameObject& a = shot("bullet", target.position());
        GameObject& b = shot("sbullet", target.position());
        tick();
        for (GameObject* s : {&a, &b}) {
            s->set_position({0, -500});
            world().remove(s->handle());
        }
        tick();
    }

    /// @brief Adds a template built in code: its root carries the components
    /// given as (type, fields), plus an overlap-only box on a kinematic body and a sprite renderer.
    void add_template(const std::string& name,
                      std::initializer_list<std::pair<std::string, nlohmann::json>> comps, bool body = true) {
        test::add_template(h, name, comps, body ? test::TemplateBody::BoxAndSprite : test::TemplateBody::None);
    }
    engine::TemplateRef tmpl(const std::string& name) { return engine::TemplateRef(world().find_template(name)); }

    /// @brief How many live objects carry this name.
    int count(const std::string& name) { return test::count_named(h, name); }
    std::vector<GameObject*> all(const std::string& name) {
        std::vector<GameObject*> out;
        for (engine::Obj o : world().objects())
            if (o.get() && o->name == name) out.push_back(o.get());
        return out;
    }
    int explosions() { return count("boom(Clone)"); }
    int orbs() { return count("orb(Clone)"); }

    /// @brief Runs `ticks` ticks and gives, for every copy of `name` that
    /// appeared, the tick (1 = the first tick run) in which it appeared.
    std::vector<int> spawn_ticks(const std::string& name, int ticks) {
        std::vector<int> at;
        int before = count(name);
        for (int i = 1; i <= ticks; ++i) {
            tick();
            const int now = count(name);
            for (int k = before; k < now; ++k) at.push_back(i);
            before = now;
        }
        return at;
    }

    /// @brief The clip now playing on the sound-effect player ("" if none).
    std::string playing() { return sound && sound->is_playing() ? sound->clip_name() : std::string(); }

    static bool is_red(const GameObject& o) {
        const auto* r = o.get<engine::SpriteRenderer>();
        return r && r->color == engine::Color::red();
    }

private:
    void make_hero() {
        GameObject& o = h.object("player", {0, 0.75f});
        o.tag = "Player";
        o.add<game::hpbar>().player = o.handle();
        o.add<engine::Body>().type = engine::BodyType::Kinematic;
        o.add<engine::BoxCollider>().size = {0.6f, 1.05f};
        o.add<engine::SpriteRenderer>();
        hero = &o;
    }
    void make_tracker() { tracker = &h.object("actual_scene").add<game::actual_scene>(); }
    void make_interface() {
        panel = &h.object("panel_complete");
        panel->set_active(false);
        auto& ui = h.object("ui_gerenciador").add<game::ui_management>();
        ui.complete = panel->handle();
    }
};

}  // namespace boss_test
