// Hits and falls in the shipped levels, played with the keys: a walking
// enemy's touch parts the hero from it (a second touch is a second hit), and
// a fall into a pit ends on an empty life bar.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/image.hpp"
#include "played_level.hpp"

namespace {

using played::PlayedLevel;

engine::GameObject* nearest(engine::World& w, std::string_view name, float x) {
    engine::GameObject* best = nullptr;
    for (engine::Obj o : w.objects())
        if (o->active() && o->name.rfind(name, 0) == 0 && (!best || std::abs(o->position().x - x) < std::abs(best->position().x - x)))
            best = o.get();
    return best;
}

// The first alien of zone01_level2 walks at a hero who holds Right and never
// shoots. The touch hurts once; after it the two part, or stay together no
// longer than the blink and the next touch is a second hit; the alien never
// pushes the hero far back along the ground.
TEST(HitsAndFalls, AWalkingEnemysTouchPartsTheHeroOrHitsAgain) {
    PlayedLevel l("zone01_level2");
    l.close_panels();
    l.world().input().key_down(engine::Key::Right);
    int hits = 0, last_hp = l.bar().hp, pressed_ticks = 0, worst_press = 0, parted_ticks = 0;
    float furthest = l.hero()->position().x;
    bool first_hit_seen = false;
    for (int t = 0; t < 20 * 60 && l.bar().hp > 0; ++t) {
        l.close_panels();
        l.tick();
        if (l.bar().hp < last_hp) ++hits, first_hit_seen = true;
        last_hp = l.bar().hp;
        const float x = l.hero()->position().x;
        furthest = std::max(furthest, x);
        engine::GameObject* alien = nearest(l.world(), "alien", x);
        const bool touching = alien && std::abs(alien->position().x - x) < 1.2f && first_hit_seen;
        pressed_ticks = touching ? pressed_ticks + 1 : 0;
        if (hits == 1) worst_press = std::max(worst_press, pressed_ticks);
        parted_ticks = first_hit_seen && !touching ? parted_ticks + 1 : 0;
        if (hits >= 2 || parted_ticks > 120) break;
    }
    ASSERT_GE(hits, 1) << "the alien reached the hero";
    EXPECT_TRUE(hits >= 2 || parted_ticks > 120) << "neither a second hit nor parted";
    EXPECT_LE(worst_press, 110) << "after a hit the hero stayed against the alien for " << worst_press
                                << " ticks, longer than the 1.65 s blink";
    EXPECT_GE(l.hero()->position().x, furthest - 3) << "the alien pushed the hero back along the ground";
}

TEST(HitsAndFalls, AFallIntoAPitEndsOnAnEmptyBarOnTheGameOverPanel) {
    PlayedLevel l("zone01_level1");
    l.close_panels();
    engine::ui::Image* fill = l.bar().lifebar.get();
    ASSERT_TRUE(fill);
    ASSERT_EQ(l.bar().hp, 100);
    // Over the pit at x 64 to 67: walk off its edge.
    l.hero()->set_position({65.5f, 2, 0});
    ASSERT_TRUE(l.until([&] { return l.world().find("panel_fail").alive() && l.world().find("panel_fail")->active(); }, 600))
        << "no game over after the fall";
    l.tick(10);
    EXPECT_EQ(l.bar().hp, 0);
    EXPECT_LE(fill->fill_amount, 0.f) << "the bar shows the hp it holds";
}

}  // namespace
