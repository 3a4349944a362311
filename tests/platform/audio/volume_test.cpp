// The two volume sliders: music clips follow the music volume, every other
// clip the effects volume, also while they play; the mute switch (the global
// pause) stays on top of both.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/volume.hpp"
#include "support/harness.hpp"

namespace {

namespace audio = engine::audio;

struct UxVolume : ::testing::Test {
    void TearDown() override {
        audio::set_music_volume(1);
        audio::set_effects_volume(1);
        audio::set_paused(false);
    }
    test::Harness h;
};

TEST_F(UxVolume, MusicAndEffectsFollowTheirOwnVolumeAlsoWhilePlaying) {
    auto& music = h.object("music").add<audio::AudioSource>();
    music.clip = "zone01";
    music.loop = true;
    auto& shot = h.object("shot").add<audio::AudioSource>();
    shot.clip = "coin";
    shot.volume = 0.8f;
    shot.loop = true;

    audio::set_music_volume(0.5f);
    audio::set_effects_volume(0.25f);
    music.play();
    shot.play();
    EXPECT_FLOAT_EQ(music.applied_volume(), 0.5f);
    EXPECT_FLOAT_EQ(shot.applied_volume(), 0.2f) << "the source's own volume times the effects volume";

    audio::set_music_volume(1);
    audio::set_effects_volume(0);
    h.tick();
    EXPECT_FLOAT_EQ(music.applied_volume(), 1.f);
    EXPECT_FLOAT_EQ(shot.applied_volume(), 0.f);
    EXPECT_TRUE(shot.is_playing()) << "silent, not stopped";

    audio::set_paused(true);  // muted
    audio::set_music_volume(0.7f);
    h.tick();
    EXPECT_TRUE(audio::paused());
    EXPECT_FLOAT_EQ(music.applied_volume(), 0.7f);
}

}  // namespace
