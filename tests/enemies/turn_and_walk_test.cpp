// The turn-and-walk step of the seven walkers: a hero exactly D away on either
// side keeps the current speed and facing; a hero farther away turns the enemy
// towards it at its speed S, facing by the sign of its x scale (magnitude M).
#include <gtest/gtest.h>

#include <string>

#include "enemies/enemy_scene.hpp"

namespace enemy_test {
namespace {

struct WalkCase {
    const char* kind;
    float d, s, m;
    float start_speed;  // before its first turn
};

const WalkCase kWalkers[] = {
    {"alien", 5, 3.5f, 1, -3.5f},   {"wolf", 5, 3, 2, -3},           {"rabbit", 7, 7, 3, -7},
    {"fish_bot", 5, 3.5f, 2, -3.5f}, {"eyeball", 5, 4.5f, 3, -3.5f}, {"bot_enemy", 1, 1.8f, 1.5f, -1.8f},
    {"red_shoter", 5, 3.5f, 4, 0},
};

class Walk {
public:
    explicit Walk(const WalkCase& c) : c_(c), s_(false) {
        s_.ctl().on_water = true;  // the fish bot chases only a swimming hero
        // Untouchable: no hit retags him in the middle of a step.
        for (auto& comp : s_.hero->components())
            if (auto* box = dynamic_cast<engine::BoxCollider*>(comp.get())) box->enabled = false;
        s_.put_hero({c.d, 0});
        o_ = &make_enemy(s_, c.kind, {0, 0});
    }
    // Puts the enemy back at x = 0, the hero `dx` from it, runs one frame and
    // returns the speed it walked at; `blinking`: as after a hit, when he is
    // not walked into.
    float step(float dx, bool blinking = false) {
        o_->set_position({0, 0});
        s_.put_hero({dx, 0});
        s_.hero->tag = blinking ? "enemies" : "Player";
        s_.tick();
        return o_->position().x / kTick;
    }
    float scale_x() const { return o_->local_scale().x; }
    float scale_y() const { return o_->local_scale().y; }

private:
    WalkCase c_;
    Scene s_;
    GameObject* o_ = nullptr;
};

TEST(EnemiesTurnAndWalk, EachWalkerTurnsOnlyWhenTheHeroIsFartherThanItsTurnDistance) {
    for (const WalkCase& c : kWalkers) {
        SCOPED_TRACE(c.kind);
        Walk w(c);
        // Exactly D to the right at the start: it keeps its start speed and look.
        EXPECT_NEAR(w.step(c.d), c.start_speed, 1e-3f);
        EXPECT_FLOAT_EQ(w.scale_x(), 1) << "the authored scale is kept";

        EXPECT_NEAR(w.step(c.d + 0.25f), c.s, 1e-3f) << "farther right: walks right";
        EXPECT_FLOAT_EQ(w.scale_x(), -c.m);
        EXPECT_FLOAT_EQ(w.scale_y(), c.m);

        EXPECT_NEAR(w.step(c.d), c.s, 1e-3f) << "exactly D to the right: no change";
        EXPECT_NEAR(w.step(-c.d), c.s, 1e-3f) << "exactly D to the left: still walking right";
        EXPECT_FLOAT_EQ(w.scale_x(), -c.m);

        EXPECT_NEAR(w.step(-c.d - 0.25f), -c.s, 1e-3f) << "farther left: walks left";
        EXPECT_FLOAT_EQ(w.scale_x(), c.m);
        EXPECT_FLOAT_EQ(w.scale_y(), c.m);
        EXPECT_NEAR(w.step(0), -c.s, 1e-3f) << "passes under the hero the same way";
    }
}

TEST(EnemiesTurnAndWalk, AWalkerWaitsAtABlinkingHeroItTouchesRatherThanPushHim) {
    for (const WalkCase& c : kWalkers) {
        SCOPED_TRACE(c.kind);
        Walk w(c);
        EXPECT_NEAR(w.step(c.d + 0.25f), c.s, 1e-3f) << "walking right, towards the hero";
        EXPECT_NEAR(w.step(0.05f, true), 0, 1e-3f) << "touching him while he blinks: waits";
        EXPECT_NEAR(w.step(0.05f), c.s, 1e-3f) << "the blink over: walks into him again";
        EXPECT_NEAR(w.step(c.d + 0.25f, true), c.s, 1e-3f) << "a blinking hero out of reach does not stop it";
        EXPECT_NEAR(w.step(-0.05f, true), c.s, 1e-3f) << "nor one behind it";
    }
}

}  // namespace
}  // namespace enemy_test
