// The menu music's lifetime, the mute switch, the second effect player and short-lived sounds.
#include <gtest/gtest.h>

#include "audio/music.hpp"
#include "audio/mute.hpp"
#include "audio/sfx_loop.hpp"
#include "audio/sound_destroy.hpp"
#include "flow/actual_scene.hpp"
#include "flow/scene_plan.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/ui/button.hpp"
#include "support/harness.hpp"

namespace {

using engine::GameObject;
using engine::World;

// Checks four small audio components, each in a bare test harness holding only the objects it
// needs. Lifetimes are followed through object handles, which turn false once the object is
// removed, while the world is ticked or its scenes are changed. The mute tests also watch the
// audio system's pause, which lies outside the world and therefore has to be reset around them.
// The stored switch, the icons and that pause are checked separately, because they do not move
// together.
TEST(MenuMusic, LivesThroughTheMenusAndGoesAtTheFirstLevel) {
    struct Case {
        int index;
        bool kept;
    };
    // 8 and 9 are the two sides of the border: the music is kept up to index 8 and goes from 9 on.
    for (Case c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{5, true}, Case{8, true}, Case{9, false},
                   Case{10, false}, Case{44, false}}) {
        test::Harness h;
        const auto& names = game::scene_plan::scene_names();
        // Every scene is registered, so that the indexes match the game's own plan, but only scene
        // 0 gets objects; in the later scenes the music can only be the one carried over.
        for (std::size_t i = 0; i < names.size(); ++i)
            h.scenes().add_scene(names[i], [i](World& w) {
                if (i != 0) return;
                w.create("actual_scene").add<game::actual_scene>();
                GameObject& m = w.create("music");
                m.add<engine::audio::AudioSource>();
                m.add<game::music>();
            });
        h.scenes().attach(h.world());
        h.world().load_scene(0);
        h.tick(2);
        engine::Obj music = h.world().find("music");
        ASSERT_TRUE(music);
        // For index 0 this runs the same scene again and makes a second music object, and the
        // handle shows that the first one stayed.
        h.world().load_scene(c.index);
        h.tick();
        EXPECT_EQ(bool(music), c.kept) << "index " << c.index;
        if (c.kept) {
            // The music that is kept must also take over the index of the scene now showing.
            EXPECT_EQ(music->get<game::music>()->actual_level, c.index);
        }
    }
}

// There is no actual_scene object here, so the music has no scene index to go by and must neither
// fail nor remove itself.
TEST(MenuMusic, WithoutATrackerStaysPut) {
    test::Harness h;
    GameObject& m = h.object("music");
    m.add<game::music>();
    h.tick(3);
    EXPECT_TRUE(m.handle());
}

struct Mute : ::testing::Test {
    test::Harness h;
    GameObject* sound = nullptr;
    GameObject* sound_off = nullptr;
    game::mute* mute = nullptr;
    // The pause is shared by the whole process, not held by the Harness, so it is cleared before
    // and after each test lest it leak into another.
    void SetUp() override { engine::audio::set_paused(false); }
    void TearDown() override { engine::audio::set_paused(false); }
    // Not part of SetUp, because a test must be able to store "mute" before the component starts
    // on the first tick.
    void build() {
        sound = &h.object("sound");
        sound->add<engine::ui::Button>();
        sound_off = &h.object("sound_off");
        sound_off->add<engine::ui::Button>();
        // The component is handed no references to the two icons, so both have to be in the world,
        // under these names, before the tick.
        mute = &h.object("mute").add<game::mute>();
        h.tick();
    }
};

