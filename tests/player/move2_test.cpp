// The hero's controller, driven through the keyboard in a tiny level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/hero_scene.hpp"

namespace player_test {
namespace {

using engine::Key;

// The tests press keys, advance the world in ticks of a sixtieth of a second, and then read the
// result from the controller's fields, the Animator flags, the body's pending impulse and the
// hero's position. HeroTest gives a test a level with physics and a hero that has already landed.
// Cases that need untouched state build their own harness, and Bare leaves physics out so that
// fields can be set by hand and judged after one tick. Because a key is read during a tick, a
// press is followed by a tick before its release.
const char* const kPoses[] = {"idle", "run", "run_shot", "shot", "jump", "jump_shot"};

// The hero standing on the floor, settled.
class HeroTest : public ::testing::Test {
protected:
    // Physics and floor come before the hero, so that it has something to land on. The 30 ticks
    // give it half a second to touch down. A failed assertion here stops the test before its body
    // runs, so a hero that never landed is not mistaken for a broken jump or dash.
    void SetUp() override {
        add_physics(h);
        ground(h);
        p = &hero(h);
        h.tick(30);
        ASSERT_TRUE(m().jumpfree);
    }
    game::move2& m() { return ctl(*p); }
    float x() const { return p->position().x; }

    test::Harness h;
    GameObject* p = nullptr;
};

TEST_F(HeroTest, JumpsOnlyWithGroundUnderItsFeetAndNeverAgainInTheAir) {
    engine::audio::AudioSource& sound = sound_spy(h);
    const float y0 = p->position().y;
    h.press(Key::Up);
    h.tick();
    h.release(Key::Up);
    EXPECT_EQ(m().player_state, "jump");
    // The impulse is still waiting in the body after the tick that read the key, and later ticks
    // use it up. The check therefore has to come before the next tick; ten ticks on, the pending
    // value is zero again.
    EXPECT_EQ(body(*p).pending_impulse(), (Vec2{0, 8.5f}));
    EXPECT_EQ(sound.clip_name(), "jump");

    // Ten ticks take the feet off the floor, which the assertion confirms before the second press.
    // The clip still names the first jump's sound, so it is overwritten; otherwise a second sound
    // could not be told from the first.
    h.tick(10);
    ASSERT_FALSE(m().jumpfree);
    sound.set_clip("");
    h.press(Key::Up);
    h.tick();
    h.release(Key::Up);
    EXPECT_EQ(body(*p).pending_impulse(), (Vec2{0, 0})) << "a second jump in the air";
    EXPECT_EQ(sound.clip_name(), "") << "and no sound";

    float apex = y0;
    // Stops at the landing, or after 120 ticks so that a hero who never lands cannot hang the
    // test. Take-off at 8.5 / 0.8 = 10.6 units per second against a gravity of 20 gives a flight
    // of about 1.06 s, or 64 ticks, well inside the limit.
    for (int i = 0; i < 120 && !m().jumpfree; ++i) {
        h.tick();
        apex = std::max(apex, p->position().y);
    }
    // One impulse of 8.5 on 0.8 kg under 20 u/s^2: (8.5 / 0.8)^2 / 40 = 2.82 units,
    // a little less in whole steps; a second impulse would have doubled it.
    EXPECT_GT(apex - y0, 2.6f);
    EXPECT_LT(apex - y0, 2.9f);
    EXPECT_TRUE(m().jumpfree) << "landed again";
}

TEST_F(HeroTest, ADashCoversTwoPointFourUnitsInItsFacingDirectionAndShowsTheDashFor0_2s) {
    struct Case {
        bool face_left;
        float dx;
    };
    // Both cases use the same hero, so the second dash starts where the first one ended. That is
    // why distances are measured from a fresh x0.
    for (Case c : {Case{false, 2.4f}, Case{true, -2.4f}}) {
        SCOPED_TRACE(c.face_left ? "facing left" : "facing right");
        // side is true when the hero faces right, so !side means facing left, and the arrow is
        // tapped just when the facing has to change. With side true and face_left true, the test
        // is true != false and Left is tapped. The tap also moves the hero a little, so x0 is read
        // after it.
        if (c.face_left != !m().side) tap(h, c.face_left ? Key::Left : Key::Right);
        h.tick(5);
        const float x0 = x();
        h.press(Key::D);
        h.tick();
        h.release(Key::D);
        EXPECT_TRUE(m().dash_active);
        EXPECT_TRUE(anim(*p).get_bool("dash"));
        for (const char* pose : kPoses) EXPECT_FALSE(anim(*p).get_bool(pose)) << pose;
        // The tick that reads D starts the dash, and the time counts from there: 11 more ticks
        // make 11/60 = 0.183 s, and the twelfth reaches 0.2 s and ends it.
        h.tick(11);
        EXPECT_TRUE(anim(*p).get_bool("dash")) << "still dashing at 0.183 s";
        h.tick();
        EXPECT_FALSE(m().dash_active);
        EXPECT_FALSE(anim(*p).get_bool("dash"));
        EXPECT_NEAR(x() - x0, c.dx, 0.01f);
        h.tick(10);
        EXPECT_NEAR(x() - x0, c.dx, 0.01f) << "moves no further";
    }
}

TEST_F(HeroTest, AWallStopsADashButTheDashPoseLastsItsFull0_2s) {
    block(h, "wall", "wall", {1.5f, 2}, {1, 4});  // left face at x = 1
    h.press(Key::D);
    h.tick();
    h.release(Key::D);
    h.tick(11);
    // Motion and pose end separately. The touch sets dash_force to zero at once, while the dash
    // flag waits for its own 0.2 s to pass.
    EXPECT_EQ(m().dash_force, 0) << "the wall stopped it";
    EXPECT_TRUE(m().wall);
    EXPECT_TRUE(anim(*p).get_bool("dash"));
    // With x below 0.7 the sensor's front is below 1.05, which leaves 0.05 of a unit for overlap
    // with the face at x = 1. A full dash of 2.4 would have ended far beyond it.
    EXPECT_LT(x(), 0.7f) << "the side sensor's front (x + 0.35) ends at the wall";
    h.tick();
    EXPECT_FALSE(anim(*p).get_bool("dash"));

    // Walked up to the wall afresh, a dash does not start at all.
    h.press(Key::Left);
    // At 4.5 units per second, 20 ticks lead 1.5 units away, which ends the touch and frees the
    // dash. The 30 ticks back could cover 2.25 units, so the hero is sure to reach the wall again.
    h.tick(20);
    h.release(Key::Left);
    h.tick();
    ASSERT_TRUE(m().dash_free);
    h.press(Key::Right);
    h.tick(30);
    h.release(Key::Right);
    h.tick();
    ASSERT_FALSE(m().dash_free);
    engine::audio::AudioSource& sound = sound_spy(h);
    const float x0 = x();
    h.press(Key::D);
    h.tick();
    h.release(Key::D);
    EXPECT_EQ(sound.clip_name(), "jump") << "the dash sound plays all the same";
    EXPECT_FALSE(m().dash_active);
    EXPECT_FALSE(anim(*p).get_bool("dash"));
    // Fifteen ticks outlast the 12 of a complete dash, so a step that began late would show up as
    // well.
    h.tick(15);
    EXPECT_LE(x(), x0 + 1e-3f) << "no step into the wall (it only eases back out of it)";
}

TEST_F(HeroTest, RunsAtItsSpeedAndTurnsToFaceTheDirectionPressed) {
    float x0 = x();
    h.press(Key::Right);
    h.tick(60);
    EXPECT_NEAR(x() - x0, 4.5f, 0.01f);
    EXPECT_TRUE(m().side);

    // The run goes on through a jump; the held direction keeps it going.
    h.press(Key::Up);
    h.tick();
    h.release(Key::Up);
    EXPECT_EQ(m().player_state, "jump");
    x0 = x();
    // Twenty ticks are a third of a second, so 4.5 / 3 = 1.5 units: the speed in the air is the
    // same as on the floor.
    h.tick(20);
    EXPECT_NEAR(x() - x0, 1.5f, 0.01f);
    h.release(Key::Right);
    h.tick(60);

    h.press(Key::Left);
    h.tick();
    EXPECT_FALSE(m().side);
    // Facing is kept in two places, the side field and the sign of the local x scale. Both are
    // checked after a turn because they have to agree.
    EXPECT_FLOAT_EQ(p->local_scale().x, -1);
    EXPECT_LT(p->find_child("on_wall")->position().x, x()) << "the side sensor turns with the hero";
    h.release(Key::Left);
    h.tick();
    h.press(Key::Right);
    h.tick();
    EXPECT_TRUE(m().side);
    EXPECT_FLOAT_EQ(p->local_scale().x, 1);
}

TEST_F(HeroTest, ReleasingOneArrowWhileTheOtherIsHeldStopsTheHero) {
    struct Case {
        Key held, other;
    };
    for (Case c : {Case{Key::Right, Key::Left}, Case{Key::Left, Key::Right}}) {
        SCOPED_TRACE(c.held == Key::Right ? "holding Right" : "holding Left");
        h.press(c.held);
        h.tick(10);
        h.press(c.other);
        h.tick(10);
        // Releasing either arrow clears the motion state, whichever arrow set it. The one still
        // held does not start the run again, since that takes a new press.
        h.release(c.other);
        h.tick();
        EXPECT_FALSE(m().is_moving);
        EXPECT_EQ(m().player_state, "idle");
        EXPECT_EQ(m().player_state_x, "none");
        const float x0 = x();
        h.tick(30);
        EXPECT_NEAR(x(), x0, 1e-4f) << "stands still with the other arrow still held";
        EXPECT_TRUE(anim(*p).get_bool("idle"));
        // The first arrow is let go before the next case, so that its next use is a new press and
        // not a key already down.
        h.release(c.held);
        h.tick();
    }
}

TEST_F(HeroTest, HoldingTheShotKey1_5sCompletesExactlyOneCharge) {
    engine::audio::AudioSource& sound = sound_spy(h);
    GameObject& ready = h.object("charge_ready");
    ready.set_active(false);
    // The controller shows the object behind jump_left when a charge completes and hides it on
    // release, so a plain object that starts hidden is enough to observe both.
    m().jump_left = ready.handle();

    struct Case {
        int held_ticks;
        int charges;
        const char* attack_after_release;  // a charged release shows the shot pose again
    };
    // The rows sit on both sides of the limit: 89 ticks are 1.483 s and 90 are 1.5 s. Holding for
    // 240 ticks, or 4 s, leaves time for a second charge, which must not come. By 60 ticks the 0.3
    // s pose of the press is over, so an uncharged release finds "none".
    const Case cases[] = {{60, 0, "none"}, {89, 0, "none"}, {90, 1, "shot"}, {240, 1, "shot"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("held " + std::to_string(c.held_ticks) + " ticks");
        sound.set_clip("");
        h.press(Key::S);
        h.tick(c.held_ticks);  // pressed in the first of them, held in the rest
        EXPECT_EQ(count_named(h, "charge(Clone)"), c.charges);
        EXPECT_EQ(sound.clip_name(), c.charges ? "charge_complete" : "");
        EXPECT_EQ(m().player_attack2, c.charges ? "loaded" : "loading");
        EXPECT_EQ(ready.active_self(), c.charges == 1);
        if (c.charges) {
            sound.set_clip("");
            h.tick(10);
            EXPECT_EQ(sound.clip_name(), "") << "one charge sound, however long it is held";
            EXPECT_EQ(count_named(h, "charge(Clone)"), 1);
        }

        h.release(Key::S);
        h.tick();
        EXPECT_EQ(count_named(h, "charge(Clone)"), 0) << "the release removes the effect";
        EXPECT_EQ(m().player_attack, c.attack_after_release);
        EXPECT_FALSE(m().charge_free);
        EXPECT_FALSE(ready.active_self());
        // After the 89-tick row a single further tick would have completed the charge, so this
        // wait shows that the release cancels it. It also lets the 0.3 s shot pose of a charged
        // release run out before the next row.
        h.tick(30);
        EXPECT_EQ(count_named(h, "charge(Clone)"), 0) << "no late charge after the release";
    }
}

TEST_F(HeroTest, AShotPressShowsTheShootingPoseFor0_3s) {
    h.press(Key::S);
    h.tick();
    h.release(Key::S);
    EXPECT_EQ(m().player_attack, "shot");
    EXPECT_TRUE(anim(*p).get_bool("shot"));
    // Here the time includes the tick that read the key: 1 + 16 ticks are 0.283 s, and the next
    // makes 18 ticks, or 0.3 s.
    h.tick(16);
    EXPECT_EQ(m().player_attack, "shot") << "0.283 s";
    h.tick();
    EXPECT_EQ(m().player_attack, "none") << "0.3 s";
    // The Animator flags are checked one tick after player_attack returns to "none", which gives
    // the pose rules a tick to see the change.
    h.tick();
    EXPECT_TRUE(anim(*p).get_bool("idle"));
    EXPECT_FALSE(anim(*p).get_bool("shot"));
}

TEST_F(HeroTest, WaterSlowsTheRunTo2_4AndLeavingItSets4_5WhateverWasAuthored) {
    m().speed = 6;
    // Centred at x = 5 and 12 wide, the pond reaches from -1 to 11. The hero is therefore in the
    // water without walking, and still in it after a run of 2.4 units.
    block(h, "pond", "water", {5, 1}, {12, 3}, true);
    h.tick();
    EXPECT_TRUE(m().on_water);
    EXPECT_FLOAT_EQ(m().speed, 2.4f);
    const float x0 = x();
    h.press(Key::Right);
    h.tick(60);
    h.release(Key::Right);
    h.tick();
    EXPECT_NEAR(x() - x0, 2.4f, 0.01f);

    // x = -8 lies well outside the pond's left edge at -1, so the overlap ends. The speed becomes
    // 4.5 and not the 6 set above, because leaving does not bring back an earlier value.
    p->set_position({-8, kStandY});
    h.tick();
    EXPECT_FALSE(m().on_water);
    EXPECT_FLOAT_EQ(m().speed, 4.5f);
}

TEST_F(HeroTest, ALife0OverlapOnlyEmptiesTheLifeBarWhileASolidOneAlsoKills) {
    struct Case {
        bool overlap_only;
        int life;
        bool dies;
    };
    for (Case c : {Case{true, 100, false}, Case{false, 0, true}}) {
        SCOPED_TRACE(c.overlap_only ? "overlap" : "contact");
        // Each case gets its own world, because the life bar that one case empties, or the hero
        // that it kills, would spoil the next.
        test::Harness h2;
        add_physics(h2);
        ground(h2);
        GameObject& hp = hero(h2);
        h2.tick(30);
        // Just over the hero's head, so only its own box touches it.
        block(h2, "pit", "life0", {0, kStandY + 0.7f}, {0.4f, 0.4f}, c.overlap_only);
        h2.tick(2);
        EXPECT_EQ(hp.get<game::hpbar>()->hp, 0);
        // The life bar's hp and the controller's life are separate values. The overlap empties hp
        // and leaves life at 100, and death follows from life reaching 0.
        EXPECT_EQ(ctl(hp).life, c.life);
        EXPECT_EQ(anim(hp).get_bool("destroy"), c.dies);
        EXPECT_EQ(ctl(hp).destroy, c.dies);
    }
}

TEST_F(HeroTest, FinishHidesTheHero) {
    block(h, "goal", "Finish", {0, 1}, {1, 2}, true);
    h.tick();
    EXPECT_FALSE(p->get<engine::SpriteRenderer>()->visible);
}

TEST_F(HeroTest, DeathRepeatsEveryFrameButSpawnsItsEffectAndScalesOnce) {
    m().life = 0;  // as the life bar writes it after a fatal hit
    h.tick();
    const Vec3 at = p->position();
    h.press(Key::Right);
    h.press(Key::Up);
    h.press(Key::D);
    h.tick();
    h.release(Key::Up);
    h.release(Key::D);
    // With the death tick and the one that saw the keys this makes 60 ticks, a full second in
    // which a repeated effect, a growing scale or a drift would become visible.
    h.tick(58);
    h.release(Key::Right);

    EXPECT_EQ(count_named(h, "boom(Clone)"), 1);
    EXPECT_EQ(p->local_scale(), (Vec3{3.5f, 3.5f, 0}));
    EXPECT_TRUE(m().destroy);
    EXPECT_TRUE(anim(*p).get_bool("destroy"));
    for (const char* f : {"idle", "run", "run_shot", "shot", "jump", "jump_shot", "dash"})
        EXPECT_FALSE(anim(*p).get_bool(f)) << f;
    EXPECT_FLOAT_EQ(m().speed, 0);
    EXPECT_FALSE(m().dash_free);
    EXPECT_FALSE(m().jumpfree);
    EXPECT_FALSE(m().dash_active) << "the D key is not read";
    const engine::Body& b = body(*p);
    EXPECT_FLOAT_EQ(b.gravity_scale, 0);
    EXPECT_FLOAT_EQ(b.mass, 30);
    EXPECT_TRUE(b.freeze_x && b.freeze_y);
    EXPECT_TRUE(p->get<engine::BoxCollider>()->overlap_only);
    EXPECT_NEAR(p->position().x, at.x, 1e-4f) << "no key moves it";
    EXPECT_NEAR(p->position().y, at.y, 1e-4f) << "it hangs where it died";

    // Every frame again: a sensor that re-grants a jump is overruled at once.
    m().jumpfree = true;
    const float t0 = m().cronometro;
    h.tick(10);
    EXPECT_FALSE(m().jumpfree);
    EXPECT_NEAR(m().cronometro - t0, 10 * kTick, 1e-4f) << "the shot timer keeps running";
    EXPECT_EQ(count_named(h, "boom(Clone)"), 1);
}

TEST_F(HeroTest, TheSwordRestoresTheTagPlayerAfter0_35sEvenDuringTheLifeBarsBlink) {
    m().sword();
    EXPECT_EQ(p->tag, "sword");
    EXPECT_TRUE(m().sword_act);
    EXPECT_TRUE(anim(*p).get_bool("run_sword"));
    h.tick(10);
    p->tag = "enemies";  // a hit: the blink's protection begins
    // sword() is called between ticks, so its time starts with the next one: 0.35 s is 21 ticks.
    // After 10 + 10 it is still active, and the tick below ends it. The tag then becomes "Player"
    // whatever was written in the meantime.
    h.tick(10);
    EXPECT_TRUE(m().sword_act);
    h.tick();
    EXPECT_EQ(p->tag, "Player") << "ends the hit protection early";
    EXPECT_FALSE(m().sword_act);
    EXPECT_FALSE(anim(*p).get_bool("run_sword"));
}

TEST_F(HeroTest, TheSwordOnTheRunKeepsItsStripAgainstTheRunRules) {
    h.press(Key::Right);
    h.tick(5);
    m().sword();
    h.tick(5);
    EXPECT_TRUE(anim(*p).get_bool("run_sword"));
    EXPECT_FALSE(anim(*p).get_bool("run"));
    // Together with the 5 ticks before it this makes 25, past the sword's 21, so the run rules
    // have the pose back while Right is still held.
    h.tick(20);
    EXPECT_TRUE(anim(*p).get_bool("run"));
}

// -- without physics: the flag rules and the knockback, field by field ---------

struct Bare {
    test::Harness h;
    GameObject& o;
    // o is made from h, so h has to be declared first: members are initialised in the order of
    // their declaration.
    Bare() : o(h.object("player")) {
        o.tag = "Player";
        o.add<game::move2>();
        o.add<engine::Body>();
        // The idle flag starts on, so that a state which matches no rule has a pose to keep.
        o.add<engine::Animator>().flags.values["idle"] = true;
        h.tick();
    }
};

TEST(HeroAnimation, TheFlagRulesShowOnePoseForEachState) {
    struct Case {
        const char* what;
        bool moving, floor;
        const char* attack;
        bool wall;
        const char* shown;  // the one pose of the six left on
        bool wall_flag;
    };
    const Case cases[] = {
        {"running", true, true, "none", false, "run", false},
        {"running and shooting", true, true, "shot", false, "run_shot", false},
        {"moving in the air, shooting", true, false, "shot", false, "jump_shot", false},
        {"moving in the air", true, false, "none", false, "jump", false},
        {"standing", false, true, "none", false, "idle", false},
        {"still in the air, shooting", false, false, "shot", false, "jump_shot", false},
        {"standing, shooting", false, true, "shot", false, "shot", false},
        {"falling", false, false, "none", false, "jump", false},
        {"pressing into a wall in the air", true, false, "none", true, "jump", true},
        {"at a wall without pressing: no rule, the pose stays", false, false, "none", true, "idle", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh hero for each row, because a pose left on by one row could pass for the result
        // of the next.
        Bare b;
        game::move2& m = ctl(b.o);
        m.is_moving = c.moving;
        m.is_on_floor = c.floor;
        m.player_attack = c.attack;
        // Restarts the shot timer, so that the "shot" just written does not run out during the one
        // tick under test.
        m.cronometro = 0;
        m.wall = c.wall;
        b.h.tick();
        // Both names are char pointers, and comparing those directly would compare addresses. The
        // std::string makes it a comparison of text.
        for (const char* pose : kPoses) EXPECT_EQ(anim(b.o).get_bool(pose), std::string(pose) == c.shown) << pose;
        EXPECT_EQ(anim(b.o).get_bool("wall"), c.wall_flag);
    }
}

TEST(HeroKnockback, PushesAwayFromTheFacingSideAndLiftsOnlyOnTheGround) {
    struct Case {
        bool side, floor;
        Vec2 impulse;
    };
    const Case cases[] = {
        {true, true, {-4, 3}}, {false, true, {4, 3}}, {true, false, {-2, 0}}, {false, false, {2, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side ? "facing right" : "facing left") + (c.floor ? ", grounded" : ", in the air"));
        Bare b;
        ctl(b.o).side = c.side;
        ctl(b.o).is_on_floor = c.floor;
        // No tick follows, so the impulse is read just as it was given. Facing right on the ground
        // yields (-4, 3); in the air the push is halved to -2 and has no lift.
        ctl(b.o).knockback();
        EXPECT_EQ(body(b.o).pending_impulse(), c.impulse);
    }
}

TEST(HeroMissingParts, EveryStepWithoutItsReferenceDoesNothing) {
    test::Harness h;
    GameObject& o = h.object("player");  // no body, animator, sprite, bullet, life bar or templates
    game::move2& m = o.add<game::move2>();
    GameObject& pit = h.object("pit");
    pit.tag = "life0";
    h.tick();
    // Without this grant the Up key would be turned away for lack of ground, and the jump would
    // not get as far as the missing body.
    m.jumpfree = true;
    for (Key k : {Key::Up, Key::S, Key::Right, Key::Left, Key::D}) h.press(k);
    // Longer than the 90 ticks of a charge, so its completion is also reached without a template.
    h.tick(100);
    for (Key k : {Key::Up, Key::S, Key::Right, Key::Left, Key::D}) h.release(k);
    h.tick();
    m.knockback();
    m.sword();
    m.on_overlap_begin(pit);
    m.on_contact_begin(pit);
    EXPECT_EQ(m.life, 0);
    // Outlasts the sword's 21 ticks. The test gives the object no tag itself, so the "Player"
    // found below comes from the sword ending, even on a dead hero.
    h.tick(30);
    EXPECT_TRUE(m.destroy);
    EXPECT_EQ(o.tag, "Player");
}

}  // namespace
}  // namespace player_test
