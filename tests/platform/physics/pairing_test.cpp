// Which pairs of colliders report, and how often: every pairing the game relies
// on must deliver one begin, a stay in every step in between, and one end, to
// both objects.
#include <gtest/gtest.h>

#include <functional>

#include "physics_helpers.hpp"

namespace {

using namespace physics_test;

struct PairCase {
    const char* name;
    std::function<void(test::Harness&)> build;
    const char* a;     // the two objects whose hooks are checked
    const char* b;
    const char* kind;  // "contact" or "overlap"
    int ticks;
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

// 16 units/s moves a shot 0.267 units a step. The thin enemy stands between two
// of the shot's resting places (2.667 and 2.933), so only the swept path meets it.
constexpr float kShotSpeed = 16;
constexpr float kThinEnemyX = 2.8f;

void thin_enemy(test::Harness& h, BodyType type) {
    GameObject& e = box(h, "enemy", {kThinEnemyX, 0}, {0.05f, 1});
    body(e, type, 0);
}

GameObject& floor_at(test::Harness& h, float y = 0) { return box(h, "floor", {0, y}, {20, 0.5f}); }

// Drops a coin at its object's feet in the frame of tick `at_tick`.
class drop_coin_at : public engine::Behaviour {
public:
    std::int64_t at_tick = 0;
    void on_update() override {
        if (world().tick_count() != at_tick) return;
        GameObject& c = world().create("coin");
        c.set_position(self().position() + Vec3{0, -0.5f, 0});
        c.add<BoxCollider>().overlap_only = true;
        c.add<hook_log>();
    }
};

const PairCase kCases[] = {
    {"shot_translated_into_dynamic_enemy",
     [](test::Harness& h) {
         thin_enemy(h, BodyType::Dynamic);
         GameObject& s = box(h, "shot", {0, 0}, {0.1f, 0.1f}, true);
         body(s, BodyType::Kinematic);
         slides(s, {kShotSpeed, 0});
     },
     "shot", "enemy", "overlap", 40},
    {"shot_translated_into_static_bodied_enemy",
     [](test::Harness& h) {
         thin_enemy(h, BodyType::Static);
         GameObject& s = box(h, "shot", {0, 0}, {0.1f, 0.1f}, true);
         body(s, BodyType::Kinematic);
         slides(s, {kShotSpeed, 0});
     },
     "shot", "enemy", "overlap", 40},
    {"shot_without_body_into_dynamic_enemy",
     [](test::Harness& h) {
         thin_enemy(h, BodyType::Dynamic);
         slides(box(h, "shot", {0, 0}, {0.1f, 0.1f}, true), {kShotSpeed, 0});
     },
     "shot", "enemy", "overlap", 40},
    {"shot_without_body_into_static_bodied_enemy",
     [](test::Harness& h) {
         thin_enemy(h, BodyType::Static);
         slides(box(h, "shot", {0, 0}, {0.1f, 0.1f}, true), {kShotSpeed, 0});
     },
     "shot", "enemy", "overlap", 40},
    {"projectile_translated_into_floor",
     [](test::Harness& h) {
         floor_at(h);
         GameObject& p = box(h, "projectile", {0, 3}, {0.2f, 0.2f});
         body(p, BodyType::Kinematic);
         slides(p, {0, -8});
     },
     "projectile", "floor", "contact", 70},
    {"crate_falls_onto_floor",
     [](test::Harness& h) {
         floor_at(h);
         GameObject& c = box(h, "crate", {0, 2}, {0.5f, 0.5f});
         body(c, BodyType::Dynamic);
         jumps(c, 60, {0, 50});
     },
     "crate", "floor", "contact", 80},
    {"foot_sensor_on_floor",
     [](test::Harness& h) {
         floor_at(h);
         GameObject& hero = box(h, "hero", {0, 1.5f}, {0.8f, 1.5f});
         body(hero, BodyType::Dynamic).freeze_rotation = true;
         GameObject& foot = box(h, "on_floor", {}, {0.6f, 0.1f}, true);
         foot.set_parent(&hero);
         foot.set_local_position({0, -0.75f});
         jumps(hero, 60, {0, 50});
     },
     "on_floor", "floor", "overlap", 80},
    {"coin_without_body_touched_by_hero",
     [](test::Harness& h) {
         floor_at(h);
         GameObject& hero = box(h, "hero", {0, 1.01f}, {0.8f, 1.5f});
         body(hero, BodyType::Dynamic).freeze_rotation = true;
         slides(hero, {4.5f, 0});
         box(h, "coin", {2, 1}, {0.5f, 0.5f}, true);
     },
     "hero", "coin", "overlap", 60},
    {"coin_spawned_under_resting_hero",
     [](test::Harness& h) {
         // Long enough at rest (over 0.5 s) for Box2D to have put the hero to sleep.
         floor_at(h);
         GameObject& hero = box(h, "hero", {0, 1.01f}, {0.8f, 1.5f});
         body(hero, BodyType::Dynamic).freeze_rotation = true;
         hero.add<drop_coin_at>().at_tick = 90;
         jumps(hero, 120, {0, 50});
     },
     "hero", "coin", "overlap", 130},
    {"kinematic_platform_carrying_dynamic_hero",
     [](test::Harness& h) {
         GameObject& p = box(h, "platform", {0, 0}, {2, 0.3f});
         body(p, BodyType::Kinematic);
         slides(p, {0, 1});
         GameObject& hero = box(h, "hero", {0, 1}, {0.8f, 1.5f});
         body(hero, BodyType::Dynamic).freeze_rotation = true;
         jumps(hero, 60, {20, 0});
     },
     "hero", "platform", "contact", 80},
};

class PhysicsPairing : public ::testing::TestWithParam<PairCase> {};

// One begin, then a stay in each following step, then one end: nothing else.
void expect_one_touch(const std::vector<Hook>& got, const std::string& kind) {
    ASSERT_FALSE(got.empty()) << "no hooks at all";
    std::int64_t t0 = got.front().tick, t1 = got.back().tick;
    std::vector<Hook> want{{t0, kind + "_begin", "", true}};
    for (std::int64_t t = t0 + 1; t < t1; ++t) want.push_back({t, kind + "_stay", "", true});
    want.push_back({t1, kind + "_end", "", true});
    EXPECT_EQ(describe(got), describe(want));
}

TEST_P(PhysicsPairing, BeginsOnceStaysEveryStepEndsOnce) {
    const PairCase& c = GetParam();
    test::Harness h;
    add_physics(h);
    c.build(h);
    h.tick(c.ticks);
    SCOPED_TRACE(c.name);
    {
        SCOPED_TRACE(std::string("hooks of ") + c.a);
        expect_one_touch(log_of(h, c.a).with(c.b), c.kind);
    }
    {
        SCOPED_TRACE(std::string("hooks of ") + c.b);
        expect_one_touch(log_of(h, c.b).with(c.a), c.kind);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PhysicsPairing, ::testing::ValuesIn(kCases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// ---------------------------------------------------------------------------

// A coin that takes itself away (or hides) in its own overlap hook and drops a
// sparkle where it was: the hero is told the coin's overlap ended, and the
// sparkle made inside the hook takes part from the next step.
class take_on_touch : public engine::Behaviour {
public:
    bool hide = false;
    void on_overlap_begin(GameObject& other) override {
        if (other.name != "hero") return;
        GameObject& s = world().create("sparkle");
        s.set_position(self().position());
        s.add<BoxCollider>().overlap_only = true;
        if (hide)
            self().set_active(false);
        else
            remove_self();
    }
};

class PhysicsHookChanges : public ::testing::TestWithParam<bool> {};

TEST_P(PhysicsHookChanges, CoinGoneInItsOwnHookEndsTheOverlapOnce) {
    const bool hide = GetParam();
    test::Harness h;
    add_physics(h);
    floor_at(h);
    GameObject& hero = box(h, "hero", {0, 1.01f}, {0.8f, 1.5f});
    body(hero, BodyType::Dynamic).freeze_rotation = true;
    slides(hero, {4.5f, 0});
    GameObject& coin = box(h, "coin", {2, 1}, {0.5f, 0.5f}, true);
    coin.add<take_on_touch>().hide = hide;
    engine::Obj coin_handle = coin.handle();

    h.tick(60);

    std::vector<Hook> got = log_of(h, "hero").with("coin");
    ASSERT_EQ(got.size(), 2u) << describe(got);
    EXPECT_EQ(got[0].what, "overlap_begin");
    EXPECT_EQ(got[1].what, "overlap_end");
    EXPECT_EQ(got[1].tick, got[0].tick + 1);
    // A removed coin is passed as a stand-in with its name and a dead handle.
    EXPECT_EQ(got[1].other_alive, hide);
    EXPECT_EQ(coin_handle.alive(), hide);
    if (hide) {
        // The hidden coin still exists and hears that its overlap ended.
        EXPECT_EQ(describe(coin_handle->get<hook_log>()->with("hero")), describe({got[0], got[1]}));
    }
    std::vector<Hook> sparkle = log_of(h, "hero").with("sparkle");
    ASSERT_FALSE(sparkle.empty());
    EXPECT_EQ(sparkle.front().what, "overlap_begin");
    EXPECT_EQ(sparkle.front().tick, got[0].tick + 1);
}

INSTANTIATE_TEST_SUITE_P(RemoveOrHide, PhysicsHookChanges, ::testing::Bool(),
                         [](const auto& case_info) { return std::string(case_info.param ? "hidden" : "removed"); });

// ---------------------------------------------------------------------------

class make_overlap_only_at : public engine::Behaviour {
public:
    std::int64_t at_tick = 0;
    void on_update() override {
        if (world().tick_count() == at_tick) self().get<BoxCollider>()->overlap_only = true;
    }
};

TEST(PhysicsOverlapSwitch, TouchingColliderTurnedOverlapOnlyEndsContactThenOverlaps) {
    test::Harness h;
    add_physics(h);
    floor_at(h);
    GameObject& crate = box(h, "crate", {0, 0.6f}, {0.5f, 0.5f});
    body(crate, BodyType::Dynamic);
    crate.add<make_overlap_only_at>().at_tick = 30;

    h.tick(90);

    // Resting contact until the switch, then it sinks through the floor as an overlap.
    for (const char* who : {"crate", "floor"}) {
        SCOPED_TRACE(who);
        std::vector<Hook> got = log_of(h, who).with(who == std::string("crate") ? "floor" : "crate");
        ASSERT_GE(got.size(), 4u);
        std::int64_t t0 = got.front().tick, t1 = got.back().tick;
        std::vector<Hook> want{{t0, "contact_begin", "", true}};
        for (std::int64_t t = t0 + 1; t < 31; ++t) want.push_back({t, "contact_stay", "", true});
        want.push_back({31, "contact_end", "", true});
        want.push_back({31, "overlap_begin", "", true});
        for (std::int64_t t = 32; t < t1; ++t) want.push_back({t, "overlap_stay", "", true});
        want.push_back({t1, "overlap_end", "", true});
        EXPECT_EQ(describe(got), describe(want));
    }
    EXPECT_LT(crate.position().y, -0.5f);
}

}  // namespace
