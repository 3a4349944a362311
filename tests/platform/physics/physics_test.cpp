// The physics service apart from pairings: frozen time, frozen axes, gravity and
// mass, determinism, queries, and the authored fields.
#include <gtest/gtest.h>

#include <cstring>

#include "physics_helpers.hpp"
#include "platform/object_desc.hpp"

namespace {

using namespace physics_test;

// The floor is 0.5 thick and centred on y, so with the default y its top is at 0.25; the start
// heights in the tests below are worked out from that.
GameObject& floor_at(test::Harness& h, float y = 0) { return box(h, "floor", {0, y}, {40, 0.5f}); }

// Adds up the hooks logged by the objects the world holds now. The freeze test compares the sum
// before and after, and the busy scene adds it to its result.
std::size_t hook_count(test::Harness& h) {
    std::size_t n = 0;
    for (engine::Obj o : h.world().objects())
        if (auto* log = o->get<hook_log>()) n += log->hooks.size();
    return n;
}

TEST(PhysicsTimeScale, ZeroFreezesEverythingAndTouchesCarryOn) {
    test::Harness h;
    add_physics(h);
    floor_at(h);
    // The crate's underside starts at 0.35, a gap of 0.1 above the floor. It has to land within
    // the first ten ticks, because the last check wants a stay and so needs the begin to come
    // before the freeze.
    GameObject& crate = box(h, "crate", {0, 0.6f}, {0.5f, 0.5f});
    body(crate, BodyType::Dynamic);
    GameObject& ball = box(h, "ball", {3, 5}, {0.3f, 0.3f});
    Body& ball_body = body(ball, BodyType::Dynamic);
    GameObject& shot = box(h, "shot", {-3, 0.5f}, {0.1f, 0.1f}, true);
    body(shot, BodyType::Kinematic);
    // slide multiplies by dt(), so the shot only holds still below if a time scale of 0 reaches
    // the frame time that behaviours see, not just the physics step.
    slides(shot, {16, 0});
    h.tick(10);

    h.world().set_time_scale(0);
    Vec3 crate_at = crate.position(), ball_at = ball.position(), shot_at = shot.position();
    std::size_t hooks = hook_count(h);
    ball_body.add_impulse({0, 20});  // waits for the next step
    h.tick(30);
    // The places are compared exactly: thirty frozen ticks may not move anything even by rounding.
    EXPECT_EQ(crate.position(), crate_at);
    EXPECT_EQ(ball.position(), ball_at);
    EXPECT_EQ(shot.position(), shot_at);
    EXPECT_EQ(hook_count(h), hooks) << "no hooks while frozen";

    h.world().set_time_scale(1);
    h.tick(1);
    EXPECT_GT(ball.position().y, ball_at.y) << "the impulse given while frozen lifts it now";
    // The crate kept touching the floor throughout: it stays, it does not begin again.
    EXPECT_EQ(log_of(h, "crate").with("floor").back().what, "contact_stay");
}

// One combination of frozen axes. The post is 1 tall, so a start_y of 0.75 puts its underside at
// 0.25, right on the floor.
struct FreezeCase {
    const char* name;
    bool freeze_x, freeze_y, freeze_rotation;
    float start_y;  // in the air when y is frozen, on the floor otherwise
};
// GoogleTest finds this by argument lookup and prints the case's name when a test fails, instead
// of the raw bytes of the struct.
void PrintTo(const FreezeCase& c, std::ostream* os) { *os << c.name; }

class PhysicsFreeze : public ::testing::TestWithParam<FreezeCase> {};

// A heavy box rams the post sideways; a frozen axis must not give by a hair.
TEST_P(PhysicsFreeze, FrozenAxisHoldsUnderAHit) {
    const FreezeCase& c = GetParam();
    test::Harness h;
    engine::Physics2D& physics = add_physics(h);
    floor_at(h);
    GameObject& post = box(h, "post", {0, c.start_y}, {0.5f, 1});
    Body& pb = body(post, BodyType::Dynamic);
    pb.freeze_x = c.freeze_x;
    pb.freeze_y = c.freeze_y;
    pb.freeze_rotation = c.freeze_rotation;
    // The ram comes in 0.2 above the post's centre, so the hit tries to turn the post as well as
    // push it. Without gravity it keeps that height over the 2.5 units between the two boxes,
    // which take about 13 ticks at 12 units/s.
    GameObject& ram = box(h, "ram", {-3, c.start_y + 0.2f}, {0.5f, 0.5f});
    Body& rb = body(ram, BodyType::Dynamic, 0);
    rb.mass = 5;
    rb.set_velocity({12, 0});
    Vec3 start = post.position();

    h.tick(90);

    // If the ram missed, the checks on frozen axes would pass without having tested anything.
    ASSERT_FALSE(log_of(h, "ram").with("post").empty()) << "the ram never hit";
    if (c.freeze_x) {
        EXPECT_EQ(post.position().x, start.x);
    }
    // Rotation has to be frozen too, since a turned box would move its edge without any drift. The
    // post's right edge is 0.25 from its centre: drifting left loses the ray at 0.248, drifting
    // right catches the one at 0.252.
    if (c.freeze_x && c.freeze_rotation) {
        // The body itself, not only the object, stays put: rays past either edge
        // tell whether it has drifted by 2 thousandths.
        auto inside = physics.ray_cast({start.x + 0.248f, 5}, {start.x + 0.248f, -1});
        auto outside = physics.ray_cast({start.x + 0.252f, 5}, {start.x + 0.252f, -1});
        // Both rays run down to y -1, so the outer one still has the floor to hit after passing
        // the post.
        ASSERT_TRUE(inside && outside);
        EXPECT_EQ(inside->object, post.handle());
        EXPECT_NE(outside->object, post.handle());
    }
    if (!c.freeze_x) {
        EXPECT_GT(post.position().x, start.x + 0.5f) << "the free axis takes the hit";
    }
    if (c.freeze_y) {
        EXPECT_EQ(post.position().y, start.y);
    }
    if (c.freeze_rotation) {
        EXPECT_EQ(post.rotation(), 0.f);
    }
}

// The second case leaves turning free, so the exact x is all that is checked for it. The third is
// the one with x free, where the post must be pushed along.
const FreezeCase kFreezeCases[] = {
    {"x_with_fixed_rotation", true, false, true, 0.75f},
    {"x_with_free_rotation", true, false, false, 0.75f},
    {"y_in_the_air", false, true, true, 3},
    {"both_axes", true, true, true, 3},
};
INSTANTIATE_TEST_SUITE_P(Axes, PhysicsFreeze, ::testing::ValuesIn(kFreezeCases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// Sets the field on a body that is already simulated, so the physics has to pick up the change
// after the body was made. The object needs a Body, as the result of get is used unchecked.
class freeze_y_at : public engine::Behaviour {
public:
    std::int64_t at_tick = 0;
    void on_update() override {
        if (world().tick_count() == at_tick) self().get<Body>()->freeze_y = true;
    }
};

TEST(PhysicsFreeze, FreezingAtRunTimeHoldsWhereItIsAndTranslationStillMovesIt) {
    // A dying enemy freezes its y in mid-fall; code may still slide it sideways.
    test::Harness h;
    add_physics(h);
    GameObject& e = box(h, "enemy", {0, 10}, {0.5f, 0.5f});
    body(e, BodyType::Dynamic).freeze_rotation = true;
    e.add<freeze_y_at>().at_tick = 20;
    h.tick(20);
    // This height has to be final already: if the body fell any further after these 20 ticks, the
    // exact comparison at the end would fail.
    float held = e.position().y;
    EXPECT_LT(held, 10.f);
    slides(e, {3, 0});
    h.tick(60);
    EXPECT_EQ(e.position().y, held);
    // 60 ticks at 3 units/s make 3 units. The margin of 0.06 is just over one frame's move of
    // 0.05.
    EXPECT_NEAR(e.position().x, 3.f, 0.06f);
}

TEST(PhysicsGravity, HeroJumpPeaksAtAboutItsHeightAndLandsWithinASecond) {
    test::Harness h;
    add_physics(h);
    floor_at(h);
    GameObject& hero = box(h, "hero", {0, 1.01f}, {0.8f, 1.5f});
    Body& b = body(hero, BodyType::Dynamic);
    b.freeze_rotation = true;
    h.tick(30);
    // The resting height is measured after the hero has dropped its last 0.01 and settled, so the
    // peak and the landing are judged from where it really stands.
    float ground = hero.position().y;

    b.add_impulse({0, 8.5f});  // the hero's default jump, mass 1
    float peak = ground;
    for (int i = 0; i < 60; ++i) {
        h.tick();
        peak = std::max(peak, hero.position().y);
    }
    // At mass 1 the impulse gives a speed of 8.5, and a throw rises v²/(2g). The 5% margin leaves
    // room for motion in whole steps and a peak sampled once a tick.
    float ideal = 8.5f * 8.5f / (2 * engine::Physics2D::kGravity);
    EXPECT_NEAR(peak - ground, ideal, 0.05f * ideal);
    EXPECT_NEAR(hero.position().y, ground, 0.02f) << "landed again within a second";

    EXPECT_EQ(b.velocity().y, 0.f);
}

TEST(PhysicsGravity, AnImpulseChangesVelocityByImpulseOverMassOfTheStep) {
    // Dead, the hero weighs 30: its jump impulse then barely moves it.
    test::Harness h;
    add_physics(h);
    GameObject& o = box(h, "hero", {0, 5}, {0.8f, 1.5f});
    Body& b = body(o, BodyType::Dynamic, 0);
    b.mass = 30;
    b.add_impulse({8.5f, 0});
    b.mass = 1;  // the mass at the step counts, not the mass when the impulse was added
    h.tick();
    EXPECT_NEAR(b.velocity().x, 8.5f, 1e-4f);
    // The new mass leaves the velocity at 8.5; only the next impulse is divided by 30. That takes
    // off about 0.283 and leaves about 8.217.
    b.mass = 30;
    b.add_impulse({-8.5f, 0});
    h.tick();
    EXPECT_NEAR(b.velocity().x, 8.5f - 8.5f / 30, 1e-4f);
}

class PhysicsPlatform : public ::testing::TestWithParam<bool> {};

TEST_P(PhysicsPlatform, RisingKinematicPlatformLiftsTheHeroOnIt) {
    const bool by_velocity = GetParam();
    test::Harness h;
    add_physics(h);
    GameObject& p = box(h, "platform", {0, 0}, {2, 0.3f});
    Body& pb = body(p, BodyType::Kinematic);
    GameObject& hero = box(h, "hero", {0, 0.91f}, {0.8f, 1.5f});
    body(hero, BodyType::Dynamic).freeze_rotation = true;
    h.tick(20);  // landed
    // Heights are taken after landing and compared as differences, so the hero's first drop of
    // 0.01 onto the platform's top at 0.15 does not count as lift.
    float hero_y = hero.position().y, platform_y = p.position().y;
    if (by_velocity)
        pb.set_velocity({0, 1});
    else
        slides(p, {0, 1});
    h.tick(60);
    EXPECT_NEAR(p.position().y - platform_y, 1.f, 0.02f);
    EXPECT_NEAR(hero.position().y - hero_y, 1.f, 0.05f);
    EXPECT_EQ(log_of(h, "hero").with("platform").back().what, "contact_stay");
}

INSTANTIATE_TEST_SUITE_P(MovedBy, PhysicsPlatform, ::testing::Bool(),
                         [](const auto& case_info) { return std::string(case_info.param ? "velocity" : "translation"); });

// A scene with some of everything, run for three seconds.
std::vector<float> run_busy_scene() {
    test::Harness h;
    add_physics(h);
    floor_at(h);
    // The crates are 0.5 high but 0.6 apart and shifted by 0.3 in turn, so they fall onto each
    // other off centre and are free to turn.
    for (int i = 0; i < 6; ++i) {
        GameObject& c = box(h, "crate", {0.3f * float(i % 2), 1 + 0.6f * float(i)}, {0.5f, 0.5f});
        body(c, BodyType::Dynamic);
    }
    GameObject& hero = box(h, "hero", {-4, 1.01f}, {0.8f, 1.5f});
    body(hero, BodyType::Dynamic).freeze_rotation = true;
    slides(hero, {4.5f, 0});
    GameObject& p = box(h, "platform", {5, 2}, {2, 0.3f});
    body(p, BodyType::Kinematic);
    slides(p, {-1, 0.5f});
    GameObject& s = box(h, "shot", {-8, 0.6f}, {0.1f, 0.1f}, true);
    body(s, BodyType::Kinematic);
    slides(s, {16, 0});
    h.tick(180);
    std::vector<float> out;
    // Each object adds x, y and rotation in the order the world lists them, so a change in that
    // order between runs would show as a difference too.
    for (engine::Obj o : h.world().objects()) {
        Vec3 pos = o->position();
        out.insert(out.end(), {pos.x, pos.y, o->rotation()});
    }
    // Kept as the last element: the determinism test reads it with back().
    out.push_back(float(hook_count(h)));
    return out;
}

TEST(PhysicsDeterminism, SameSceneTwiceGivesBitIdenticalPlaces) {
    std::vector<float> a = run_busy_scene(), b = run_busy_scene();
    ASSERT_EQ(a.size(), b.size());
    // Compares bits rather than values, so even 0 against -0 counts as a difference. The size
    // check before it keeps memcmp from reading past the shorter vector.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
    EXPECT_GT(a.back(), 100.f) << "the scene should be busy with hooks";
}

TEST(PhysicsQueries, OverlapBoxAndRayCastFindColliders) {
    test::Harness h;
    engine::Physics2D& physics = add_physics(h);
    floor_at(h);
    box(h, "coin", {2, 1}, {0.5f, 0.5f}, true);
    GameObject& crate = box(h, "crate", {-2, 0.6f}, {0.5f, 0.5f});
    body(crate, BodyType::Dynamic);
    // No tick runs in this test, so the queries themselves must see colliders that have not been
    // through a step yet.
    EXPECT_EQ(engine::Physics2D::of(h.world()), &physics);

    std::vector<engine::Obj> at_coin = physics.overlap_box({2, 1}, {0.2f, 0.2f});
    ASSERT_EQ(at_coin.size(), 1u);
    EXPECT_EQ(at_coin[0]->name, "coin");
    // The last argument false leaves out overlap-only colliders, and the coin is the only thing
    // here. overlap_box includes them by default, while ray_cast below leaves them out unless
    // asked.
    EXPECT_TRUE(physics.overlap_box({2, 1}, {0.2f, 0.2f}, false).empty());
    EXPECT_EQ(physics.overlap_box({0, 0.5f}, {10, 0.5f}).size(), 3u);  // floor, crate and coin

    auto down = physics.ray_cast({2, 5}, {2, -5});  // passes through the coin
    ASSERT_TRUE(down);
    EXPECT_EQ(down->object->name, "floor");
    EXPECT_NEAR(down->point.y, 0.25f, 1e-4f);
    EXPECT_NEAR(down->normal.y, 1.f, 1e-4f);
    auto with_sensors = physics.ray_cast({2, 5}, {2, -5}, true);
    ASSERT_TRUE(with_sensors);
    EXPECT_EQ(with_sensors->object->name, "coin");
    // This ray stops at y 3, above the coin's top at 1.25, so there is nothing to hit.
    EXPECT_FALSE(physics.ray_cast({2, 5}, {2, 3}));
}

TEST(PhysicsFields, AuthoredBodyAndColliderFieldsAreRead) {
    test::Harness h;
    engine::ObjectDesc d;
    d.name = "lift";
    d.components.push_back({"Body", {{"type", "kinematic"}, {"mass", 2.5}, {"gravity_scale", 0},
                                     {"freeze_rotation", true}, {"freeze_x", true}, {"freeze_y", false},
                                     {"linear_damping", 0.5}}});
    d.components.push_back({"BoxCollider", {{"size", {2, 0.5}}, {"offset", {0, 0.25}}, {"overlap_only", true}}});
    std::vector<std::string> errors;
    GameObject& o = h.world().instantiate(d, nullptr, &errors);
    // The message is evaluated only when the assertion fails, which is when errors has a first
    // element.
    ASSERT_TRUE(errors.empty()) << errors.front();
    Body* b = o.get<Body>();
    BoxCollider* c = o.get<BoxCollider>();
    ASSERT_TRUE(b && c);
    EXPECT_EQ(b->type, BodyType::Kinematic);
    EXPECT_EQ(b->mass, 2.5f);
    EXPECT_EQ(b->gravity_scale, 0.f);
    EXPECT_TRUE(b->freeze_rotation && b->freeze_x && !b->freeze_y);
    EXPECT_EQ(c->size, (Vec2{2, 0.5f}));
    EXPECT_EQ(c->offset, (Vec2{0, 0.25f}));
    EXPECT_TRUE(c->overlap_only);

    engine::ObjectDesc bad;
    bad.name = "odd";
    bad.components.push_back({"Body", {{"type", "floating"}}});
    h.world().instantiate(bad, nullptr, &errors);
    // The same vector is passed again; it was empty after the first object, so the single entry
    // belongs to the unknown body type and must quote the bad word.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("floating"), std::string::npos);
}

TEST(PhysicsColliders, ChildColliderRidesOnTheAncestorsBodyAndScaleMirrorsOffset) {
    // The hero's side sensor sits ahead of it; mirroring the hero moves it behind.
    test::Harness h;
    engine::Physics2D& physics = add_physics(h);
    GameObject& hero = h.object("hero", {0, 5});
    body(hero, BodyType::Dynamic, 0).freeze_rotation = true;
    hero.add<BoxCollider>().size = {0.8f, 1.5f};
    GameObject& side = h.object("on_wall");
    side.set_parent(&hero);
    // Puts the sensor's object on the hero's own origin, so its distance of 0.5 comes from the
    // collider's offset alone.
    side.set_local_position({});
    auto& sc = side.add<BoxCollider>();
    sc.size = {0.1f, 1};
    sc.offset = {0.5f, 0};
    sc.overlap_only = true;
    h.tick();
    auto found = physics.overlap_box({0.5f, 5}, {0.05f, 0.05f});
    // The hero's own box reaches only 0.4 to the side, so a small query at 0.5 can meet nothing
    // but the sensor.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], side.handle());

    // A scale of -1 turns the offset of 0.5 into -0.5. The tick after it lets the physics take
    // over the new scale before the queries look.
    hero.set_local_scale({-1, 1, 1});
    h.tick();
    EXPECT_TRUE(physics.overlap_box({0.5f, 5}, {0.05f, 0.05f}).empty());
    found = physics.overlap_box({-0.5f, 5}, {0.05f, 0.05f});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], side.handle());
}

}  // namespace
