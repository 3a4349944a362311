// Coins into the level interface's counters, and crates broken by shots.
#include <gtest/gtest.h>

#include "flow/ui_management.hpp"
#include "level_objects/caixa.hpp"
#include "level_objects/coin.hpp"
#include "level_objects/objects_scene.hpp"
#include "platform/ui/text.hpp"

namespace objects_test {
namespace {

// A coin at (3, 1), the level interface with its label and a balance of 7 at
// level start, and whatever touches the coin moved onto it as a kinematic box.
class ObjectsCoin : public ::testing::Test {
protected:
    // The balance and the label are in place before the first tick, so the interface starts with
    // 7. The tick also lets the coin settle before a test brings anything to it.
    void SetUp() override {
        add_physics(h);
        h.world().store().set_int("money", 7);
        h.object("coins_txt").add<engine::ui::Text>();
        ui = &h.object("ui_gerenciador").add<game::ui_management>();
        GameObject& c = h.object("coin", {3, 1});
        c.add<engine::BoxCollider>().overlap_only = true;
        c.add<game::coin>().coin_sound = "coin";
        h.tick();
    }
    // Left at its default x = 0, the box is clear of the coin at x = 3; a test passes 3 to start
    // it on the coin.
    GameObject& toucher(std::string tag, float x = 0) { return kinematic_box(h, "toucher", std::move(tag), {x, 1}, {1, 1}); }
    std::string label() { return h.find("coins_txt")->get<engine::ui::Text>()->text; }

    test::Harness h;
    game::ui_management* ui = nullptr;
};

TEST_F(ObjectsCoin, CollectedByTheHeroAndByDefeatedEnemiesButNotByAHurtOrStrikingHero) {
    struct Case {
        const char* tag;
        bool collected;
    };
    // "null" is the tag of a defeated enemy and "enemies" the one a blinking hero carries, so a
    // hurt hero collects nothing until its own tag returns.
    for (Case c : {Case{"Player", true}, Case{"null", true}, Case{"enemies", false}, Case{"sword", false},
                   Case{"on_floor", false}}) {
        SCOPED_TRACE(c.tag);
        test::Harness h2;
        add_physics(h2);
        h2.world().store().set_int("money", 7);
        h2.object("coins_txt").add<engine::ui::Text>();
        auto& ui2 = h2.object("ui_gerenciador").add<game::ui_management>();
        GameObject& coin = h2.object("coin", {3, 1});
        coin.add<engine::BoxCollider>().overlap_only = true;
        coin.add<game::coin>();
        h2.tick();
        GameObject& t = kinematic_box(h2, "toucher", c.tag, {0, 1}, {1, 1});
        // Thirty steps of 0.1 carry the box from x = 0 to the coin's centre at 3, so it arrives by
        // moving and the touch begins in an ordinary frame.
        for (int i = 0; i < 30; ++i) {
            t.translate({0.1f, 0, 0});  // slides across the coin
            h2.tick();
        }
        EXPECT_EQ(h2.find("coin") == nullptr, c.collected);
        // coins00 counts the coins collected in this level, starting from 0, while coins holds the
        // whole balance, starting from the stored 7. One coin raises both by 1.
        EXPECT_EQ(ui2.coins00, c.collected ? 1 : 0);
        EXPECT_EQ(ui2.coins, c.collected ? 8 : 7);
        EXPECT_EQ(h2.find("coins_txt")->get<engine::ui::Text>()->text, c.collected ? "8" : "7");
    }
}

TEST_F(ObjectsCoin, TwoCollectorsArrivingInTheSameStepCountItOnce) {
    toucher("Player", 3);
    // Both boxes overlap the coin from the same frame, so it is met twice before it is gone.
    // Counting both touches would give 2 coins and a balance of 9.
    kinematic_box(h, "dying_enemy", "null", {3, 1}, {1, 1});
    h.tick(2);
    EXPECT_EQ(h.find("coin"), nullptr);
    EXPECT_EQ(ui->coins00, 1);
    EXPECT_EQ(ui->coins, 8);
    EXPECT_EQ(label(), "8");
}

TEST_F(ObjectsCoin, TheCounterShowsTheBalanceAsChangedSinceLevelStartPlusTheCoin) {
    // Changed behind the coin's back: the label must show 57 + 1 = 58. Adding the collected coins
    // to the balance from level start would give 7 + 1 = 8.
    ui->coins = 57;  // a rewarded video paid 50 meanwhile
    toucher("Player", 3);
    h.tick(2);
    EXPECT_EQ(label(), "58");
    EXPECT_EQ(ui->coins00, 1);
}

TEST(ObjectsCoinAlone, WithoutALevelInterfaceTheCoinStillGoes) {
    test::Harness h;
    add_physics(h);
    GameObject& coin = h.object("coin", {0, 1});
    coin.add<engine::BoxCollider>().overlap_only = true;
    coin.add<game::coin>();
    kinematic_box(h, "hero", "Player", {0, 1}, {1, 1});
    h.tick(2);
    EXPECT_EQ(h.find("coin"), nullptr);
}

// ---------------------------------------------------------------------------
// crates

class ObjectsCrate : public ::testing::Test {
protected:
    void SetUp() override {
        add_physics(h);
        // Its centre at y = 0.5 and height of 1 rest it on y = 0, and its left edge is at x = 1.5.
        crate = &block(h, "crate", "caixa", {2, 0.5f}, {1, 1});
        auto& a = crate->add<engine::Animator>();
        a.flags.values["idle"] = true;
        crate->add<game::caixa>().anim = engine::Ref<engine::Animator>(&a);
        h.tick();
    }
    engine::BoxCollider& box() { return *crate->get<engine::BoxCollider>(); }

