#include "devtools/reaction_delay.hpp"

namespace game {

ReactionDelay::ReactionDelay(int ticks, int jitter, std::uint64_t seed)
    : ticks_(ticks), jitter_(jitter), state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

// 0 .. below-1 by splitmix64: the same numbers from a seed on every platform.
int ReactionDelay::next(int below) {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return below > 1 ? int(z % std::uint64_t(below)) : 0;
}

PlayIntent ReactionDelay::pass(const PlayIntent& decided, bool surprised) {
    if (alert_ > 0) --alert_;
    if (surprised && reacting_ == 0 && alert_ == 0) {
        reacting_ = ticks_ - jitter_ + next(2 * jitter_ + 1);
        alert_ = reacting_ + kAlertTicks;
    }
    PlayIntent act = decided;
    if (reacting_ > 0) {
        --reacting_;
        act = acting_;  // still doing what he did: held keys stay held
        act.jump = false;
        jump_late_ = -1;
    } else if (decided.jump && jump_late_ < 0) {
        jump_late_ = next(jitter_ + 1);
    }
    if (jump_late_ >= 0) {
        act.jump = jump_late_ == 0;
        --jump_late_;
    }
    acting_ = act;
    return act;
}

}  // namespace game