TEST(MuteSwitch, TheStoredSwitchChoosesTheIconOnStart) {
    engine::audio::set_paused(false);
    struct Case {
        const char* stored;  // null: missing
        bool sound_on;
    };
    // Only "false" shows the sound icon; a missing key gives the muted one, just as "true" does.
    for (Case c : {Case{"false", true}, Case{"true", false}, Case{nullptr, false}, Case{"", false}}) {
        test::Harness fresh;
        if (c.stored) fresh.world().store().set_string("mute", c.stored);
        GameObject& on = fresh.object("sound");
        GameObject& off = fresh.object("sound_off");
        fresh.object("mute").add<game::mute>();
        fresh.tick();
        EXPECT_EQ(on.active_self(), c.sound_on) << (c.stored ? c.stored : "missing");
        EXPECT_EQ(off.active_self(), !c.sound_on) << (c.stored ? c.stored : "missing");
        // Holds for the stored "true" as well: the muted icon shows while the audio is not paused.
        EXPECT_FALSE(engine::audio::paused()) << "the stored switch does not restore the pause";
    }
}

TEST_F(Mute, MutingTwiceInvertsThePauseBack) {
    h.world().store().set_string("mute", "false");
    build();
    // mute_game() sets the icons and the stored text outright but flips the pause: two calls take
    // it from false to true and back to false, while the icons and the store say muted both times.
    mute->mute_game();
    EXPECT_TRUE(engine::audio::paused());
    EXPECT_FALSE(sound->active_self());
    EXPECT_TRUE(sound_off->active_self());
    mute->mute_game();
    EXPECT_FALSE(engine::audio::paused()) << "inverted, not set";
    EXPECT_TRUE(sound_off->active_self()) << "the icons still show muted";
    EXPECT_EQ(h.world().store().get_string("mute"), "true");

    // desmute() flips the pause too. It was false after the second mute_game(), so it becomes true
    // here, while the icons and the store change to sound on.
    mute->desmute();
    EXPECT_TRUE(engine::audio::paused());
    EXPECT_TRUE(sound->active_self());
    EXPECT_FALSE(sound_off->active_self());
    EXPECT_EQ(h.world().store().get_string("mute"), "false");
}

TEST(SfxLoop, OneInstancePlaysOnItsSource) {
    test::Harness h;
    GameObject& src = h.object("loop_source");
    auto& source = src.add<engine::audio::AudioSource>();
    GameObject& first = h.object("sfx_loop");
    auto& loop = first.add<game::sfx_loop>();
    // The source sits on another object, so it can be removed later while the loop itself lives
    // on.
    loop.sounds = src.handle();
    GameObject& second = h.object("sfx_loop_copy");
    second.add<game::sfx_loop>();
    // Taken before the tick that removes the copy; afterwards the reference "second" must not be
    // used.
    engine::Obj second_handle = second.handle();
    h.tick();
    EXPECT_EQ(game::sfx_loop::inst.get(), &loop);
    EXPECT_FALSE(second_handle) << "a later copy removes itself";

    game::sfx_loop::inst->playaudio("saw_loop");
    EXPECT_EQ(source.clip_name(), "saw_loop");
    EXPECT_TRUE(source.is_playing());
    game::sfx_loop::inst->playaudio("spring");
    EXPECT_EQ(source.clip_name(), "spring") << "a new clip replaces the old one";

    // Leaves the loop with a handle to a removed object, which playaudio() has to notice before it
    // plays.
    h.world().remove(src.handle());
    h.tick();
    game::sfx_loop::inst->playaudio("spring");  // its source is gone: nothing happens
}

TEST(SoundDestroy, GoesAfterOneAndAHalfSecondsOfGameTime) {
    test::Harness h;
    GameObject& s = h.object("boom_sound");
    s.add<game::sound_destroy>();
    // The object deletes itself, so it is followed by handle and not through the reference.
    engine::Obj sound = s.handle();
    h.run_seconds(1.4f);
    EXPECT_TRUE(sound);
    // 1.4 s and 0.15 s make 1.55 s, just past the limit of 1.5 s.
    h.run_seconds(0.15f);
    EXPECT_FALSE(sound);

    GameObject& frozen = h.object("boom_sound");
    frozen.add<game::sound_destroy>();
    // Set before any time runs, so none of the 3 s, twice the sound's life, count for it.
    h.world().set_time_scale(0);
    h.run_seconds(3);
    EXPECT_TRUE(frozen.handle()) << "at time scale 0 it stays";
}

}  // namespace
