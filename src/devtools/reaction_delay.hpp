#pragma once
// What the built-in player means to do in one tick, and the human limits the
// difficulty player puts on it. A player plans his runs and jumps ahead, but
// meets what he did not expect late: for a reaction time after a new danger
// shows up he goes on doing what he did; having reacted, he watches for half a
// second, so the next danger in that time (a turret's next shot) is no
// surprise. And his presses are not exact: each jump comes a few ticks late. Both are seeded, so a run repeats exactly.
#include <cstdint>

namespace game {

struct PlayIntent {
    int dir = 0;        // -1, 0, +1
    bool jump = false;
    int face = 0;       // the side to shoot at when standing (0: keep)
    bool shoot = true;
    bool dash = false;  // a dash while none is under way
};

class ReactionDelay {
public:
    /// @brief Reactions take `ticks`, give or take up to `jitter`; jumps come
    /// 0 to `jitter` ticks late.
    ReactionDelay(int ticks, int jitter, std::uint64_t seed);

    /// @brief Takes what the player decided this tick (`surprised`: a danger he
    /// had not seen showed up) and returns what acts in it.
    PlayIntent pass(const PlayIntent& decided, bool surprised);

private:
    int next(int below);
    int ticks_, jitter_;
    std::uint64_t state_;
    static constexpr int kAlertTicks = 30;  // after a reaction, 0.5 s in which the next danger is expected
    int reacting_ = 0;    // ticks left before the player reacts
    int alert_ = 0;       // ticks left of that watchfulness
    int jump_late_ = -1;  // ticks before a decided jump is pressed (-1: none due)
    PlayIntent acting_;
};

}  // namespace game
