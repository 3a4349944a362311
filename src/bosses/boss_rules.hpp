#pragma once
// What the six zone bosses do in exactly the same way: the hit rules of every
// enemy (enemies/hit_rules.hpp), reaching the level interface and the scene
// tracker, and writing the progress of a beaten zone. Each boss keeps its own
// order of steps, its own guards and its own sequences; only these leaf steps
// live here.
//
// Every step does nothing when its reference is missing or removed.
#include <string>
#include <string_view>

#include "enemies/hit_rules.hpp"
#include "platform/game_object.hpp"
#include "platform/object_desc.hpp"
#include "platform/store/progress_store.hpp"
#include "platform/world.hpp"

namespace game::boss_rules {

// The hit rules bosses share with every enemy.
using hit_rules::adopt_own_animator;
using hit_rules::find_player;
using hit_rules::hurt;
using hit_rules::is_shot;
using hit_rules::kFlashTime;
using hit_rules::play;
using hit_rules::projectile_hit;
using hit_rules::set_flag;
using hit_rules::shot_loss;
using hit_rules::spawn_at;
using hit_rules::spawn_at_muzzle;
using hit_rules::take_shot;
using hit_rules::tint;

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
