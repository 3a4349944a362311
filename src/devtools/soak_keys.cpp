#include "devtools/soak_keys.hpp"

namespace game {

namespace {
using engine::Key;

bool chance(engine::Random& rng, float p) { return rng.range(0, 1) < p; }
int ticks(engine::Random& rng, float lo, float hi) { return int(rng.range(lo, hi) * 60.f) + 1; }
}  // namespace

void SoakKeys::set(engine::Input& input, Key k, bool down) {
    bool& h = held_[static_cast<std::size_t>(k)];
    if (h == down) return;
    h = down;
    if (down)
        input.key_down(k);
    else
        input.key_up(k);
}

bool SoakKeys::holding() const {
    for (bool h : held_)
        if (h) return true;
    return false;
}

void SoakKeys::release_all(engine::Input& input) {
    for (std::size_t k = 0; k < held_.size(); ++k) set(input, static_cast<Key>(k), false);
    run_ticks_ = shot_ticks_ = tap_ticks_ = 0;
}

void SoakKeys::play(engine::Input& input, engine::Random& rng) {
    // Mostly forwards, now and then back or standing still.
    if (--run_ticks_ <= 0) {
        const float r = rng.range(0, 1);
        set(input, Key::Right, r < 0.6f);
        set(input, Key::Left, r >= 0.6f && r < 0.8f);
        run_ticks_ = ticks(rng, 0.2f, 1.5f);
    }
    // Taps last two ticks, so the press is seen and let go again.
    if (tap_ticks_ > 0 && --tap_ticks_ == 0) {
        set(input, Key::Up, false);
        set(input, Key::D, false);
        set(input, Key::A, false);
    }
    if (tap_ticks_ == 0) {
        const float r = rng.range(0, 1);
        const Key k = r < 0.04f ? Key::Up : r < 0.05f ? Key::D : r < 0.06f ? Key::A : Key::Count;
        if (k != Key::Count) {
            set(input, k, true);
            tap_ticks_ = 2;
        }
    }
    // The shot: short taps, or a hold long enough to charge.
    if (shot_ticks_ > 0) {
        if (--shot_ticks_ == 0) set(input, Key::S, false);
    } else if (chance(rng, 0.05f)) {
        set(input, Key::S, true);
        shot_ticks_ = chance(rng, 0.25f) ? ticks(rng, 1.f, 2.5f) : ticks(rng, 0.02f, 0.2f);
    }
}

}  // namespace game
