// Touch damage and the death steps run again: which enemies hurt by touch and
// when, and what a further hit on a dying enemy repeats.
#include <gtest/gtest.h>

#include <string>

#include "enemies/enemy_scene.hpp"

namespace enemy_test {
namespace {

// A hundred units left of the enemy lies outside the activation windows, so nothing walks, shoots
// or touches until a test brings the hero over. The height equals that of `kAt`, which puts both
// on one line.
const Vec3 kFarLeft{-100, 0.525f};
const Vec3 kAt{0, 0.525f};

// One row is one run in a fresh scene, so no damage, tag or sound carries over from kind to kind.
struct TouchCase {
    const char* kind;
    // True where the enemy checks its own tag before it hurts. Death normally changes that tag, so
    // a dying enemy with the guard does no harm, while one without it still does.
    bool own_tag_guard;
};

// The loops below visit just these rows, so a new enemy that hurts by touch needs a row here. The
// gunship has none because contact with it costs nothing; it has its own test.
const TouchCase kToucher[] = {
    {"alien", true},         {"wolf", true},           {"rabbit", true},         {"fish_bot", true},
    {"eyeball", true},       {"frog", true},           {"bot_enemy", true},      {"red_shoter", false},
    {"enemy_ball_shot", false}, {"blue_shoter", false}, {"helmet_deitado", true}, {"orange_shoter", false},
    {"tower", false},        {"bird", false},          {"kamikaze", true},       {"kamikaze2", true},
    {"zig", true},
};

// The hero half a unit on the side the enemy walks to, so that a walker stays in
// touch for a good number of frames.
void touch(Scene& s, GameObject& o) { s.put_hero(o.position() + Vec3{-0.5f, 0}); }

// The first tick passes with the hero far away, so the contact starts in a later frame and counts
// as a new touch. The loss is expected both in the life bar and in the hero's controller, which
// must agree.
TEST(EnemiesTouch, ATouchHurtsOnceWhenItBegins) {
    for (const TouchCase& c : kToucher) {
        SCOPED_TRACE(c.kind);
        Scene s(false);
        s.put_hero(kFarLeft);
        GameObject& o = make_enemy(s, c.kind, kAt);
        s.tick();
        touch(s, o);
        // Three ticks instead of one, so that a second loss within the same contact would show.
        s.tick(3);
        EXPECT_EQ(s.bar().hp, 100 - kDamage);
        EXPECT_EQ(s.ctl().life, 100 - kDamage);
        EXPECT_EQ(s.hero->tag, "enemies") << "the hero flashes";
    }
}

// The hero's tag is looked at when the contact begins, not while it lasts. A touch that starts
// under the flash is therefore spent, and only parting and meeting again can hurt.
TEST(EnemiesTouch, ATouchThatBeginsWhileTheHeroFlashesNeverHurtsEvenWhenItOutlastsTheFlash) {
    for (const TouchCase& c : kToucher) {
        SCOPED_TRACE(c.kind);
        Scene s(false);
        s.put_hero(kFarLeft);
        GameObject& o = make_enemy(s, c.kind, kAt);
        engine::Obj h = o.handle();
        s.tick();
        s.hero->tag = "enemies";  // as the life bar's flash has it
        touch(s, o);
        s.tick(2);
        s.hero->tag = "Player";  // the flash ends while they still touch
        // He is an ordinary target again and still in contact, so a check repeated in every frame
        // would take life here.
        s.tick(3);
        EXPECT_EQ(s.bar().hp, 100);
        const std::string k = c.kind;
        // These three die of the contact, which leaves no living enemy for the second touch; the
        // rest of the loop body is skipped for them.
        if (k == "rabbit" || k == "kamikaze" || k == "kamikaze2") {
            // These crash on the flashing hero, tagged like an enemy.
            EXPECT_TRUE(dying(o));
            continue;
        }
        // The handle turns empty once the object is removed, so it is checked before `o` is used
        // again.
        ASSERT_TRUE(h.get());
        // Lifting him 30 units ends the contact, and the two ticks let that end register before
        // the next touch. The offset is taken from the enemy's present place, since a walker has
        // moved meanwhile.
        s.put_hero(o.position() + Vec3{0, 30});
        s.tick(2);
        touch(s, o);
        s.tick(2);
        EXPECT_EQ(s.bar().hp, 100 - kDamage) << "a new touch hurts";
    }
}

TEST(EnemiesTouch, ADyingEnemyHurtsByTouchOnlyWithoutAnOwnTagGuard) {
    for (const TouchCase& c : kToucher) {
        SCOPED_TRACE(c.kind);
        Scene s(false);
        s.put_hero(kFarLeft);
        GameObject& o = make_enemy(s, c.kind, kAt);
        engine::Obj h = o.handle();
        s.tick();
        // Kinds need different numbers of hits, so the loop stops at the first one that kills; a
        // further hit could run the death steps again. The limit of 20 ends the loop for an enemy
        // that will not die, and the assertion below then fails.
        for (int i = 0; i < 20 && !dying(o); ++i) s.hit(o, "sbullet");
        ASSERT_TRUE(dying(o));
        ASSERT_TRUE(h.get());
        touch(s, o);
        s.tick(2);
        // A kamikaze hit by a shot keeps its tag, so its guard still passes.
        const bool hurts = !c.own_tag_guard || std::string(c.kind) == "kamikaze";
        // For example, the tower has no guard and costs kDamage even while dying, whereas the wolf
        // has one and leaves the bar at 100.
        EXPECT_EQ(s.bar().hp, hurts ? 100 - kDamage : 100);
    }
}

TEST(EnemiesTouch, AStaticEnemyWithAnOwnTagGuardNeverHurtsButStillShootsAndTakesDamage) {
    Scene s(false);
    s.put_hero(kFarLeft);
    GameObject& o = make_enemy(s, "helmet_deitado", kAt);
    // With this tag the guard refuses the touch, but shooting and taking hits do not depend on it.
    o.tag = "static_enemies";
    s.tick();
    touch(s, o);
    s.tick(3);
    EXPECT_EQ(s.bar().hp, 100);
    EXPECT_GT(shots_fired(s), 0);
    // The hero leaves the window first, so the bullet is the only thing acting on the enemy's 16
    // hp.
    s.put_hero(kFarLeft);
    s.hit(o, "bullet");
    EXPECT_FLOAT_EQ(o.get<game::helmet_deitado>()->hp, 16 - kAtk);
}

TEST(EnemiesTouch, TheGunshipNeverHurtsByTouch) {
    Scene s(false);
    s.put_hero(kFarLeft);
    GameObject& o = make_enemy(s, "machine_beam", kAt);
    s.tick();
    touch(s, o);
    s.tick(3);
    EXPECT_EQ(s.bar().hp, 100);
}

struct AgainCase {
    const char* kind;
    int more_explosions;  // per further hit on the dying enemy
    const char* sound;    // heard after that hit ("" for none)
};

// Three outcomes are expected: the alien and the eyeball only replay a sound, five kinds add an
// explosion with its sound, and the other ten do nothing.
TEST(EnemiesTouch, AFurtherHitOnADyingEnemyRepeatsItsDeathStepsOnlyWithoutAGuard) {
    const AgainCase cases[] = {
        {"alien", 0, "enemy_death"},   {"eyeball", 0, "enemy_hit"},  {"wolf", 1, "explosion"},
        {"blue_shoter", 1, "explosion"}, {"bird", 1, "explosion"},   {"kamikaze", 1, "explosion"},
        {"kamikaze2", 1, "explosion"}, {"frog", 0, ""},              {"bot_enemy", 0, ""},
        {"helmet_deitado", 0, ""},     {"tower", 0, ""},             {"zig", 0, ""},
        {"rabbit", 0, ""},             {"red_shoter", 0, ""},        {"enemy_ball_shot", 0, ""},
        {"orange_shoter", 0, ""},      {"fish_bot", 0, ""},
    };
    for (const AgainCase& c : cases) {
        SCOPED_TRACE(c.kind);
        Scene s(false);
        s.put_hero(kFarLeft);
        GameObject& o = make_enemy(s, c.kind, kAt);
        s.tick();
        for (int i = 0; i < 20 && !dying(o); ++i) s.hit(o, "sbullet");
        ASSERT_TRUE(dying(o));
        s.tick();
        // The death's own explosion may already be counted, so the test compares the difference,
        // not the total.
        const int before = s.explosions();
        // Silences the sound of the death, so that whatever plays afterwards comes from the
        // further hit.
        s.hush();
        s.hit(o, "bullet");
        EXPECT_EQ(s.explosions() - before, c.more_explosions);
        EXPECT_EQ(s.playing(), c.sound);
    }
}

// The eyeball's death steps answer to the hero's touch as well as to shots, while its tag guard
// still keeps him from harm.
TEST(EnemiesTouch, TheHeroTouchingADyingEyeballReplaysItsDeathSoundAndIsNotHurt) {
    Scene s(false);
    s.put_hero(kFarLeft);
    GameObject& o = make_enemy(s, "eyeball", kAt);
    s.tick();
    s.hit(o, "sbullet");
    s.hit(o, "sbullet");
    ASSERT_TRUE(dying(o));
    s.hush();
    touch(s, o);
    s.tick();
    EXPECT_EQ(s.playing(), "enemy_hit");
    EXPECT_EQ(s.bar().hp, 100);
}

// Neither kind has a tag guard, so one contact does two things in the same frame: it takes life
// and runs the death steps again.
TEST(EnemiesTouch, TheHeroTouchingADyingBlueTurretOrBirdIsHurtAndAddsAnExplosion) {
    for (const char* kind : {"blue_shoter", "bird"}) {
        SCOPED_TRACE(kind);
        Scene s(false);
        s.put_hero(kFarLeft);
        GameObject& o = make_enemy(s, kind, kAt);
        s.tick();
        for (int i = 0; i < 3 && !dying(o); ++i) s.hit(o, "sbullet");
        ASSERT_TRUE(dying(o));
        const int before = s.explosions();
        touch(s, o);
        s.tick();
        EXPECT_EQ(s.bar().hp, 100 - kDamage);
        EXPECT_EQ(s.explosions(), before + 1);
    }
}

TEST(EnemiesTouch, FrameDeathsSpawnTheirExplosionOnceThoughTheStepsRepeat) {
    for (const char* kind : {"red_shoter", "enemy_ball_shot"}) {
        SCOPED_TRACE(kind);
        Scene s(false);
        s.put_hero(kFarLeft);
        GameObject& o = make_enemy(s, kind, kAt);
        s.tick();
        for (int i = 0; i < 3 && !dying(o); ++i) s.hit(o, "sbullet");
        ASSERT_TRUE(dying(o));
        // Undoes the tag change made by the death. Finding "null" again one tick later proves that
        // the steps ran a second time.
        o.tag = "enemies";
        s.tick();
        EXPECT_EQ(o.tag, "null") << "the death steps ran again";
        // Leaves time for a second explosion to appear; the total must stay at the one from the
        // death.
        s.tick(10);
        EXPECT_EQ(s.explosions(), 1);
    }
}

}  // namespace
}  // namespace enemy_test
