// Audio sources on the silent backend (tests have no sound device): what plays,
// for how long, under the global pause, and what a missing clip does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/clip_library.hpp"
#include "support/harness.hpp"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::audio::AudioSource;

// Copies the value in the machine's own byte order. WAV and Ogg fields are little-endian, so the
// files come out right on a little-endian machine.
void put32(std::ofstream& f, std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); }
void put16(std::ofstream& f, std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); }

/// A silent 16-bit mono PCM file of `seconds` at 22050 Hz, with an extra chunk
/// before the data as some editors write.
void write_wav(const fs::path& p, double seconds) {
    // Also makes the sounds and music folders on first use; write_ogg does not do this and needs
    // its folder to exist.
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    // Two bytes per sample: half a second gives 11025 samples and 22050 bytes.
    std::uint32_t samples = std::uint32_t(seconds * 22050), data = samples * 2;
    f.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 for "WAVE", 24 for the format chunk with its header,
    // 12 for the LIST chunk with its padding, 8 for the data header and then the samples. Change
    // it together with the chunks below.
    put32(f, 4 + 24 + 12 + 8 + data);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    // Format 1 is plain PCM; the 1 after it is the channel count.
    put16(f, 1);
    put16(f, 1);
    put32(f, 22050);
    // Bytes per second: 22050 samples of 2 bytes.
    put32(f, 44100);
    put16(f, 2);
    put16(f, 16);
    f.write("LIST", 4);
    // The declared size is 3 although 4 bytes follow, because RIFF pads odd chunks to an even
    // length. A reader that skips just 3 bytes would miss the data chunk.
    put32(f, 3);
    f.write("abc\0", 4);  // odd size, padded
    f.write("data", 4);
    put32(f, data);
    std::vector<char> zeros(data, 0);
    f.write(zeros.data(), std::streamsize(zeros.size()));
}

/// The header pages of an Ogg Vorbis stream at 44100 Hz ending at `samples`.
void write_ogg(const fs::path& p, std::uint64_t samples) {
    std::ofstream f(p, std::ios::binary);
    // Writes one page holding one packet. The granule is the position in samples at the page's
    // end, from which a reader can work out the length.
    auto page = [&](std::uint64_t granule, const std::string& packet) {
        f.write("OggS", 4);
        f.put(0);
        f.put(0);
        f.write(reinterpret_cast<const char*>(&granule), 8);
        std::string rest(4 + 4 + 4, '\0');  // serial, sequence, checksum
        f.write(rest.data(), std::streamsize(rest.size()));
        // The segment table has a single entry, so a packet must stay below 255 bytes. The longest
        // here has 40.
        f.put(1);
        f.put(char(packet.size()));
        f.write(packet.data(), std::streamsize(packet.size()));
    };
    std::string id("\x01vorbis", 7);
    // The length must be given, since the constructor would otherwise stop at the first zero byte
    // and add nothing.
    id += std::string("\0\0\0\0", 4);  // version
    id += '\x02';                      // channels
    std::uint32_t rate = 44100;
    id += std::string(reinterpret_cast<const char*>(&rate), 4);
    id += std::string(18, '\0');
    page(0, id);
    // A page at half the length comes before the last one, so a reader that took the first
    // position it found would report half the time.
    page(samples / 2, std::string(40, 'x'));
    page(samples, std::string(40, 'y'));
}

// Every test starts with three clips of known length: shot 0.5 s, coin 0.25 s and level 2 s. At 60
// ticks per second they last 30, 15 and 120 ticks, which the tests below count on.
struct AudioTest : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()));
    test::Harness h;

    AudioTest() {
        write_wav(dir / "sounds" / "shot.wav", 0.5);
        write_wav(dir / "sounds" / "coin.wav", 0.25);
        write_wav(dir / "music" / "level.wav", 2.0);
        engine::audio::set_asset_dir(dir.string());
        // The pause is global and outlives a test, so it is cleared both here and in the
        // destructor.
        engine::audio::set_paused(false);
    }
    ~AudioTest() override {
        engine::audio::set_paused(false);
        engine::audio::set_asset_dir("");
        std::error_code ec;
        // The form with an error code does not throw on a file system error, which matters inside
        // a destructor.
        fs::remove_all(dir, ec);
    }

    AudioSource& source(const std::string& clip, bool loop = false) {
        auto& s = h.object("speaker").add<AudioSource>();
        s.set_clip(clip);
        s.loop = loop;
        return s;
    }
};

TEST_F(AudioTest, TheDefaultBackendIsSilent) { EXPECT_FALSE(engine::audio::device_open()); }

