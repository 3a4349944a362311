// Saws, explosive barrels and spikes against the hero's life bar.
#include <gtest/gtest.h>

#include "level_objects/espinho.hpp"
#include "level_objects/objects_scene.hpp"
#include "level_objects/serra.hpp"
#include "level_objects/tnt.hpp"

namespace objects_test {
namespace {

// Stored under "damage" by the tests that involve a hit, so the expected life is 100 less a
// multiple of it.
constexpr int kDamage = 10;

// ---------------------------------------------------------------------------
// saw

// A saw at (0, 5) and a bare hero object to measure the range against.
class ObjectsSaw : public ::testing::Test {
protected:
    // The fields are set after the component is added and before the first tick, because the first
    // leg starts in the first frame and takes its target from them. It also sets saw, which at()
    // dereferences, so call this first.
    game::serra& make(int posx, int posy, float seconds, Vec3 at = {0, 5}) {
        saw = &h.object("saw", at);
        auto& s = saw->add<game::serra>();
        s.posx = posx;
        s.posy = posy;
        s.seconds = seconds;
        return s;
    }
    Vec2 at() const { return saw->position().xy(); }

    // Must be declared before hero, whose initialiser creates an object in it; members are
    // initialised in order of declaration.
    test::Harness h;
    GameObject* hero = &h.object("player", {0, 0});
    GameObject* saw = nullptr;
};

// The first leg starts in the first frame; each leg runs its `seconds` and the
// next starts in the frame after, moving on from where the last one stopped.
TEST_F(ObjectsSaw, SwingsBackLegFirstThenForwardReachingEachTargetInTime) {
    make(2, 1, 1);
    h.tick();
    // The back leg subtracts the offsets from the starting point (0, 5): 0 - 2 = -2 and 5 - 1 = 4.
    // The forward leg later adds them again.
    EXPECT_EQ(saw->get<game::serra>()->aPosition1.x, -2.f);
    EXPECT_EQ(saw->get<game::serra>()->aPosition1.y, 4.f);
    h.tick(60);  // sqrt(5) = 2.24 units at 2.5 u/s: 0.9 s of the leg's 1 s
    EXPECT_NEAR(at().x, -2.f, 1e-4f);
    EXPECT_NEAR(at().y, 4.f, 1e-4f);
    EXPECT_EQ(saw->get<game::serra>()->invert, 2) << "the forward leg is next";
    h.tick(61);
    EXPECT_NEAR(at().x, 0.f, 1e-4f);
    EXPECT_NEAR(at().y, 5.f, 1e-4f);
    EXPECT_NEAR(saw->position().z, 0.1f, 1e-6f) << "drawn just in front";
}

TEST_F(ObjectsSaw, ALegShorterThanItsTravelEndsEarlyAndTheNextStartsFromThere) {
    auto& s = make(4, 0, 0.5f);
    // The back leg moves in the 31 frames after the one that started it; in the
    // last of them the forward leg starts, from where the back leg stopped.
    h.tick(32);
    // At 2.5 units a second, 31 frames cover about 1.29 units, well short of the 4 asked for. The
    // forward target is then set from there, -1.29 + 4 = 2.71, but that leg is cut off after the
    // same distance and ends near 0.
    const float reach = 31 * 2.5f / 60.f;
    EXPECT_NEAR(at().x, -reach, 1e-3f) << "target -4 not reached";
    EXPECT_NEAR(s.aPosition1.x, -reach + 4.f, 1e-3f);
    h.tick(31);
    EXPECT_NEAR(at().x, 0.f, 2e-3f) << "a swing of 1.29 units, not 4";
    // Even legs go back and odd ones forward. Since each covers the same distance, the saw keeps
    // swinging between -1.29 and 0 and does not drift away.
    for (int leg = 0; leg < 6; ++leg) {
        h.tick(31);
        EXPECT_NEAR(at().x, leg % 2 == 0 ? -reach : 0.f, 3e-3f) << "leg " << leg;
    }
}

TEST_F(ObjectsSaw, LegsOfZeroStayExactlyWhereItWasPlaced) {
    make(0, 0, 0.4f, {7.3f, 2.6f});
    hero->set_position({7, 0});
    h.tick(200);
    // An exact comparison on purpose: a target equal to the position must not shift the saw by
    // even a rounding error over 200 frames.
    EXPECT_EQ(at(), (Vec2{7.3f, 2.6f}));
}

TEST_F(ObjectsSaw, SwingsOnlyWhileLessThan25RightOfTheHeroAndTheHeroLessThan15RightOfIt) {
    struct Case {
        float hero_x;  // the saw stands at x = 0
        bool active;
    };
    // Both limits are strict. With the hero at -25 the saw is exactly 25 to its right and rests,
    // while at -24.9 it moves; on the other side 15 rests and 14.9 moves.
    for (Case c : {Case{-25.f, false}, Case{-24.9f, true}, Case{15.f, false}, Case{14.9f, true}, Case{0, true}}) {
        SCOPED_TRACE(c.hero_x);
        test::Harness h2;
        h2.object("player", {c.hero_x, 0});
        GameObject& o = h2.object("saw", {0, 5});
        auto& s = o.add<game::serra>();
        s.posx = 3;
        s.seconds = 1;
        h2.tick(10);
        // invert is 0 while a leg runs, so this shows that a leg was started, and the next check
        // shows that the saw really moved along it.
        EXPECT_EQ(s.invert == 0, c.active) << "a leg runs";
        EXPECT_EQ(o.position().x < 0, c.active);
    }
}

TEST_F(ObjectsSaw, ARunningLegFinishesWhileOutOfRangeButTheSawStandsStill) {
    auto& s = make(3, 0, 1);
    h.tick(20);
    hero->set_position({40, 0});
    const Vec2 held = at();
    // With the 20 frames before, this makes 65, past the 60 of a one-second leg. The wait
    // therefore runs on while the movement is held. No new leg starts out of range, or invert
    // would be 0 again.
    h.tick(45);
    EXPECT_EQ(s.invert, 2) << "the leg's wait ran out";
    EXPECT_EQ(at(), held);
}

TEST(ObjectsSawHit, HurtsTheHeroWhenItBeginsToTouchIt) {
    test::Harness h;
    h.world().store().set_int("damage", kDamage);
    add_physics(h);
    ground(h);
    GameObject& p = armed_hero(h);
    GameObject& o = h.object("saw", {3, 0.6f});
    o.add<engine::BoxCollider>().overlap_only = true;
    auto& s = o.add<game::serra>();
    // The back leg comes first, so the saw moves left from x = 3 towards -1 and meets the hero
    // near x = 0. The leg lasts 2 s, so the 60 frames below stay within it.
    s.posx = 4;
    s.seconds = 2;
    h.tick(60);
    EXPECT_EQ(bar(p).hp, 100 - kDamage);
    EXPECT_EQ(p.tag, "enemies") << "blinking";
}

// ---------------------------------------------------------------------------
// barrels

class ObjectsBarrel : public ::testing::Test {
protected:
    void SetUp() override {
        add_physics(h);
        ground(h);
        h.world().store().set_int("damage", kDamage);
        engine::Template blast;
        // Instances of this template are named "blast(Clone)", which is what blasts() counts. It
        // is registered in SetUp because barrel() looks it up by name.
        blast.name = blast.root.name = "blast";
        h.scenes().add_template(std::move(blast));
    }
    GameObject& barrel(std::string name, float x) {
        GameObject& b = kinematic_box(h, std::move(name), "Untagged", {x, 0.5f}, {0.8f, 0.9f}, true);
        auto& anim = b.add<engine::Animator>();
        anim.flags.values["idle"] = true;
        auto& t = b.add<game::tnt>();
        t.anim = engine::Ref<engine::Animator>(&anim);
        t.explosion = engine::TemplateRef(h.world().find_template("blast"));
        return b;
    }
    GameObject& shot(std::string tag, Vec3 at) {
        return kinematic_box(h, "shot", std::move(tag), at, {0.5f, 0.25f}, true);
    }
    int blasts() { return count_named(h, "blast(Clone)"); }

