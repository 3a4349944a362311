/*
 * Adds up the coins zone by zone and compares each running total with the price of the upgrades
 * due by then. Every zone gets a printed row, while only those that fall short add to the returned
 * list, so an empty result means the curve holds.
 */
#include "devtools/coin_curve.hpp"

#include <cstdio>

#include "flow/upgrade_prices.hpp"

namespace game::coin_curve {

std::vector<std::string> check(const std::array<int, 6>& coins_per_zone, std::ostream& out) {
    std::vector<std::string> problems;
    out << "coin curve: zone, its coins, coins by its end, the line (the cheapest upgrades it must buy), "
           "how many of the cheapest it buys\n";
    int total = 0;
    for (std::size_t z = 0; z < coins_per_zone.size(); ++z) {
        total += coins_per_zone[z];
        // Indexed from zero: z = 1 is zone 2, which must buy one upgrade.
        const int need = kUpgradesBy[z];
        const int line = upgrades::cumulative_price(need);
        const int affords = upgrades::affordable(total);
        char row[160];
        std::snprintf(row, sizeof row, "coin curve: zone0%zu %5d %6d %6d (%d) %d\n", z + 1, coins_per_zone[z], total,
                      line, need, affords);
        out << row;
        // A total exactly equal to the price passes.
        if (total < line) {
            std::snprintf(row, sizeof row, "coin curve: by the end of zone0%zu the levels hold %d coins, below the %d "
                          "the %d cheapest upgrades cost", z + 1, total, line, need);
            problems.push_back(row);
        }
    }
    return problems;
}

}  // namespace game::coin_curve