// Walks one source through its states. Time advances with the ticks: 30 give 0.5 s, the 30 ticks
// during the pause add nothing, and 6 more give 0.6 s.
TEST_F(AudioTest, PlayPauseUnpauseAndStop) {
    AudioSource& s = source("level", true);
    EXPECT_FALSE(s.is_playing());
    s.play();
    EXPECT_TRUE(s.is_playing());
    h.tick(30);
    s.pause();
    EXPECT_FALSE(s.is_playing());
    EXPECT_TRUE(s.is_paused());
    h.tick(30);
    EXPECT_DOUBLE_EQ(s.time(), 0.5) << "a paused clip holds its place";
    s.unpause();
    EXPECT_TRUE(s.is_playing());
    h.tick(6);
    EXPECT_DOUBLE_EQ(s.time(), 0.6);
    s.play();
    EXPECT_DOUBLE_EQ(s.time(), 0.0) << "play starts from the beginning";
    s.stop();
    EXPECT_FALSE(s.is_playing());
    EXPECT_FALSE(s.is_paused());
    s.unpause();
    EXPECT_FALSE(s.is_playing()) << "only a paused clip can be unpaused";
}

// The cases sit on the boundary: shot still plays after 29 ticks and has ended after 30, and level
// likewise at 119 and 120. Looped, shot is still playing after 300 ticks, ten times its length.
TEST_F(AudioTest, AClipThatDoesNotLoopEndsAfterItsLength) {
    struct Case {
        const char* clip;
        bool loop;
        int ticks;
        bool playing;
    };
    const Case cases[] = {{"shot", false, 29, true}, {"shot", false, 30, false}, {"coin", false, 15, false},
                          {"shot", true, 300, true}, {"level", false, 119, true}, {"level", false, 120, false}};
    for (const Case& c : cases) {
        AudioSource& s = source(c.clip, c.loop);
        s.play();
        h.tick(c.ticks);
        EXPECT_EQ(s.is_playing(), c.playing) << c.clip << (c.loop ? " looped" : "") << " after " << c.ticks;
        // Hiding the object silences a source that is still playing, such as the looped one,
        // before the next case begins.
        s.object().set_active(false);
    }
}

TEST_F(AudioTest, TheGameFreezingDoesNotHoldTheSound) {
    AudioSource& s = source("shot");
    s.play();
    h.world().set_time_scale(0);  // a game-over jingle plays out while the game stands still
    h.tick(30);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioTest, TheGlobalPauseHoldsEverySourceWithoutChangingItsState) {
    AudioSource& music = source("level", true);
    AudioSource& fx = source("shot");
    music.play();
    fx.play();
    engine::audio::set_paused(true);
    EXPECT_TRUE(engine::audio::paused());
    // Sixty ticks are twice the length of shot, so it would have ended if the pause had not
    // stopped its clock.
    h.tick(60);
    EXPECT_TRUE(fx.is_playing()) << "held, not ended";
    EXPECT_DOUBLE_EQ(fx.time(), 0.0);
    music.pause();  // the story panel pauses the music while muted
    engine::audio::set_paused(!engine::audio::paused());  // the mute switch inverts
    EXPECT_FALSE(engine::audio::paused());
    EXPECT_TRUE(music.is_paused()) << "its own pause outlives the global one";
    // Once released, shot needs its full 30 ticks, because none of the paused time was counted.
    h.tick(30);
    EXPECT_FALSE(fx.is_playing());
    music.unpause();
    EXPECT_TRUE(music.is_playing());
}

TEST_F(AudioTest, ANewClipReplacesTheOldOne) {
    AudioSource& s = source("level", true);
    s.play();
    s.set_clip("shot");
    EXPECT_FALSE(s.is_playing()) << "changing the clip stops the old sound";
    s.loop = false;
    s.play();
    EXPECT_EQ(s.clip_name(), "shot");
    // Stops a quarter of a second into shot, halfway, so that a position carried over to the next
    // clip would show.
    h.tick(15);
    s.set_clip("coin");  // the one-shot player: set the clip and play it from the start
    s.play();
    EXPECT_DOUBLE_EQ(s.time(), 0.0);
    // The coin lasts 0.25 s, which is 15 ticks: it still plays after 14 and has ended one tick
    // later.
    h.tick(14);
    EXPECT_TRUE(s.is_playing());
    h.tick(1);
    EXPECT_FALSE(s.is_playing()) << "the new clip's own length counts";
    s.set_clip("coin");
    s.play();
    // Setting the name it already has must not stop the sound, unlike the change of clip further
    // up.
    s.set_clip("coin");
    EXPECT_TRUE(s.is_playing()) << "the same clip again changes nothing";
}

