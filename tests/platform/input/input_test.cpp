// Keyboard states per tick and the scripted input format.
#include <gtest/gtest.h>

#include "platform/input/input_script.hpp"
#include "support/harness.hpp"

namespace {

using engine::Key;

// Tests two parts by direct calls, without SDL events. Input gathers key_down and key_up, and
// begin_tick turns them into pressed, held and released: pressed lasts one tick, held lasts until
// the key goes up. parse_input_script turns text into events in line order, or fails and leaves a
// message in err.
TEST(Input, PressedHeldReleasedAcrossTicks) {
    engine::Input in;
    in.key_down(Key::Right);
    in.begin_tick();
    EXPECT_TRUE(in.pressed(Key::Right));
    EXPECT_TRUE(in.held(Key::Right));
    in.begin_tick();
    EXPECT_FALSE(in.pressed(Key::Right));
    EXPECT_TRUE(in.held(Key::Right));
    in.key_up(Key::Right);
    in.begin_tick();
    EXPECT_TRUE(in.released(Key::Right));
    EXPECT_FALSE(in.held(Key::Right));
}

TEST(Input, ATapWithinOneFrameIsAPressThenAReleaseNextTick) {
    engine::Input in;
    in.key_down(Key::S);
    in.key_up(Key::S);
    // Both calls came before this tick. The release waits for the next one, otherwise game code
    // would never see so short a tap.
    in.begin_tick();
    EXPECT_TRUE(in.pressed(Key::S));
    EXPECT_FALSE(in.released(Key::S));
    in.begin_tick();
    EXPECT_TRUE(in.released(Key::S));
    EXPECT_FALSE(in.held(Key::S));
}

TEST(InputScript, ParsesEveryEventKind) {
    std::string err;
    // Six lines give four events: the comment line and the blank one add none, and a comment after
    // an event is ignored.
    auto s = engine::parse_input_script("# run right\n0 Right down\n\n30 Up down  # jump\n"
                                        "31 button btn_jump up\n40 touch 1 100.5 600 move\n",
                                        "run.txt", err);
    ASSERT_TRUE(s) << err;
    ASSERT_EQ(s->events.size(), 4u);
    EXPECT_EQ(s->events[1].tick, 30);
    EXPECT_EQ(s->events[2].name, "btn_jump");
    EXPECT_EQ(s->events[3].finger, 1);
    EXPECT_FLOAT_EQ(s->events[3].x, 100.5f);
    // What format_event writes must parse again; only the tick is compared here.
    for (auto& e : s->events) {
        auto again = engine::parse_input_script(engine::format_event(e), "x", err);
        ASSERT_TRUE(again) << err;
        EXPECT_EQ(again->events[0].tick, e.tick);
    }
}

TEST(InputScript, BrokenLinesNameTheFileLineAndProblem) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Messages are compared whole. A good first line in two of the cases shows that the count
    // reaches the failing line, and -4 is refused as a number, not as out of order.
    for (Case c : {Case{"x Right down", "in.txt:1: 'x' is not a tick number"},
                   Case{"0 Right down\n5 Jump down", "in.txt:2: unknown key 'Jump'"},
                   Case{"5 Right sideways", "in.txt:1: expected down or up, got 'sideways'"},
                   Case{"5 Right down\n3 Right up", "in.txt:2: tick 3 comes before the previous line's"},
                   Case{"1 touch 12 0 0 down", "in.txt:1: finger must be 0-9"},
                   Case{"-4 Up down", "in.txt:1: '-4' is not a tick number"}}) {
        std::string err;
        EXPECT_FALSE(engine::parse_input_script(c.text, "in.txt", err));
        EXPECT_EQ(err, c.message);
    }
}

}  // namespace
