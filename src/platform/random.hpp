#pragma once
// The game's one random source: seeded, and the same on every compiler
// (the standard distributions are not, so they are not used).
#include <cmath>
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed) { state_ = seed ? seed : 0x9E3779B97F4A7C15ull; }

    /// @brief A float drawn uniformly from [lo, hi], both bounds included.
    float range(float lo, float hi) {
        double u = double(next() >> 11) / double((1ull << 53) - 1);  // [0, 1]
        return float(lo + (double(hi) - lo) * u);
    }
    /// @brief The largest whole number not above v.
    static int floor_to_int(float v) { return static_cast<int>(std::floor(v)); }

    std::uint64_t next() {  // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

}  // namespace engine
