#pragma once
// A tiny level for the weapon, the life bar and the on-screen controls: the
// hero ("player", tagged "Player") with move2, bullet and hpbar, its muzzle, the
// four shot templates and the charge effect as the level templates have them,
// the life bar image and the sound player. No physics: shots fly by
// translation and hits are made by calling the hooks.
#include <memory>
#include <string>
#include <vector>

#include "audio/sfx.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/body.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/image.hpp"
#include "player/bullet.hpp"
#include "player/hpbar.hpp"
#include "player/move2.hpp"
#include "support/harness.hpp"

namespace weapon_test {

using engine::GameObject;
using engine::Vec3;

/// @brief A template of one root object carrying components by their registered names.
inline void add_template(test::Harness& h, const std::string& name, const std::string& tag,
                         const std::vector<engine::ComponentDesc>& components, Vec3 scale = {1, 1, 1}) {
    engine::Template t;
    t.name = t.root.name = name;
    t.root.tag = tag;
    t.root.scale = scale;
    t.root.components = components;
    h.scenes().add_template(std::move(t));
}

struct ArmedHero {
    GameObject* hero = nullptr;
    GameObject* muzzle = nullptr;
    engine::ui::Image* lifebar = nullptr;
    engine::audio::AudioSource* sounds = nullptr;

    game::move2& m() const { return *hero->get<game::move2>(); }
    game::bullet& gun() const { return *hero->get<game::bullet>(); }
    game::hpbar& bar() const { return *hero->get<game::hpbar>(); }
    engine::SpriteRenderer& sprite() const { return *hero->get<engine::SpriteRenderer>(); }
    engine::Body& body() const { return *hero->get<engine::Body>(); }
};

/// @brief The hero at `pos` facing right, with everything the weapon and life bar use.
inline ArmedHero armed_hero(test::Harness& h, Vec3 pos = {0, 1, 0}) {
    add_template(h, "shot_right", "bullet", {{"bullet_moviment", nlohmann::json::object()}});
    add_template(h, "shot_left", "bullet", {{"bullet_moviment_left", nlohmann::json::object()}}, {-1, 1, 1});
    add_template(h, "charged_shot_right", "sbullet", {{"bullet_moviment", nlohmann::json::object()}});
    add_template(h, "charged_shot_left", "sbullet", {{"bullet_moviment_left", nlohmann::json::object()}}, {-1, 1, 1});
    add_template(h, "charge", "Untagged", {{"charge", {{"charge_shot", "charge"}}}});

    ArmedHero a;
    GameObject& sfx_obj = h.object("sfx");
    a.sounds = &sfx_obj.add<engine::audio::AudioSource>();
    sfx_obj.add<game::sfx>().sounds = engine::Ref<engine::audio::AudioSource>(a.sounds);

    GameObject& ui = h.object("lifebar");
    a.lifebar = &ui.add<engine::ui::Image>();

    GameObject& o = h.object("player", pos);
    o.tag = "Player";
    auto& m = o.add<game::move2>();
    auto& gun = o.add<game::bullet>();
    auto& bar = o.add<game::hpbar>();
    o.add<engine::Body>();
    o.add<engine::SpriteRenderer>();
    o.add<engine::Animator>();
    m.player = o.handle();
    m.charge_shot = engine::TemplateRef(h.world().find_template("charge"));

    GameObject& muzzle = h.world().create("bullets_origin");
    muzzle.set_parent(&o);
    muzzle.set_local_position({0.5f, 0, 0});
    gun.bulletr = engine::TemplateRef(h.world().find_template("shot_right"));
    gun.bulletl = engine::TemplateRef(h.world().find_template("shot_left"));
    gun.sbulletr = engine::TemplateRef(h.world().find_template("charged_shot_right"));
    gun.sbulletl = engine::TemplateRef(h.world().find_template("charged_shot_left"));
    gun.bullets_origin = muzzle.handle();
    gun.player = o.handle();
    gun.sfx_shot = "shot";
    gun.sfx_special = "charged_shot";

    bar.lifebar = engine::Ref<engine::ui::Image>(a.lifebar);
    bar.player = o.handle();

    a.hero = &o;
    a.muzzle = &muzzle;
    return a;
}

/// @brief Every live object with this name.
inline std::vector<GameObject*> named(test::Harness& h, const std::string& name) {
    std::vector<GameObject*> out;
    for (engine::Obj o : h.world().objects())
        if (o.get() && o->name == name) out.push_back(o.get());
    return out;
}

}  // namespace weapon_test
