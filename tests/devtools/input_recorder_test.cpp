// A recording is a scripted input file that reads back as the same events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "devtools/input_recorder.hpp"
#include "platform/input/input_script.hpp"

namespace {

// Starts from a zeroed event and fills in only the type, the key symbol and the repeat flag.
SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// SDL gives touch positions as fractions of the window from 0 to 1, so x and y are not pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(InputRecorder, WritesKeysAndTouchesThatReadBackAsTheSameEvents) {
    const std::string path = (std::filesystem::temp_directory_path() / "input_recorder_test.txt").string();
    {
        // The recorder lives only in this block, so it is destroyed before the file is read back
        // below.
        game::InputRecorder rec;
        std::string error;
        ASSERT_TRUE(rec.open(path, error)) << error;
        rec.on_event(key(SDL_KEYDOWN, SDLK_RIGHT), nullptr, nullptr, 3);
        rec.on_event(key(SDL_KEYDOWN, SDLK_RIGHT, true), nullptr, nullptr, 4);  // a repeat adds nothing
        rec.on_event(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), nullptr, nullptr, 10);
        // The second finger touches while the first is still down, so slot 0 is taken and it has
        // to get slot 1.
        rec.on_event(finger(SDL_FINGERDOWN, 78, 0.75f, 0.5f), nullptr, nullptr, 11);
        rec.on_event(finger(SDL_FINGERUP, 77, 0.5f, 0.25f), nullptr, nullptr, 12);
        rec.on_event(key(SDL_KEYUP, SDLK_RIGHT), nullptr, nullptr, 20);
        // Six events went in, and the key repeat is not counted.
        EXPECT_EQ(rec.count(), 5);
    }
    std::string error;
    auto script = engine::load_input_script(path, error);
    ASSERT_TRUE(script) << error;
    const auto& ev = script->events;
    // Stops the test on a wrong count, since the lines below index up to ev[4].
    ASSERT_EQ(ev.size(), 5u);
    using Kind = engine::ScriptEvent::Kind;
    using Phase = engine::ScriptEvent::Phase;
    EXPECT_EQ(ev[0].tick, 3);
    EXPECT_EQ(ev[0].kind, Kind::Key);
    EXPECT_EQ(ev[0].key, engine::Key::Right);
    EXPECT_EQ(ev[0].phase, Phase::Down);
    // Fingers get the first free slot, in the order they touch.
    EXPECT_EQ(ev[1].kind, Kind::Touch);
    EXPECT_EQ(ev[1].finger, 0);
    // The script holds positions in a 1280 x 720 view: 0.5 x 1280 is 640 and 0.25 x 720 is 180.
    EXPECT_FLOAT_EQ(ev[1].x, 640);
    EXPECT_FLOAT_EQ(ev[1].y, 180);
    EXPECT_EQ(ev[2].finger, 1);
    // The release carries the slot its finger was given on touching, not SDL's id 77.
    EXPECT_EQ(ev[3].finger, 0);
    EXPECT_EQ(ev[3].phase, Phase::Up);
    EXPECT_EQ(ev[4].tick, 20);
    EXPECT_EQ(ev[4].phase, Phase::Up);
    std::filesystem::remove(path);
}

TEST(InputRecorder, AnUnwritablePathIsRefused) {
    game::InputRecorder rec;
    std::string error;
    // The directory does not exist, so the file cannot be created; the message must name the path
    // that failed.
    EXPECT_FALSE(rec.open("/nonexistent-dir/x/rec.txt", error));
    EXPECT_NE(error.find("/nonexistent-dir/x/rec.txt"), std::string::npos);
}

}  // namespace
