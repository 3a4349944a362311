#include "bosses/boss_rules.hpp"

#include "audio/sfx.hpp"
#include "flow/actual_scene.hpp"
#include "flow/scene_plan.hpp"
#include "flow/ui_management.hpp"
#include "platform/render/color.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/hpbar.hpp"

namespace game::boss_rules {

bool is_shot(const engine::GameObject& other) { return other.tag == "bullet" || other.tag == "sbullet"; }

float shot_damage(const engine::ProgressStore& store, const engine::GameObject& shot, float charged_bonus) {
    return store.get_float("atk") + (shot.tag == "sbullet" ? charged_bonus : 0.f);
}

engine::Obj find_player(const engine::World& w) { return w.find("player"); }

void hurt(engine::Obj player, const engine::GameObject* from) {
    if (hpbar* bar = engine::Ref<hpbar>(player).get()) bar->lifebardown(from);
}

void adopt_own_animator(engine::Ref<engine::Animator>& anim, engine::GameObject& self) {
    if (!anim) anim = engine::Ref<engine::Animator>(self.handle());
}

void set_flag(const engine::Ref<engine::Animator>& anim, std::string_view flag, bool on) {
    if (engine::Animator* a = anim.get()) a->set_bool(flag, on);
}

void tint(engine::GameObject& self, bool red) {
    if (auto* r = self.get<engine::SpriteRenderer>()) r->color = red ? engine::Color::red() : engine::Color::white();
}

engine::Obj spawn_at(engine::World& w, engine::TemplateRef t, engine::Vec3 where, float rotation) {
    if (!t) return {};
    return w.spawn(t, where, rotation);
}

engine::Obj spawn_at_muzzle(engine::World& w, engine::TemplateRef t, engine::Obj muzzle, bool with_rotation) {
    engine::GameObject* m = muzzle.get();
    if (!m) return {};
    return spawn_at(w, t, m->position(), with_rotation ? m->rotation() : 0.f);
}

void play(const std::string& clip) {
    if (!clip.empty()) play_sfx(clip);
}

void unlock_zones(engine::ProgressStore& store, int at_most, bool then_next) {
    const int zones = store.get_int("zones_unlocked");
    if (zones <= at_most)
        store.set_int("zones_unlocked", at_most + 1);
    else if (then_next && zones == at_most + 1)
        store.set_int("zones_unlocked", at_most + 2);
}

std::string level_key(int scene, const std::string& zone) {
    int number = scene;
    for (int z = 1; z <= scene_plan::kZones; ++z)
        if (zone == scene_plan::zone_id(z)) {
            number = scene - scene_plan::zone_offset(z);
            break;
        }
    return zone + "_level" + std::to_string(number);
}

void open_next_level(engine::World& w) {
    if (actual_scene* tracker = actual_scene::inst.get())
        w.store().set_int(level_key(tracker->scene, tracker->zone_detect), 1);
}

void mission_complete() {
    if (ui_management* ui = ui_management::inst.get()) ui->mission_complete();
}

}  // namespace game::boss_rules
