// A crowd piled on a floor, thinned out and joined by newcomers while it
// settles: every pair's hooks still come as one begin, a stay in each step in
// between and one end, told to both sides alike, and what is left open at the
// end is exactly what the physics counts as touching. Enough boxes that the
// physics records outgrow their first room, and removals leave holes to close.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "physics_helpers.hpp"

namespace {

using namespace physics_test;

constexpr int kColumns = 16, kRows = 6;
constexpr std::int64_t kThinAt = 40, kJoinAt = 70, kTicks = 120;

std::string name_of(int i) { return "box" + std::to_string(i); }

// Lays out the pile, takes every fifth box away at kThinAt and drops a second
// layer in at kJoinAt.
class crowd_director : public engine::Behaviour {
public:
    void on_update() override {
        if (world().tick_count() == kThinAt)
            for (int i = 0; i < kColumns * kRows; i += 5) world().remove(world().find(name_of(i)));
        if (world().tick_count() == kJoinAt)
            for (int i = 0; i < kColumns; ++i) add_box(world(), kColumns * kRows + i, 0.2f, kRows + 2);
    }
    // Boxes 0.5 wide, 0.45 apart: each row starts pressed together.
    static void add_box(engine::World& w, int index, float dx, int row) {
        GameObject& o = w.create(name_of(index));
        o.set_position({dx - 3.5f + float(index % kColumns) * 0.45f, 0.5f + float(row) * 0.45f, 0});
        o.add<BoxCollider>().size = {0.5f, 0.4f};
        o.add<Body>().freeze_rotation = true;
        o.add<hook_log>();
    }
};

struct Run {
    std::int64_t began = -1, last = -1;
    bool open = false;
};

// Checks one object's hooks about each other object; returns the pairs it
// still reports touching.
int check_runs(const std::string& self, const std::vector<Hook>& hooks, std::map<std::string, std::string>& said) {
    std::map<std::string, Run> runs;
    for (const Hook& h : hooks) {
        Run& r = runs[h.other];
        const std::string kind = h.what.substr(h.what.find('_') + 1);
        said[self + "|" + h.other] += std::to_string(h.tick) + h.what + "\n";
        if (kind == "begin") {
            EXPECT_FALSE(r.open) << self << " told of a second begin with " << h.other << " at " << h.tick;
            r = {h.tick, h.tick, true};
        } else {
            EXPECT_TRUE(r.open) << self << ": " << h.what << " with " << h.other << " outside a touch at " << h.tick;
            EXPECT_EQ(h.tick, r.last + 1) << self << ": a step without a hook before " << h.what << " with " << h.other;
            r.last = h.tick;
            if (kind == "end") r.open = false;
        }
    }
    int open = 0;
    for (const auto& [other, r] : runs) open += r.open;
    return open;
}

TEST(PhysicsCrowd, EveryPairBeginsStaysAndEndsOnceOnBothSidesWhileTheCrowdChanges) {
    test::Harness h;
    engine::Physics2D& physics = add_physics(h);
    box(h, "floor", {0, 0}, {30, 0.5f});
    for (int i = 0; i < kColumns * kRows; ++i) crowd_director::add_box(h.world(), i, 0, i / kColumns + 1);
    h.object("director").add<crowd_director>();
    h.tick(kTicks);

    std::map<std::string, std::string> said;  // "a|b" -> what a was told about b
    std::vector<std::string> names{"floor"};
    for (int i = 0; i < kColumns * (kRows + 1); ++i) names.push_back(name_of(i));
    int open = 0, removed_ends = 0;
    for (const std::string& n : names) {
        GameObject* o = h.find(n);
        if (!o) continue;  // removed: its own log went with it
        const hook_log& log = *o->get<hook_log>();
        open += check_runs(n, log.hooks, said);
        for (const Hook& k : log.hooks) removed_ends += !k.other_alive;
    }
    // Survivors on both sides of a pair were told the same things.
    for (const auto& [key, text] : said) {
        const std::string a = key.substr(0, key.find('|')), b = key.substr(key.find('|') + 1);
        if (!h.find(b)) continue;
        EXPECT_EQ(text, said[b + "|" + a]) << a << " and " << b;
    }
    EXPECT_GT(removed_ends, 0) << "the thinning ended no pair";
    EXPECT_EQ(std::size_t(open), 2 * physics.touching_count());
    EXPECT_GT(physics.touching_count(), std::size_t(kColumns * kRows)) << "the crowd is not piled";
}

}  // namespace
