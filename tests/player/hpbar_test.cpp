// The life bar: hits cost the saved "damage", blink and protect the hero for
// 1.65 s and knock it back; hearts heal up to 100; an empty bar asks for the
// game over every frame and counts the death once for the death ads.
#include <gtest/gtest.h>

#include <string>

#include "flow/game_manager.hpp"
#include "player/hearth.hpp"
#include "player/test_spikes.hpp"
#include "player/weapon_scene.hpp"

namespace weapon_test {
namespace {

// Puts the life bar into a chosen state, calls its hit or heal method or lets ticks run, then
// compares hp, move2's copy, the image fill and the hero's tag. A hit's cost comes from the saved
// "damage" key, so a test sets it before hitting. The tag ties the parts together: a hit makes it
// "enemies", which also keeps hearts from being taken, and the end of a blink restores "Player".
// Time is counted in ticks, 60 to a second. This value marks a fill that must stay unchanged; it
// lies outside the expected fills, -0.15 to 1.15.
constexpr float kUntouched = -99;

class LifeBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        a = armed_hero(h);
        h.tick();
    }
    void set_damage(int d) { h.world().store().set_int("damage", d); }

    test::Harness h;
    ArmedHero a;
};

// The fill is not clamped but hp is: 10 - 25 gives a fill of -0.15 and an hp of 0. Blink and
// knockback need hp left above 0. A missing key reads as 0, so that hit costs nothing yet still
// blinks.
TEST_F(LifeBarTest, AHitCostsTheSavedDamage) {
    struct Case {
        const char* what;
        int hp;
        int damage;  // -1: the key is missing
        int hp_after;
        float fill;  // kUntouched: the bar keeps what it showed
        bool blinks_and_knocks_back;
    };
    const Case cases[] = {
        {"a plain hit", 100, 25, 75, 0.75f, true},
        {"upgraded defence", 60, 15, 45, 0.45f, true},
        {"the last 25 hp", 25, 25, 0, 0.f, false},
        {"more damage than hp: the bar shows the unclamped fraction", 10, 25, 0, -0.15f, false},
        {"a missing damage key costs nothing", 100, -1, 100, 1.f, true},
        {"already empty: only retagged", 0, 25, 0, kUntouched, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness fresh;
        ArmedHero b = armed_hero(fresh);
        fresh.tick();
        if (c.damage >= 0) fresh.world().store().set_int("damage", c.damage);
        b.bar().hp = c.hp;
        b.m().life = c.hp;
        // Half full matches none of the expected fills, so a bar that was left alone can be told
        // from one that was written.
        b.lifebar->fill_amount = 0.5f;

        b.bar().lifebardown();

        EXPECT_EQ(b.bar().hp, c.hp_after);
        EXPECT_EQ(b.m().life, c.hp_after) << "copied into move2";
        EXPECT_FLOAT_EQ(b.lifebar->fill_amount, c.fill == kUntouched ? 0.5f : c.fill);
        EXPECT_EQ(b.hero->tag, "enemies") << "every hit retags the hero";
        // Sprite and impulse are read before any tick runs: the call itself hides the hero and
        // queues the knockback.
        EXPECT_EQ(!b.sprite().visible, c.blinks_and_knocks_back) << "the blink starts hidden";
        EXPECT_EQ(b.body().pending_impulse().x != 0, c.blinks_and_knocks_back) << "knockback";
        // 120 ticks are 2 s, longer than the 1.65 s blink.
        fresh.tick(120);
        EXPECT_EQ(b.hero->tag, c.blinks_and_knocks_back ? "Player" : "enemies")
            << "only a blink gives the tag back; a fatal hit leaves \"enemies\"";
    }
}

// Each pass samples first and then runs 9 ticks, so even steps are hidden and odd ones visible; 11
// x 9 = 99 ticks make 1.65 s. The tag stays "enemies" in the visible steps too, so protection does
// not flicker with the sprite.
TEST_F(LifeBarTest, TheBlinkHidesSixTimesInElevenStepsOf0_15sThenRestoresTheHero) {
    set_damage(25);
    a.bar().lifebardown();
    std::string seen;
    for (int step = 0; step < 11; ++step) {
        seen += a.sprite().visible ? 'o' : '-';
        EXPECT_EQ(a.hero->tag, "enemies") << "step " << step;
        h.tick(9);  // 0.15 s
    }
    EXPECT_EQ(seen, "-o-o-o-o-o-");
    EXPECT_TRUE(a.sprite().visible);
    EXPECT_EQ(a.hero->tag, "Player");
}

TEST_F(LifeBarTest, AHeroStandingInDamageIsHitOncePerBlink) {
    set_damage(10);
    GameObject& spikes = h.object("spikes");
    auto& s = spikes.add<game::test_spikes>();
    h.tick();
    // Calls the overlap hook by hand once per tick, as a lasting contact would, so the test needs
    // no physics.
    auto touch_for = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            s.on_overlap_stay(*a.hero);
            h.tick();
        }
    };
    touch_for(98);  // 1.633 s: protected all along
    EXPECT_EQ(a.bar().hp, 90);
    // 98 ticks have passed since the hit. Touch 99 is still protected, its tick is the 99th and
    // ends the blink, and touch 100 takes hp from 90 to 80.
    touch_for(2);  // the blink has ended: the next frame hits again
    EXPECT_EQ(a.bar().hp, 80);
}