    test::Harness h;
};

// The barrel starts with 2 hp and a single "bullet" uses it up. It then takes the tag "sbullet"
// and grows five times, so it acts as a shot on whatever it now overlaps.
TEST_F(ObjectsBarrel, OneNormalShotSetsItOff) {
    GameObject& b = barrel("barrel", 4);
    shot("bullet", {4, 0.5f});
    h.tick();
    auto& t = *b.get<game::tnt>();
    EXPECT_LE(t.hp, 0.f);
    EXPECT_EQ(b.tag, "sbullet");
    EXPECT_EQ(b.local_scale(), (Vec3{5, 5, 0}));
    EXPECT_FALSE(t.anim->get_bool("idle"));
    EXPECT_TRUE(t.anim->get_bool("destroy"));
    EXPECT_GE(blasts(), 1);
    // Together with the tick above this makes 36 frames, which is 0.6 s at 60 frames a second; the
    // barrel goes in the frame after.
    h.tick(35);
    EXPECT_NE(h.find("barrel"), nullptr) << "still there at 0.6 s minus a frame";
    h.tick();
    EXPECT_EQ(h.find("barrel"), nullptr);
}

TEST_F(ObjectsBarrel, ShotsOfOtherTagsAndOtherObjectsLeaveItAlone) {
    GameObject& b = barrel("barrel", 4);
    shot("enemies", {4, 0.5f});
    h.tick(5);
    EXPECT_EQ(b.get<game::tnt>()->hp, 2.f);
    EXPECT_EQ(b.tag, "Untagged");
    EXPECT_EQ(blasts(), 0);
}

TEST_F(ObjectsBarrel, TheBlastSetsOffTouchingBarrelsInAChainButNotAFarOne) {
    // An exploded barrel is 0.8 * 5 = 4 units wide and reaches 2 to each side, so b0 touches b1 at
    // once. The far barrel's left edge is at 6 - 0.4 = 5.6, outside b3's reach of 5.
    GameObject& first = barrel("b0", 0);
    barrel("b1", 1);
    barrel("b2", 2);
    barrel("b3", 3);
    GameObject& far = barrel("far", 6);  // beyond b3's blast, which reaches x = 5
    shot("bullet", {0, 0.5f});
    h.tick(6);
    for (const char* n : {"b0", "b1", "b2", "b3"}) EXPECT_EQ(h.find(n)->tag, "sbullet") << n;
    EXPECT_EQ(far.tag, "Untagged");
    EXPECT_EQ(far.get<game::tnt>()->hp, 2.f);
    EXPECT_GT(blasts(), 4) << "exploded barrels that touch keep setting each other off";
    (void)first;
    h.tick(40);
    for (const char* n : {"b0", "b1", "b2", "b3"}) EXPECT_EQ(h.find(n), nullptr) << n;
    EXPECT_NE(h.find("far"), nullptr);
}

TEST_F(ObjectsBarrel, TheBlastHurtsTheHeroOnceForTheFlashOutlastsTheBarrel) {
    GameObject& p = armed_hero(h, {0, kStandY});
    barrel("barrel", 1.5f);  // clear of the hero until it grows to 4 units
    // The barrel's left edge is at 1.5 - 0.4 = 1.1, away from the hero. These frames show that it
    // does no harm before it explodes, when the edge moves to -0.5.
    h.tick(10);
    ASSERT_EQ(bar(p).hp, 100);
    shot("bullet", {1.5f, 0.5f});
    h.tick(3);
    EXPECT_EQ(bar(p).hp, 100 - kDamage);
    EXPECT_EQ(p.tag, "enemies");
    // The hero blinks for 11 * 0.15 = 1.65 s, but the barrel is gone after about 0.6 s, so no
    // blast is left to hurt it when it becomes vulnerable again.
    h.tick(60);
    EXPECT_EQ(h.find("barrel"), nullptr);
    EXPECT_EQ(bar(p).hp, 100 - kDamage) << "one hit only";
}

// ---------------------------------------------------------------------------
// spikes

TEST(ObjectsSpikes, HurtTheHeroAgainEachTimeItsFlashEndsWhileItStillTouchesThem) {
    test::Harness h;
    h.world().store().set_int("damage", kDamage);
    add_physics(h);
    // A long bed of spikes as the floor: the knockback lands the hero on it again.
    GameObject& bed = block(h, "spikes", "floor", {0, -0.5f}, {40, 1});
    bed.add<game::espinho>();
    GameObject& p = armed_hero(h);
    h.tick();
    EXPECT_EQ(bar(p).hp, 100) << "a touch beginning does nothing";
    h.tick();
    ASSERT_EQ(bar(p).hp, 100 - kDamage) << "its first stay hurts";
    // The flash: 11 waits of 0.15 s, then the tag is "Player" again.
    h.tick(97);
    EXPECT_EQ(bar(p).hp, 100 - kDamage) << "immune while blinking";
    h.tick(4);
    EXPECT_EQ(bar(p).hp, 100 - 2 * kDamage) << "hit again as the flash ends";
    h.tick(100);
    EXPECT_EQ(bar(p).hp, 100 - 3 * kDamage);
}

TEST(ObjectsSpikes, OnlyTheHeroTaggedPlayerIsHurt) {
    test::Harness h;
    h.world().store().set_int("damage", kDamage);
    add_physics(h);
    block(h, "spikes", "floor", {0, -0.5f}, {40, 1}).add<game::espinho>();
    GameObject& p = armed_hero(h);
    // The same bed hurts a hero tagged "Player" in its second frame, so 20 frames without a loss
    // show that the tag decides, not the touch.
    p.tag = "sword";
    h.tick(20);
    EXPECT_EQ(bar(p).hp, 100);
}

}  // namespace
}  // namespace objects_test
