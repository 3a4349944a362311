// The animation controller: rules choose a strip from flags; frames follow the
// sheet's strip timing in scaled time; reset returns to the authored start.
#include "platform/render/animator.hpp"

#include <map>

#include "render_fixture.hpp"

namespace render_test {
namespace {

using engine::AnimRule;
using engine::Animator;

// Each test starts with one sprite whose object carries both a renderer and an animator. The two
// pointers are borrowed: the fixture never frees them, and they are good only while that object
// stays in the world.
class AnimatorTest : public RenderTest {
protected:
    AnimatorTest() {
        auto& s = sprite("hero", {0, 0}, "probe", "");
        anim = &s.object().add<Animator>();
        renderer = &s;
        // The order of these rules matters, because the first one whose conditions all hold wins.
        // With hit and run both set, the first and third rules match and "hit" is chosen. The two
        // run rules exclude each other through shot, and a flag never set counts as false, so run
        // alone reaches the third rule.
        anim->rules = {AnimRule{{{"hit", true}}, "hit"},
                       AnimRule{{{"run", true}, {"shot", true}}, "run_shot"},
                       AnimRule{{{"run", true}, {"shot", false}}, "run"}};
        anim->default_strip = "idle";
    }
    Animator* anim;
    engine::SpriteRenderer* renderer;
};

struct RuleCase {
    std::map<std::string, bool> flags;
    const char* strip;
};
void PrintTo(const RuleCase& c, std::ostream* os) { *os << "flags -> " << c.strip; }

class AnimatorRules : public AnimatorTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(AnimatorRules, FirstMatchingRuleWinsElseTheDefault) {
    for (const auto& [flag, v] : GetParam().flags) anim->set_bool(flag, v);
    // The choice follows from the flags at once, before any tick; the tick below is what carries
    // it over to the renderer.
    EXPECT_EQ(anim->choose_strip(), GetParam().strip);
    h.tick();
    EXPECT_EQ(renderer->strip, GetParam().strip) << "the renderer shows the chosen strip";
    EXPECT_EQ(renderer->frame, 0);
}

// Shot alone ends at the default because both rules that read it also need run. Flags written as
// false act like flags never set, and a flag no rule names changes nothing.
INSTANTIATE_TEST_SUITE_P(Flags, AnimatorRules,
                         testing::Values(RuleCase{{}, "idle"}, RuleCase{{{"run", true}}, "run"},
                                         RuleCase{{{"run", true}, {"shot", true}}, "run_shot"},
                                         RuleCase{{{"shot", true}}, "idle"},
                                         RuleCase{{{"hit", true}, {"run", true}}, "hit"},
                                         RuleCase{{{"run", false}, {"hit", false}}, "idle"},
                                         RuleCase{{{"unknown", true}}, "idle"}));

TEST_F(AnimatorTest, FlagsReadBackAndUnsetFlagsAreFalse) {
    EXPECT_FALSE(anim->get_bool("run"));
    anim->set_bool("run", true);
    EXPECT_TRUE(anim->get_bool("run"));
    anim->set_bool("run", false);
    EXPECT_FALSE(anim->get_bool("run"));
}

TEST_F(AnimatorTest, LoopingStripAdvancesAtItsFrameRateAndWraps) {
    anim->set_bool("run", true);
    h.tick();  // starts "run" (10 fps, 3 frames): a frame every 6 ticks
    ASSERT_EQ(anim->current_strip(), "run");
    // Each step counts from the one before, so the checks fall 5, 6, 12, 18 and 30 ticks after the
    // start. At 18 three frames have passed and the strip wraps to 0; at 30 five have passed, and
    // 5 mod 3 is frame 2.
    struct {
        int more_ticks, frame;
    } steps[] = {{5, 0}, {1, 1}, {6, 2}, {6, 0}, {12, 2}};
    for (auto s : steps) {
        h.tick(s.more_ticks);
        EXPECT_EQ(renderer->frame, s.frame) << "at tick " << h.world().tick_count();
    }
    EXPECT_FALSE(anim->finished());

    // Switching strips starts the new one at its first frame.
    anim->set_bool("shot", true);
    h.tick();
    EXPECT_EQ(renderer->strip, "run_shot");
    EXPECT_EQ(renderer->frame, 0);
    anim->set_bool("shot", false);
    h.tick();
    EXPECT_EQ(renderer->strip, "run");
    EXPECT_EQ(renderer->frame, 0);
}

TEST_F(AnimatorTest, OneShotStripHoldsItsLastFrame) {
    anim->set_bool("hit", true);
    h.tick();
    h.tick(12);
    // Twelve ticks in, the last frame has only just appeared, so the strip is not finished until
    // that frame has had its own six ticks. After the 60 further ticks a strip looping at this
    // rate would be on frame 1, not 2.
    EXPECT_EQ(renderer->frame, 2);
    EXPECT_FALSE(anim->finished());
    h.tick(6);
    EXPECT_TRUE(anim->finished());
    h.tick(60);
    EXPECT_EQ(renderer->frame, 2);
}

TEST_F(AnimatorTest, FreezesAtTimeScaleZero) {
    anim->set_bool("run", true);
    // One tick starts the strip and six more complete its first frame.
    h.tick(7);
    ASSERT_EQ(renderer->frame, 1);
    h.world().set_time_scale(0);
    anim->set_bool("hit", true);
    h.tick(60);
    EXPECT_EQ(renderer->strip, "run") << "no strip change while frozen";
    EXPECT_EQ(renderer->frame, 1);
    h.world().set_time_scale(0.5f);
    // The flag set during the freeze is not lost: the first tick in which time moves again acts on
    // it.
    h.tick();
    EXPECT_EQ(renderer->strip, "hit");
    h.tick(12);  // half speed: 12 ticks are 0.1 s, one frame
    EXPECT_EQ(renderer->frame, 1);
}

TEST_F(AnimatorTest, ResetReturnsToTheAuthoredFlagsAndFirstFrame) {
    // Written straight into the flags before the first tick, so this counts as authored state,
    // unlike the later set_bool calls that reset drops.
    anim->flags.values = {{"run", true}};
    h.tick();
    EXPECT_EQ(anim->current_strip(), "run") << "authored flags are the starting state";
    anim->set_bool("hit", true);
    anim->set_bool("other", true);
    h.tick(9);
    ASSERT_EQ(renderer->strip, "hit");
    ASSERT_EQ(renderer->frame, 1);

    anim->reset();
    EXPECT_FALSE(anim->get_bool("hit"));
    EXPECT_FALSE(anim->get_bool("other"));
    EXPECT_TRUE(anim->get_bool("run"));
    EXPECT_EQ(renderer->strip, "run") << "applied at once, not a tick later";
    EXPECT_EQ(renderer->frame, 0);
    // Six ticks are enough here, not seven, because reset has already started the strip and no
    // tick is spent on that.
    h.tick(6);
    EXPECT_EQ(renderer->frame, 1);
}

TEST_F(RenderTest, AnimatorWithoutRulesKeepsTheRenderersStripAndItsRemovalIsHarmless) {
    auto& s = sprite("crate", {0, 0}, "probe", "run");
    auto& a = s.object().add<Animator>();
    h.tick(7);
    EXPECT_EQ(s.strip, "run");
    EXPECT_EQ(s.frame, 1);
    a.reset();
    EXPECT_EQ(s.strip, "run");
    EXPECT_EQ(s.frame, 0);

    // An animator alone (no renderer on its object) just keeps its flags.
    auto& lone = h.object("lone").add<Animator>();
    lone.set_bool("run", true);
    h.tick(3);
    EXPECT_TRUE(lone.get_bool("run"));
    // Takes the renderer and the animator away together; the ticks that follow must run without
    // either, and s and a are not used again.
    h.world().remove(s.object().handle());
    h.tick(2);
}

}  // namespace
}  // namespace render_test
