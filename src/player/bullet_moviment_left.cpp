#include "player/bullet_moviment_left.hpp"

#include <cmath>

namespace game {

// Along the own axes: the shot's rotation turns its path, a mirrored scale does not.
void bullet_moviment_left::on_update() {
    const float d = float(speed) * dt();
    const float r = self().rotation() * 3.14159265f / 180.f;
    self().translate({d * std::cos(r), d * std::sin(r), 0});
}

}  // namespace game
