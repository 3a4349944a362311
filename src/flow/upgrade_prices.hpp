#pragma once
// The shop's six upgrades, cheapest first, with what each does to the saved
// attack and defence: the shop's buttons (shop_defense.cpp) sell them, and the
// tools that reason about what a player can have bought by some point (the coin
// curve of --check-levels, the finish proofs' --upgrades) read them.
#include <array>
#include <string_view>

namespace game::upgrades {

struct Upgrade {
    const char* key;   ///< its ownership flag
    const char* name;  ///< as the shop shows it
    int price;
    int less_damage;   ///< taken off "damage" (defence)
    float more_atk;    ///< added to "atk" (attack)
};

inline constexpr std::array<Upgrade, 6> kCheapestFirst{{
    {"def1_active", "Armor I", 1800, 5, 0},
    {"atk1_active", "Blaster I", 2500, 0, 0.5f},
    {"def2_active", "Armor II", 4000, 3, 0},
    {"atk2_active", "Blaster II", 4500, 0, 0.5f},
    {"def3_active", "Armor III", 7000, 2, 0},
    {"atk3_active", "Blaster III", 10000, 0, 0.5f},
}};

inline constexpr int kNoUpgradeDamage = 25;
inline constexpr float kNoUpgradeAtk = 1.5f;

/// @brief The upgrade owned under `key` (one of the six above).
constexpr const Upgrade& by_key(std::string_view key) {
    for (const Upgrade& u : kCheapestFirst)
        if (key == u.key) return u;
    return kCheapestFirst[0];  // unreachable for the shop's own keys
}

/// @brief What the n cheapest upgrades cost together.
constexpr int cumulative_price(int n) {
    int sum = 0;
    for (int i = 0; i < n && i < int(kCheapestFirst.size()); ++i) sum += kCheapestFirst[std::size_t(i)].price;
    return sum;
}

/// @brief How many of the cheapest upgrades `coins` buy together.
constexpr int affordable(int coins) {
    int n = 0;
    while (n < int(kCheapestFirst.size()) && cumulative_price(n + 1) <= coins) ++n;
    return n;
}

}  // namespace game::upgrades
