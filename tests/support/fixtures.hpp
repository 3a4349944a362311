#pragma once
// Building blocks the subsystem scenes share (hero, enemies, bosses): boxes,
// muzzles, the hero's shots, templates made in code, and counting objects.
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "audio/sfx.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics2d.hpp"
#include "support/harness.hpp"

namespace test {

/// @brief Hit points the hero loses per hit in these tests (the saved "damage").
constexpr int kDamage = 10;
/// @brief The saved attack value with no upgrade bought.
constexpr float kAtk = 1.5f;

/// @brief Physics, and the saved attack and damage the fights count with.
inline void fighting_world(Harness& h) {
    h.world().set_physics(std::make_unique<engine::Physics2D>(h.world()));
    h.world().store().set_float("atk", kAtk);
    h.world().store().set_int("damage", kDamage);
}

/// @brief The level's sound-effect player, "sfx": its one source shows the clip now playing.
inline engine::audio::AudioSource& sfx_player(Harness& h) {
    engine::GameObject& o = h.object("sfx");
    auto& source = o.add<engine::audio::AudioSource>();
    o.add<game::sfx>().sounds = engine::Ref<engine::audio::AudioSource>(&source);
    return source;
}

/// @brief A solid (or overlap-only) box with no body: it joins the shared static body.
inline engine::GameObject& block(Harness& h, std::string name, std::string tag, engine::Vec3 centre,
                                 engine::Vec2 size, bool overlap_only = false) {
    engine::GameObject& o = h.object(std::move(name), centre);
    o.tag = std::move(tag);
    auto& c = o.add<engine::BoxCollider>();
    c.size = size;
    c.overlap_only = overlap_only;
    return o;
}

/// @brief A child of `parent` at a local offset (a muzzle, a sensor).
inline engine::GameObject& child(Harness& h, engine::GameObject& parent, std::string name, engine::Vec3 local = {}) {
    engine::GameObject& m = h.world().create(std::move(name));
    m.set_parent(&parent);
    m.set_local_position(local);
    return m;
}

/// @brief A muzzle child of `parent` at a local offset.
inline engine::Obj muzzle(Harness& h, engine::GameObject& parent, std::string name, engine::Vec3 local = {}) {
    return child(h, parent, std::move(name), local).handle();
}

/// @brief A shot of the hero ("bullet" or "sbullet"): an overlap-only box on a
/// kinematic body, as the weapon's shots are. It stays where it is put.
inline engine::GameObject& shot(Harness& h, const std::string& tag, engine::Vec3 at) {
    engine::GameObject& o = h.object(tag + "_shot", at);
    o.tag = tag;
    o.add<engine::Body>().type = engine::BodyType::Kinematic;
    auto& c = o.add<engine::BoxCollider>();
    c.size = {0.4f, 0.2f};
    c.overlap_only = true;
    return o;
}

/// @brief One shot lands on `target` in the next tick and is gone before the
/// one after (so no overlap stays).
inline void hit(Harness& h, engine::GameObject& target, const std::string& tag) {
    engine::GameObject& s = shot(h, tag, target.position());
    h.tick();
    s.set_position({0, -500});
    h.world().remove(s.handle());
    h.tick();
}

/// @brief What a template made in code carries besides its listed components.
enum class TemplateBody { None, Box, BoxAndSprite };

/// @brief Adds a template built in code: its root carries the components given
/// as (type, fields), plus (by `body`) an overlap-only box on a kinematic body
/// and a sprite renderer.
inline void add_template(Harness& h, const std::string& name,
                         std::initializer_list<std::pair<std::string, nlohmann::json>> comps, TemplateBody body) {
    engine::Template t;
    t.name = t.root.name = name;
    for (auto& [type, fields] : comps) t.root.components.push_back({type, fields});
    if (body != TemplateBody::None) {
        t.root.components.push_back({"Body", {{"type", "kinematic"}}});
        t.root.components.push_back({"BoxCollider", {{"size", {0.3, 0.3}}, {"overlap_only", true}}});
    }
    if (body == TemplateBody::BoxAndSprite) t.root.components.push_back({"SpriteRenderer", nlohmann::json::object()});
    h.scenes().add_template(std::move(t));
}

/// @brief How many live objects carry this name.
inline int count_named(Harness& h, const std::string& name) {
    int n = 0;
    for (engine::Obj o : h.world().objects())
        if (o.get() && o->name == name) ++n;
    return n;
}

}  // namespace test
