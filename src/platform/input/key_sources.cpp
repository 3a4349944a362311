/*
 * Keeps one byte per game key with a bit for each device holding it, and queues an event only when
 * that byte leaves zero or returns to it.
 */
#include "platform/input/key_sources.hpp"

namespace engine::input {

namespace {
std::uint8_t bit(Source s) { return std::uint8_t(1u << static_cast<unsigned>(s)); }
}  // namespace

void KeySources::set(Source from, Key k, bool down, Input& in) {
    std::uint8_t& m = masks_[static_cast<std::size_t>(k)];
    const std::uint8_t before = m;
    // Keyboard is bit 1 and PadButtons bit 2: pressing both takes the mask 0, 1, 3 with one
    // key_down, and key_up waits until both bits are gone.
    m = down ? std::uint8_t(m | bit(from)) : std::uint8_t(m & ~bit(from));
    if (!before && m) in.key_down(k);
    if (before && !m) in.key_up(k);
}

void KeySources::release(Source from, Input& in) {
    for (std::size_t k = 0; k < masks_.size(); ++k)
        if (masks_[k] & bit(from)) set(from, static_cast<Key>(k), false, in);
}

void KeySources::release_all(Input& in) {
    for (std::size_t s = 0; s < static_cast<std::size_t>(Source::Count); ++s) release(static_cast<Source>(s), in);
}

bool KeySources::held(Source from, Key k) const { return masks_[static_cast<std::size_t>(k)] & bit(from); }

}  // namespace engine::input
