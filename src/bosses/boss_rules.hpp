#pragma once
// What the six zone bosses do in exactly the same way: reach the hero, the
// level interface and the scene tracker, tint their sprite for a hit, and write
// the progress of a beaten zone. Each boss keeps its own order of steps, its
// own guards and its own sequences; only these leaf steps live here.
//
// Every step does nothing when its reference is missing or removed.
#include <string>
#include <string_view>

#include "platform/game_object.hpp"
#include "platform/object_desc.hpp"
#include "platform/progress_store.hpp"
#include "platform/render/animator.hpp"
#include "platform/world.hpp"

namespace game::boss_rules {

/// @brief Seconds the sprite stays red after a hit.
constexpr float kFlashTime = 0.07f;

/// @brief The hero, looked up by its object name.
engine::Obj find_player(const engine::World& w);

/// @brief Whether `other` is one of the hero's shots: "bullet", or a charged "sbullet".
bool is_shot(const engine::GameObject& other);
/// @brief What a shot takes off a boss: the stored "atk", plus `charged_bonus`
/// for a charged shot.
float shot_damage(const engine::ProgressStore& store, const engine::GameObject& shot, float charged_bonus);

/// @brief One hit on the hero through its life bar.
void hurt(engine::Obj player, const engine::GameObject* from = nullptr);

/// @brief The authored controller, else the one on the boss's own object: a
/// template cannot name its own root (placed copies may be renamed).
void adopt_own_animator(engine::Ref<engine::Animator>& anim, engine::GameObject& self);
void set_flag(const engine::Ref<engine::Animator>& anim, std::string_view flag, bool on);

/// @brief Opaque red or opaque white on the renderer of the object itself.
void tint(engine::GameObject& self, bool red);

/// @brief A copy of `t` at `where` (nothing if `t` is empty).
engine::Obj spawn_at(engine::World& w, engine::TemplateRef t, engine::Vec3 where, float rotation = 0);
/// @brief A copy of `t` at the muzzle's position, with no rotation or with the
/// muzzle's own; nothing without a muzzle.
engine::Obj spawn_at_muzzle(engine::World& w, engine::TemplateRef t, engine::Obj muzzle, bool with_rotation = false);

/// @brief A clip through the sound-effect player (an empty clip plays nothing).
void play(const std::string& clip);

/// @brief The unlock rule of a boss: a stored "zones_unlocked" of at most
/// `at_most` becomes `at_most` + 1; with `then_next`, exactly `at_most` + 1
/// becomes `at_most` + 2. Anything higher stays.
void unlock_zones(engine::ProgressStore& store, int at_most, bool then_next);

/// @brief The level key a level exit writes: the zone identifier, "_level" and
/// the scene index minus that zone's offset (the index itself for an identifier
/// that names no zone).
std::string level_key(int scene, const std::string& zone);
/// @brief Writes 1 under the level key of the tracked scene and zone (nothing
/// without a scene tracker).
void open_next_level(engine::World& w);

/// @brief Opens the level's mission-complete panel (nothing without the level interface).
void mission_complete();

}  // namespace game::boss_rules
