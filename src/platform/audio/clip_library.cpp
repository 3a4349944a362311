/*
 * Turns a clip name into a cached record of its file and length. A lookup tries the cache, then
 * searches the assets folder and reads the length from the file's headers without decoding any
 * sound. The backend fills in the decoded chunk later, and it is freed here, apart from the record
 * or along with it.
 */
#include "platform/audio/clip_library.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio_system.hpp"

namespace engine::audio {

namespace {
namespace fs = std::filesystem;

// A null value marks a name that was looked up and not found.
std::map<std::string, std::unique_ptr<Clip>, std::less<>>& clips() {
    static auto* c = new std::map<std::string, std::unique_ptr<Clip>, std::less<>>();  // outlives every source
    return *c;
}

// The top byte is widened before its shift, since 0x80 << 24 does not fit in an int.
std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }
std::uint64_t le64(const unsigned char* p) { return le32(p) | std::uint64_t(le32(p + 4)) << 32; }

// Reads `n` bytes at `at` (fewer at the end of the file).
std::vector<unsigned char> read_at(std::ifstream& in, std::uint64_t at, std::size_t n) {
    std::vector<unsigned char> buf(n);
    // A read that ran past the end leaves the fail bit set, and every later seek and read would
    // then fail.
    in.clear();
    in.seekg(std::streamoff(at));
    in.read(reinterpret_cast<char*>(buf.data()), std::streamsize(n));
    buf.resize(std::size_t(in.gcount()));
    return buf;
}

bool tag_is(const std::vector<unsigned char>& b, std::size_t at, const char* tag, std::size_t n = 4) {
    return b.size() >= at + n && std::equal(tag, tag + n, b.begin() + long(at));
}

// Walks the RIFF chunks by their headers only: music files can be large.
double wav_length(std::ifstream& in, std::uint64_t file_size) {
    std::vector<unsigned char> head = read_at(in, 0, 12);
    if (!tag_is(head, 0, "RIFF") || !tag_is(head, 8, "WAVE")) return -1;
    std::uint32_t byte_rate = 0;
    for (std::uint64_t at = 12; at + 8 <= file_size;) {
        // 20 bytes hold the 8-byte chunk header and the first 12 of the body, enough to reach the
        // byte rate at offset 16 of a "fmt " chunk.
        std::vector<unsigned char> c = read_at(in, at, 20);
        if (c.size() < 8) break;
        std::uint32_t size = le32(&c[4]);
        if (tag_is(c, 0, "fmt ") && c.size() >= 20) byte_rate = le32(&c[16]);
        // 88200 data bytes at 44100 bytes per second make 2 seconds. A data chunk met before "fmt
        // " gives -1.
        if (tag_is(c, 0, "data")) return byte_rate ? double(size) / byte_rate : -1;
        // Chunks are padded to an even size: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + std::uint64_t(size) + (size & 1);
    }
    return -1;
}

// Page 0 carries the codec's identification header; the last page's granule
// position counts the samples of the whole stream.
double ogg_length(std::ifstream& in, std::uint64_t file_size) {
    // The fixed page header, the longest segment table and 64 bytes of the first packet.
    std::vector<unsigned char> f = read_at(in, 0, 27 + 255 + 64);
    if (f.size() < 28 || !tag_is(f, 0, "OggS")) return -1;
    // Byte 26 counts the segment table's entries, one byte each, so with 1 entry the packet starts
    // at 28.
    std::size_t packet = 27 + std::size_t(f[26]);
    if (packet + 20 > f.size()) return -1;
    double rate = 0, skip = 0;
    if (tag_is(f, packet, "\x01vorbis", 7)) {
        rate = le32(&f[packet + 12]);
    } else if (tag_is(f, packet, "OpusHead", 8)) {
        rate = 48000;  // Opus granules always count 48 kHz samples
        // Samples the decoder drops at the start; the granule position includes them, so 96312
        // with a skip of 312 lasts 96000 / 48000 = 2 seconds.
        skip = le16(&f[packet + 10]);
    } else {
        return -1;
    }
    constexpr std::uint64_t kTail = 65536;  // an Ogg page is at most 65307 bytes
    std::uint64_t from = file_size > kTail ? file_size - kTail : 0;
    std::vector<unsigned char> t = read_at(in, from, std::size_t(file_size - from));
    // Scans backwards, so the first match is the last page. It starts 14 bytes before the end
    // because the granule takes bytes 6 to 13 of a page.
    for (std::size_t at = t.size() >= 14 ? t.size() - 14 + 1 : 0; at-- > 0;)
        if (tag_is(t, at, "OggS")) {
            auto granule = std::int64_t(le64(&t[at + 6]));
            return rate > 0 && granule > 0 ? (double(granule) - skip) / rate : -1;
        }
    return -1;
}

bool is_file(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string locate(std::string_view name) {
    fs::path root(asset_dir());
    fs::path n{std::string(name)};
    std::vector<fs::path> bases{root / "sounds" / n, root / "music" / n, root / n};
    for (const fs::path& b : bases) {
        // A name with an extension is tried as it stands first. Sounds win over music, and .wav
        // over .ogg, when several files match.
        if (b.has_extension() && is_file(b)) return b.string();
        for (const char* ext : {".wav", ".ogg"}) {
            fs::path p = b;
            p += ext;
            if (is_file(p)) return p.string();
        }
    }
    return "";
}
}  // namespace

double clip_length(const std::string& path) {
    std::error_code ec;
    std::uint64_t size = fs::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) return -1;
    double wav = wav_length(in, size);
    return wav >= 0 ? wav : ogg_length(in, size);
}

Clip* find_clip(std::string_view name) {
    if (name.empty()) return nullptr;
    auto it = clips().find(name);
    if (it != clips().end()) return it->second.get();
    std::unique_ptr<Clip> clip;
    std::string path = locate(name);
    if (path.empty()) {
        std::fprintf(stderr, "audio: no clip '%.*s' (looked for .wav and .ogg in %s/sounds and %s/music)\n",
                     int(name.size()), name.data(), asset_dir().c_str(), asset_dir().c_str());
    } else {
        clip = std::make_unique<Clip>();
        clip->name = std::string(name);
        clip->path = path;
        clip->length = clip_length(path);
    }
    Clip* out = clip.get();
    // A miss is stored as well, so the disk is searched and the message printed once per name
    // until the entry is forgotten.
    clips().emplace(std::string(name), std::move(clip));
    return out;
}

std::vector<std::string> forget_missing_clips() {
    std::vector<std::string> names;
    for (auto it = clips().begin(); it != clips().end();) {
        if (it->second) {
            ++it;
        } else {
            names.push_back(it->first);
            it = clips().erase(it);
        }
    }
    return names;
}

void free_chunks() {
    for (auto& [name, c] : clips())
        if (c && c->chunk) {
            Mix_FreeChunk(c->chunk);
            c->chunk = nullptr;
            c->chunk_failed = false;
        }
}

void clear_clips() {
    // Must come before the clear: a Clip does not free its own chunk. Pointers from find_clip are
    // dead afterwards.
    free_chunks();
    clips().clear();
}

}  // namespace engine::audio