TEST_F(AudioTest, AMissingClipIsReportedOnceAndStaysSilent) {
    AudioSource& s = source("no_such_clip");
    testing::internal::CaptureStderr();
    s.play();
    // The second play asks for the same missing clip again, which must not add a second message.
    s.play();
    h.tick();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(s.is_playing());
    EXPECT_NE(err.find("no_such_clip"), std::string::npos) << err;
    // The first and the last place where the name occurs are the same, so it appears exactly once.
    EXPECT_EQ(err.find("no_such_clip"), err.rfind("no_such_clip")) << "once: " << err;
    s.set_clip("");
    s.play();
    EXPECT_FALSE(s.is_playing());
}

// Builds the source from a description, as a scene file would. Playing begins with the first tick
// and not when the object is created, so a caller can still change the source in between.
TEST_F(AudioTest, AuthoredSourcesPlayOnStartAndStopWhenHidden) {
    engine::ObjectDesc d;
    d.name = "music";
    d.components.push_back(
        {"AudioSource", {{"clip", "level"}, {"loop", true}, {"volume", 0.5}, {"play_on_start", true}}});
    std::vector<std::string> errors;
    GameObject& o = h.world().instantiate(d, nullptr, &errors);
    ASSERT_EQ(errors, std::vector<std::string>{});
    auto* s = o.get<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->volume, 0.5f);
    EXPECT_FALSE(s->is_playing());
    h.tick();
    EXPECT_TRUE(s->is_playing());
    o.set_active(false);
    EXPECT_FALSE(s->is_playing());
}

TEST_F(AudioTest, ClipsAreFoundByNameExtensionOrFolder) {
    // The file holds 132300 samples, which at 44100 Hz make the 3 s expected below.
    write_ogg(dir / "music" / "theme.ogg", 44100 * 3);
    // The names cover a bare name, one with its extension, one with its folder, and both file
    // types.
    for (const char* name : {"level", "level.wav", "music/level", "theme", "sounds/shot"})
        EXPECT_NE(engine::audio::find_clip(name), nullptr) << name;
    // Both calls must return the same pointer, which shows that the second did not load the clip
    // again.
    EXPECT_EQ(engine::audio::find_clip("level"), engine::audio::find_clip("level")) << "cached";
    EXPECT_NEAR(engine::audio::find_clip("theme")->length, 3.0, 1e-9);
    EXPECT_NEAR(engine::audio::find_clip("shot")->length, 0.5, 1e-9);
}

// The web page loads the music after the game starts: a clip asked for before
// its file came is found once the missing ones are forgotten, and a clip that
// was found stays the same clip.
TEST_F(AudioTest, AClipThatArrivesLaterIsFoundOnceTheMissingOnesAreForgotten) {
    engine::audio::Clip* shot = engine::audio::find_clip("shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(engine::audio::find_clip("late_theme"), nullptr);
    write_wav(dir / "music" / "late_theme.wav", 1.0);
    EXPECT_EQ(engine::audio::find_clip("late_theme"), nullptr) << "a missing clip is remembered as missing";
    // The call returns the names it dropped. Clips that were found are not among them, so pointers
    // already handed out keep their meaning.
    const std::vector<std::string> forgotten = engine::audio::forget_missing_clips();
    EXPECT_NE(std::find(forgotten.begin(), forgotten.end(), "late_theme"), forgotten.end());
    EXPECT_EQ(std::find(forgotten.begin(), forgotten.end(), "shot"), forgotten.end());
    engine::audio::Clip* late = engine::audio::find_clip("late_theme");
    ASSERT_NE(late, nullptr);
    EXPECT_DOUBLE_EQ(late->length, 1.0);
    EXPECT_EQ(engine::audio::find_clip("shot"), shot);
}

}  // namespace

namespace {

// Every shipped clip is found by its bare name and declares its length, so
// one-shot sounds end on time with or without a device.
TEST(AudioAssets, EveryShippedClipHasAKnownLength) {
    engine::audio::set_asset_dir("");
    for (const char* folder : {"sounds", "music"}) {
        fs::path dir = fs::path(engine::audio::asset_dir()) / folder;
        // A folder that is not there is skipped, so the test also runs where just one of the two
        // is present.
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::string ext = entry.path().extension().string();
            if (ext != ".wav" && ext != ".ogg") continue;
            // The stem drops folder and extension, leaving the bare name by which the game's
            // sources ask for a clip.
            engine::audio::Clip* c = engine::audio::find_clip(entry.path().stem().string());
            ASSERT_NE(c, nullptr) << entry.path();
            EXPECT_GT(c->length, 0) << entry.path();
        }
    }
}

}  // namespace
