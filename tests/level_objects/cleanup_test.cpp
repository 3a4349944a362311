// The clean-up behaviours against their markers, and their touch removals.
#include <gtest/gtest.h>

#include <functional>

#include "level_objects/destroy.hpp"
#include "level_objects/destroy_enfeites.hpp"
#include "level_objects/destroy_left.hpp"
#include "level_objects/objects_scene.hpp"

namespace objects_test {
namespace {

enum class Kind { Destroy, DestroyLeft, Enfeites };

// Used in failure traces and also as object names in the test without a marker, so the three
// strings must stay distinct.
const char* name_of(Kind k) {
    switch (k) {
        case Kind::Destroy: return "destroy";
        case Kind::DestroyLeft: return "destroy_left";
        case Kind::Enfeites: return "destroy_enfeites";
    }
    return "";
}

void add_cleanup(GameObject& o, Kind k) {
    switch (k) {
        case Kind::Destroy: o.add<game::destroy>(); break;
        case Kind::DestroyLeft: o.add<game::destroy_left>(); break;
        case Kind::Enfeites: o.add<game::destroy_enfeites>(); break;
    }
}

TEST(ObjectsCleanUp, RemovesOnlyPastTheMarkerWithStrictComparisons) {
    struct Case {
        Kind kind;
        Vec3 at;  // both markers stand at (10, 5)
        bool removed;
    };
    // Both conditions must hold for the first two kinds, and equality on either axis keeps the
    // object. Enfeites looks at x alone, with its limit 5 left of the marker: 10 - 5 = 5, so 4.99
    // goes and 5 stays.
    const Case cases[] = {
        {Kind::Destroy, {10.01f, 4.99f}, true},
        {Kind::Destroy, {10, 4.99f}, false},      // level with the marker's x
        {Kind::Destroy, {10.01f, 5}, false},      // level with its y
        {Kind::Destroy, {30, 6}, false},          // right of it but above
        {Kind::Destroy, {-30, -6}, false},        // left of it
        {Kind::DestroyLeft, {9.99f, 4.99f}, true},
        {Kind::DestroyLeft, {10, 4.99f}, false},
        {Kind::DestroyLeft, {9.99f, 5}, false},
        {Kind::DestroyLeft, {30, -6}, false},
        {Kind::Enfeites, {4.99f, 100}, true},     // height does not matter
        {Kind::Enfeites, {5, -100}, false},       // exactly 5 left of the marker
        {Kind::Enfeites, {9, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name_of(c.kind)) + " at " + std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        test::Harness h;
        // The two markers share one point, so the same table of positions serves behaviours that
        // look for different tags.
        h.object("marker_r", {10, 5}).tag = "destroy";
        h.object("marker_l", {10, 5}).tag = "destroyl";
        add_cleanup(h.object("carrier", c.at), c.kind);
        // More than one frame is needed, since the removal is carried out after the frame that
        // asks for it.
        h.tick(3);
        EXPECT_EQ(h.find("carrier") == nullptr, c.removed);
    }
}

TEST(ObjectsCleanUp, TheRemovalComesAHundredthOfASecondAfterTheFrame) {
    test::Harness h;
    h.object("marker", {0, 0}).tag = "destroy";
    add_cleanup(h.object("carrier", {1, -1}), Kind::Destroy);
    // The wait of 0.01 s is shorter than a frame of 1/60 s. It is still pending when the first
    // tick ends and has run out by the second.
    h.tick();
    EXPECT_NE(h.find("carrier"), nullptr) << "asked for in this frame";
    h.tick();
    EXPECT_EQ(h.find("carrier"), nullptr);
}

TEST(ObjectsCleanUp, FollowsTheMarkerWhereverItMoves) {
    test::Harness h;
    GameObject& marker = h.object("marker", {10, 10});
    marker.tag = "destroyl";
    // The limit starts at 10 - 5 = 5, so a carrier at x = 6 stays through five frames. Moving the
    // marker to 11.5 shifts the limit to 6.5, which the unmoved carrier is now left of. A limit
    // read once at the start would fail here.
    add_cleanup(h.object("carrier", {6, 0}), Kind::Enfeites);
    h.tick(5);
    EXPECT_NE(h.find("carrier"), nullptr);
    marker.set_position({11.5f, 10});  // the camera carried it on
    h.tick(2);
    EXPECT_EQ(h.find("carrier"), nullptr);
}

TEST(ObjectsCleanUp, WithoutAMarkerNothingHappens) {
    test::Harness h;
    for (Kind k : {Kind::Destroy, Kind::DestroyLeft, Kind::Enfeites}) add_cleanup(h.object(name_of(k), {-1e6f, -1e6f}), k);
    h.tick(5);
    for (Kind k : {Kind::Destroy, Kind::DestroyLeft, Kind::Enfeites}) EXPECT_NE(h.find(name_of(k)), nullptr);
}

TEST(ObjectsCleanUp, TouchingTaggedObjectsRemovesAtOnce) {
    struct Case {
        Kind kind;
        const char* tag;
        bool removed;
    };
    // The lists differ by kind: "caixa" removes Destroy but not DestroyLeft, "floor" does the
    // reverse, and Enfeites does not react to "enemies".
    const Case cases[] = {
        {Kind::Destroy, "enemies", true},      {Kind::Destroy, "caixa", true},
        {Kind::Destroy, "static_enemies", true}, {Kind::Destroy, "floor", false},
        {Kind::Destroy, "Player", false},      {Kind::DestroyLeft, "enemies", true},
        {Kind::DestroyLeft, "floor", true},    {Kind::DestroyLeft, "static_enemies", true},
        {Kind::DestroyLeft, "caixa", false},   {Kind::Enfeites, "enemies", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name_of(c.kind)) + " meets " + c.tag);
        test::Harness h;
        // No marker is created in this test, so a removal can come from the touch alone.
        add_physics(h);
        block(h, "thing", c.tag, {2, 0}, {1, 1});
        GameObject& shot = kinematic_box(h, "carrier", "bullet", {0, 0}, {0.5f, 0.25f}, true);
        add_cleanup(shot, c.kind);
        // This frame passes with the boxes apart: the carrier's right edge is at 0.25 and the
        // thing's left edge at 1.5. Moving the carrier to 1.6 puts its edge at 1.85, so the touch
        // begins in the second frame. That one frame must be enough, unlike the delayed removal
        // past a marker.
        h.tick();
        shot.set_position({1.6f, 0});
        h.tick();
        EXPECT_EQ(h.find("carrier") == nullptr, c.removed) << "removed at the end of the frame of the touch";
    }
}

}  // namespace
}  // namespace objects_test
