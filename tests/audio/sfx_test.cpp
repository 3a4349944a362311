// The one-shot sound player: one source, a new effect cuts the one still playing.
#include <gtest/gtest.h>

#include "audio/sfx.hpp"
#include "platform/audio/audio_source.hpp"
#include "support/harness.hpp"

namespace {

using engine::audio::AudioSource;

// Keeps the source and the player on one object, and ticks once so that the player has started
// before a test calls play_sfx.
struct SfxTest : ::testing::Test {
    test::Harness h;
    AudioSource* source = nullptr;
    void SetUp() override {
        engine::GameObject& o = h.object("sfx");
        source = &o.add<AudioSource>();
        o.add<game::sfx>().sounds = engine::Ref<AudioSource>(source);
        h.tick();
    }
};

TEST_F(SfxTest, AnEffectPlaysFromTheStartAndANewOneCutsIt) {
    game::play_sfx("shot");
    EXPECT_EQ(source->clip_name(), "shot");
    EXPECT_TRUE(source->is_playing());
    // Moves the time above zero, so that the zero expected after the next effect proves a restart.
    h.tick(3);
    EXPECT_GT(source->time(), 0);

    game::play_sfx("jump");
    EXPECT_EQ(source->clip_name(), "jump");
    EXPECT_TRUE(source->is_playing());
    EXPECT_EQ(source->time(), 0) << "from its start";

    h.tick(3);
    game::play_sfx("jump");
    EXPECT_EQ(source->time(), 0) << "the same effect again restarts it";
}

TEST_F(SfxTest, ALaterCopyRemovesItselfAndTheFirstKeepsPlaying) {
    engine::GameObject& copy = h.object("sfx");
    copy.add<game::sfx>();
    // Taken before the tick, since the handle can still be asked about the object once it is
    // removed, unlike the reference.
    engine::Obj copy_handle = copy.handle();
    h.tick();
    EXPECT_FALSE(copy_handle.alive());
    // The copy was given no source, so a clip arriving on `source` came through the first player.
    game::play_sfx("coin");
    EXPECT_EQ(source->clip_name(), "coin");
}

TEST_F(SfxTest, WithoutASourceOrAnInstanceNothingPlays) {
    game::sfx::inst->sounds = {};
    game::play_sfx("shot");
    EXPECT_FALSE(source->is_playing());
    // `source` sits on this same object, so nothing below may read it.
    h.world().remove(game::sfx::inst.object());
    h.tick();
    game::play_sfx("shot");  // no instance at all
    EXPECT_FALSE(game::sfx::inst);
}

}  // namespace