// A saved 0 counts as a value and stays; only a missing key becomes 25. A new harness for each
// case keeps the 25 written in the first one from reaching the others.
TEST_F(LifeBarTest, TestSpikesWriteADefaultDamageOnlyWhereNoneIsSaved) {
    struct Case {
        int saved;  // -1: missing
        int expected;
    };
    for (Case c : {Case{-1, 25}, Case{15, 15}, Case{0, 0}}) {
        SCOPED_TRACE(c.saved);
        test::Harness fresh;
        if (c.saved >= 0) fresh.world().store().set_int("damage", c.saved);
        fresh.object("spikes").add<game::test_spikes>();
        fresh.tick();
        EXPECT_EQ(fresh.world().store().get_int("damage"), c.expected);
    }
}

// At 90 hp the sum is 115: the image shows 1.15 while hp stops at 100. At 100 hp the image is not
// written at all.
TEST_F(LifeBarTest, AHeartHealsByTwentyFiveUpToAHundred) {
    struct Case {
        int hp;
        int after;
        float fill;
    };
    for (Case c : {Case{50, 75, 0.75f}, Case{90, 100, 1.15f}, Case{100, 100, kUntouched}, Case{1, 26, 0.26f}}) {
        SCOPED_TRACE(c.hp);
        a.bar().hp = c.hp;
        a.m().life = 7;
        a.lifebar->fill_amount = 0.5f;
        a.bar().lifebarup();
        EXPECT_EQ(a.bar().hp, c.after);
        EXPECT_FLOAT_EQ(a.lifebar->fill_amount, c.fill == kUntouched ? 0.5f : c.fill);
        EXPECT_EQ(a.m().life, 7) << "healing leaves move2's life alone";
    }
}

// A blinking hero is tagged "enemies", so it cannot take a heart until the blink ends.
TEST_F(LifeBarTest, AHeartIsTakenOnlyByTheHeroTaggedPlayer) {
    struct Case {
        const char* tag;
        bool taken;
    };
    for (Case c : {Case{"Player", true}, Case{"enemies", false}, Case{"sword", false}}) {
        SCOPED_TRACE(c.tag);
        GameObject& heart = h.object("hearth");
        auto& pickup = heart.add<game::hearth>();
        pickup.sfx_hearth = "heart_pickup";
        // After a pickup the heart and its component are gone and their references must not be
        // used; the handle can still be asked whether the heart is alive.
        const engine::Obj heart_handle = heart.handle();
        h.tick();
        a.bar().hp = 50;
        a.hero->tag = c.tag;
        pickup.on_overlap_begin(*a.hero);
        h.tick();
        EXPECT_EQ(a.bar().hp, c.taken ? 75 : 50);
        EXPECT_EQ(heart_handle.alive(), false == c.taken) << "a taken heart is gone";
        EXPECT_EQ(a.sounds->is_playing() && a.sounds->clip_name() == "heart_pickup", c.taken);
        // The cases share one scene, so a sound still playing or a heart left over would carry
        // into the next round.
        a.sounds->stop();
        if (!c.taken) h.world().remove(heart_handle);
        h.tick();
    }
}

// The counter cycles through 0, 1 and 2: a death at 2 brings it back to 0, and a missing key
// counts as 0.
TEST_F(LifeBarTest, DeathsAdvanceTheDeathAdCounterOncePerDeath) {
    struct Case {
        int before;  // -1: missing
        int after;
    };
    for (Case c : {Case{-1, 1}, Case{0, 1}, Case{1, 2}, Case{2, 0}}) {
        SCOPED_TRACE(c.before);
        test::Harness fresh;
        ArmedHero b = armed_hero(fresh);
        if (c.before >= 0) fresh.world().store().set_int("ads_die", c.before);
        fresh.tick();
        b.bar().hp = 0;
        fresh.tick(30);  // thirty frames of game over, one death
        EXPECT_EQ(fresh.world().store().get_int("ads_die"), c.after);
        EXPECT_FALSE(b.bar().ads_ok);
    }
}

TEST_F(LifeBarTest, AnEmptyBarEndsTheGameOfTheGameManager) {
    GameObject& gm = h.object("game_manager");
    gm.add<game::game_manager>().game_start = true;
    // Five ticks with hp left must not end the game. One tick with an empty bar does, without a
    // call to lifebardown(), because the bar checks its hp every frame.
    h.tick(5);
    EXPECT_TRUE(game::game_manager::inst->game_start);
    a.bar().hp = 0;
    h.tick();
    EXPECT_FALSE(game::game_manager::inst->game_start);
}

TEST_F(LifeBarTest, SaveEnemiesDamageWritesTheDamageKey) {
    a.bar().save_enemies_damage();
    EXPECT_EQ(h.world().store().get_int("damagekey"), 2);
}

// hp still drops from 100 to 75. The 120 ticks cover the length of a whole blink, and the tag is
// read through a.hero since the bar's own reference is empty.
TEST_F(LifeBarTest, WithoutImageOrHeroAHitStillCountsAndNothingBreaks) {
    set_damage(25);
    a.bar().lifebar = {};
    a.bar().player = {};
    a.bar().lifebardown();
    h.tick(120);
    EXPECT_EQ(a.bar().hp, 75);
    EXPECT_EQ(a.hero->tag, "Player") << "no hero reference: nothing retagged";
}

}  // namespace
}  // namespace weapon_test
