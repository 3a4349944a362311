#pragma once
// Tiny levels for the level objects: the hero's test scene (floor at y = 0, the
// hero as the player template has it) plus kinematic platforms, static blocks and
// shots made in code.
#include <string>

#include "player/hero_scene.hpp"

namespace objects_test {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using player_test::add_physics;
using player_test::block;
using player_test::ground;
using player_test::kStandY;
using player_test::kTick;

/// @brief The hero with its life bar wired to itself, as the level's hero is.
inline GameObject& armed_hero(test::Harness& h, Vec3 pos = {0, kStandY}) {
    GameObject& p = player_test::hero(h, pos);
    p.get<game::hpbar>()->player = p.handle();
    return p;
}

inline game::hpbar& bar(GameObject& hero) { return *hero.get<game::hpbar>(); }

/// @brief A box on a kinematic body: moved by code, it meets static objects too.
inline GameObject& kinematic_box(test::Harness& h, std::string name, std::string tag, Vec3 centre, Vec2 size,
                                 bool overlap_only = false) {
    GameObject& o = h.object(std::move(name), centre);
    o.tag = std::move(tag);
    auto& b = o.add<engine::Body>();
    b.type = engine::BodyType::Kinematic;
    b.gravity_scale = 0;
    auto& c = o.add<engine::BoxCollider>();
    c.size = size;
    c.overlap_only = overlap_only;
    return o;
}

using test::count_named;

}  // namespace objects_test
