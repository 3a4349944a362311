#include "bosses/purple_beam.hpp"

#include <cmath>

#include "bosses/boss_rules.hpp"

namespace game {

void purple_beam::on_create() { player = boss_rules::find_player(world()); }

void purple_beam::on_start() {
    player = boss_rules::find_player(world());
    remove_self(life);
}

// Along its own -y axis: with no rotation straight down, like a falling beam.
void purple_beam::on_update() {
    const float d = speed * dt();
    const float r = self().rotation() * 3.14159265f / 180.f;
    self().translate({d * std::sin(r), -d * std::cos(r), 0});
}

void purple_beam::on_overlap_begin(engine::GameObject& other) {
    boss_rules::projectile_hit(self(), other, player);
}

}  // namespace game
