/*
 * Adds up the effects of the first entries in the cheapest-first list, flags each as bought and
 * stores the totals over any earlier ones; larger counts stop at the list's end.
 */
#include "setup/upgrade_grant.hpp"

#include "flow/upgrade_prices.hpp"

namespace game {

void grant_upgrades(engine::ProgressStore& store, int cheapest) {
    int damage = upgrades::kNoUpgradeDamage;
    float atk = upgrades::kNoUpgradeAtk;
    for (int i = 0; i < cheapest && i < int(upgrades::kCheapestFirst.size()); ++i) {
        const upgrades::Upgrade& u = upgrades::kCheapestFirst[std::size_t(i)];
        damage -= u.less_damage;
        atk += u.more_atk;
        store.set_string(u.key, "true");
    }
    store.set_float("atk", atk);
    store.set_int("damage", damage);
}

}  // namespace game