    test::Harness h;
    GameObject* crate = nullptr;
};

TEST_F(ObjectsCrate, AShotBreaksItIntoAThinFloorStripForOneSecond) {
    struct Case {
        const char* tag;
        bool breaks;
    };
    // "sbullet" is also the tag an exploding barrel takes, so a blast breaks crates just as a shot
    // does.
    for (Case c : {Case{"bullet", true}, Case{"sbullet", true}, Case{"Player", false}, Case{"enemies", false}}) {
        SCOPED_TRACE(c.tag);
        test::Harness h2;
        add_physics(h2);
        GameObject& cr = block(h2, "crate", "caixa", {2, 0.5f}, {1, 1});
        auto& a = cr.add<engine::Animator>();
        a.flags.values["idle"] = true;
        cr.add<game::caixa>().anim = engine::Ref<engine::Animator>(&a);
        GameObject& s = kinematic_box(h2, "shot", c.tag, {1, 0.5f}, {0.5f, 0.25f}, true);
        // Moves the shot's right edge from 1.25 to 1.75, past the crate's left edge at 1.5. It
        // happens before the first tick, so that tick already sees the touch.
        s.translate({0.5f, 0, 0});
        h2.tick();
        if (!c.breaks) {
            // Ninety frames are 1.5 s, longer than the one second a broken crate lasts, so a late
            // removal would show up here too.
            h2.tick(90);
            EXPECT_EQ(cr.tag, "caixa");
            EXPECT_NE(h2.find("crate"), nullptr);
            continue;
        }
        EXPECT_EQ(cr.tag, "floor");
        EXPECT_FALSE(a.get_bool("idle"));
        EXPECT_TRUE(a.get_bool("destroy"));
        const auto& bc = *cr.get<engine::BoxCollider>();
        // The collider shrinks to a strip centred on the crate's position. With the tag "floor" it
        // no longer counts as a crate for whatever checks tags.
        EXPECT_EQ(bc.size, (Vec2{0.36f, 0.01f}));
        EXPECT_EQ(bc.offset, (Vec2{0, 0}));
    }
}

TEST_F(ObjectsCrate, AShotStayingInsideRestartsTheBreakButTheCrateGoesOneSecondAfterTheFirstHit) {
    // Placed at the crate's centre, where the thin strip also ends up, so the shot keeps touching
    // it after the break and the stay steps go on.
    kinematic_box(h, "shot", "bullet", {2, 0.5f}, {0.5f, 0.25f}, true);
    h.tick();
    ASSERT_EQ(crate->tag, "floor");
    // Taken just after the first hit as the base for comparison; further breaks add running
    // sequences on top of it.
    const std::size_t first = h.world().sequence_count();
    h.tick(5);
    EXPECT_GT(h.world().sequence_count(), first) << "each stay step starts the break again";
    // The hit frame is followed by 5 + 54 = 59 frames, and the crate must still be there. The
    // restarted breaks neither postpone nor hasten the removal: the first one's wait decides.
    h.tick(54);
    EXPECT_NE(h.find("crate"), nullptr) << "59 frames after the hit";
    h.tick();
    EXPECT_EQ(h.find("crate"), nullptr) << "60 frames: 1 s after the first hit";
}

}  // namespace
}  // namespace objects_test
