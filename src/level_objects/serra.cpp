#include "level_objects/serra.hpp"

#include "player/hpbar.hpp"

namespace game {

namespace {
constexpr float kSawSpeed = 2.5f;
constexpr float kActiveLeft = 25;   // the saw wakes when less than this right of the hero
constexpr float kActiveRight = 15;  // and sleeps once the hero is this far past it
}  // namespace

// The target starts on the saw itself (x included), so nothing moves before the
// first leg: a saw with legs of 0 stays exactly where it was placed. The depth of
// 0.1 draws it just in front of what stands at 0.
void serra::on_start() {
    player = find("player");
    invert = 1;
    const engine::Vec3 p = self().position();
    aPosition1 = {p.x, p.y, 0.1f};
}

void serra::on_update() {
    // Without a hero there is nothing to measure against: it keeps swinging.
    if (engine::GameObject* hero = player.get()) {
        const float sx = self().position().x, hx = hero->position().x;
        if (sx >= hx + kActiveLeft) return;
        if (hx >= sx + kActiveRight) return;
    }
    self().set_position(engine::move_towards(self().position(), aPosition1, kSawSpeed * dt()));
    if (invert == 2)
        start(right());
    else if (invert == 1)
        start(left());
}

engine::Sequence serra::left() {
    invert = 0;
    const engine::Vec3 p = self().position();
    aPosition1.x = p.x - float(posx);
    aPosition1.y = p.y - float(posy);
    co_await wait(seconds);
    invert = 2;
}

engine::Sequence serra::right() {
    invert = 0;
    const engine::Vec3 p = self().position();
    aPosition1.x = p.x + float(posx);
    aPosition1.y = p.y + float(posy);
    co_await wait(seconds);
    invert = 1;
}

void serra::on_overlap_begin(engine::GameObject& other) {
    if (other.tag != "Player") return;
    hpbar* bar = other.get<hpbar>();
    if (!bar) bar = engine::Ref<hpbar>(player).get();
    if (bar) bar->lifebardown(&self());
}

}  // namespace game
