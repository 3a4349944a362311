// The device runs at the clips' own format, so a clip is used as stored: no
// resampling when it is decoded (at launch the menu music is).
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/clip_library.hpp"

namespace {

namespace fs = std::filesystem;

struct WavFormat {
    int rate = 0, channels = 0, bits = 0;
    std::uint32_t data_bytes = 0;
};

std::uint32_t le(const unsigned char* p, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

// An Ogg Vorbis file: rate and channels from its identification header, and the
// decoded size from the last page's sample position.
WavFormat read_ogg_format(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), {}};
    WavFormat f;
    const std::string id = "\x01vorbis";
    const auto head = std::search(b.begin(), b.end(), id.begin(), id.end());
    if (head == b.end() || b.end() - head < 16) return f;
    f.channels = *(head + 11);
    f.rate = int(le(&*(head + 12), 4));
    f.bits = 16;  // decoded as 16-bit samples
    const std::string page = "OggS";
    const auto last = std::find_end(b.begin(), b.end(), page.begin(), page.end());
    if (b.end() - last >= 14) f.data_bytes = le(&*(last + 6), 4) * std::uint32_t(f.channels) * 2;
    return f;
}

WavFormat read_format(const fs::path& path) {
    if (path.extension() == ".ogg") return read_ogg_format(path);
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b(4096);  // the headers; the samples follow
    in.read(reinterpret_cast<char*>(b.data()), std::streamsize(b.size()));
    b.resize(std::size_t(in.gcount()));
    WavFormat f;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = le(&b[at + 4], 4);
        if (std::equal(b.begin() + long(at), b.begin() + long(at) + 4, "fmt ") && at + 24 <= b.size()) {
            f.channels = int(le(&b[at + 10], 2));
            f.rate = int(le(&b[at + 12], 4));
            f.bits = int(le(&b[at + 22], 2));
        }
        if (std::equal(b.begin() + long(at), b.begin() + long(at) + 4, "data")) {
            f.data_bytes = size;
            break;
        }
        at += 8 + size + (size & 1);
    }
    return f;
}

std::vector<fs::path> shipped_clips() {
    std::vector<fs::path> out;
    engine::audio::set_asset_dir("");
    for (const char* folder : {"sounds", "music"}) {
        const fs::path dir = fs::path(engine::audio::asset_dir()) / folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".wav" || e.path().extension() == ".ogg") out.push_back(e.path());
    }
    return out;
}

TEST(AudioDeviceFormat, EveryShippedClipIsStoredAtTheDevicesFormat) {
    const std::vector<fs::path> clips = shipped_clips();
    ASSERT_FALSE(clips.empty());
    for (const fs::path& p : clips) {
        const WavFormat f = read_format(p);
        EXPECT_EQ(f.rate, engine::audio::kClipRate) << p;
        EXPECT_EQ(f.channels, engine::audio::kClipChannels) << p;
        EXPECT_EQ(f.bits, 16) << p;
    }
}

TEST(AudioDeviceFormat, AClipDecodedForTheDeviceKeepsItsSamplesAsStored) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(engine::audio::open_device()) << SDL_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    EXPECT_EQ(rate, engine::audio::kClipRate);
    EXPECT_EQ(channels, engine::audio::kClipChannels);
    EXPECT_EQ(format, AUDIO_S16SYS);
    // The menu music, decoded as at launch: as many bytes as the file holds,
    // where a conversion to another rate or channel count would change them.
    for (const char* name : {"menu", "jump"}) {
        engine::audio::Clip* clip = engine::audio::find_clip(name);
        ASSERT_NE(clip, nullptr) << name;
        const int voice = engine::audio::backend().play(*clip, false, 0);
        engine::audio::backend().stop(voice);
        ASSERT_NE(clip->chunk, nullptr) << name;
        EXPECT_EQ(clip->chunk->alen, read_format(clip->path).data_bytes) << name;
    }
    engine::audio::close_device();
}

}  // namespace
