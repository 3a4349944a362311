#include "platform/audio/audio_backend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/audio/audio_system.hpp"

namespace engine::audio {

namespace {

class SilentBackend : public Backend {
public:
    int play(Clip&, bool, float) override { return -1; }
    void pause(int) override {}
    void resume(int) override {}
    void stop(int) override {}
    void set_volume(int, float) override {}
    void pause_all(bool) override {}
};

// Every source gets a mixer channel of its own while it sounds; a voice id is
// the channel plus the channel's use count, so a finished source never stops
// the sound that took its channel over.
class MixerBackend : public Backend {
public:
    static constexpr int kChannels = 32;

    MixerBackend() : uses_(kChannels, 0), held_(kChannels, false) { Mix_AllocateChannels(kChannels); }
    ~MixerBackend() override {
        Mix_HaltChannel(-1);
        free_chunks();
    }

    int play(Clip& clip, bool loop, float volume) override {
        if (!clip.chunk && !clip.chunk_failed) {
            clip.chunk = Mix_LoadWAV(clip.path.c_str());
            if (!clip.chunk) {
                clip.chunk_failed = true;
                std::fprintf(stderr, "audio: cannot decode %s: %s\n", clip.path.c_str(), Mix_GetError());
            }
        }
        if (!clip.chunk) return -1;
        int ch = Mix_PlayChannel(-1, clip.chunk, loop ? -1 : 0);
        if (ch < 0 || ch >= kChannels) return -1;  // every channel busy: this one stays silent
        ++uses_[ch];
        held_[ch] = false;
        Mix_Volume(ch, to_mixer(volume));
        if (paused()) Mix_Pause(ch);
        return ch | tag(ch);
    }
    void pause(int voice) override {
        if (int ch = channel(voice); ch >= 0) {
            held_[ch] = true;
            Mix_Pause(ch);
        }
    }
    void resume(int voice) override {
        if (int ch = channel(voice); ch >= 0) {
            held_[ch] = false;
            if (!paused()) Mix_Resume(ch);
        }
    }
    void stop(int voice) override {
        if (int ch = channel(voice); ch >= 0) {
            ++uses_[ch];  // the voice is over even if the halt races the clip's end
            held_[ch] = false;
            Mix_HaltChannel(ch);
        }
    }
    void set_volume(int voice, float volume) override {
        if (int ch = channel(voice); ch >= 0) Mix_Volume(ch, to_mixer(volume));
    }
    void pause_all(bool on) override {
        for (int ch = 0; ch < kChannels; ++ch)
            if (on)
                Mix_Pause(ch);
            else if (!held_[ch])
                Mix_Resume(ch);
    }

private:
    static int to_mixer(float v) { return int((v < 0 ? 0 : v > 1 ? 1 : v) * MIX_MAX_VOLUME + 0.5f); }
    int channel(int voice) const {
        if (voice < 0) return -1;
        int ch = voice & 0xff;
        return ch < kChannels && tag(ch) == (voice & ~0xff) ? ch : -1;
    }
    int tag(int ch) const { return int((uses_[ch] & 0x7fffffu) << 8); }
    std::vector<std::uint32_t> uses_;
    std::vector<bool> held_;  // paused by its own source
};

SilentBackend& silent() {
    static auto* s = new SilentBackend();  // never freed: sources may outlive static teardown
    return *s;
}

std::unique_ptr<MixerBackend>& mixer() {
    static auto* m = new std::unique_ptr<MixerBackend>();
    return *m;
}

bool g_paused = false;

}  // namespace

Backend& backend() {
    if (mixer()) return *mixer();
    return silent();
}

void set_paused(bool on) {
    if (on == g_paused) return;
    g_paused = on;
    backend().pause_all(on);
}

bool paused() { return g_paused; }

bool open_device() {
    if (mixer()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no sound (%s); playing silently\n", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // 512 frames at 22.05 kHz: the same 23 ms of latency as 1024 at 44.1 kHz.
    if (Mix_OpenAudio(kClipRate, MIX_DEFAULT_FORMAT, kClipChannels, 512) != 0) {
        std::fprintf(stderr, "audio: no sound (%s); playing silently\n", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixer() = std::make_unique<MixerBackend>();
    if (g_paused) mixer()->pause_all(true);
    return true;
}

void close_device() {
    if (!mixer()) return;
    mixer().reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool device_open() { return mixer() != nullptr; }

}  // namespace engine::audio
