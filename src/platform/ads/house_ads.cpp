/*
 * Holds the one table of house ads that AdSupply rotates through; the order of the rows is the
 * order of the rotation.
 */
#include "platform/ads/house_ads.hpp"

namespace engine::ads {

// Built on the first call and kept until the program exits, so the returned reference stays good.
// AdSupply::next_ad indexes it modulo its size, so it must keep at least one row; with nine rows,
// draws 0 and 9 both give the meadow ad.
const std::vector<HouseAd>& house_ads() {
    // Fields are positional and all strings, so the compiler will not notice two swapped.
    static const std::vector<HouseAd> ads = {
        {"zone_button_01", "ZONE 1 \u00b7 MEADOW", "Six levels of green hills, and a tank at the end.",
         "Green hills, a tank boss.", "PLAY"},
        {"icon_atk1", "SHOP \u00b7 ATTACK", "Three blaster upgrades: every shot hits harder.",
         "Shots that hit harder.", "SHOP"},
        {"zone_button_02", "ZONE 2 \u00b7 CANYON", "A giant eye watches the rocky canyon.", "A giant eye awaits.",
         "PLAY"},
        {"zone_button_03", "ZONE 3 \u00b7 STEELWORKS", "Storm the fortress tower in the steelworks.",
         "Storm the fortress tower.", "PLAY"},
        {"icon_def1", "SHOP \u00b7 DEFENCE", "Three armour upgrades: lose less life per hit.",
         "Armour: lose less life.", "SHOP"},
        {"zone_button_04", "ZONE 4 \u00b7 SWAMP", "The crowned slime rules the toxic swamp.",
         "Beware the crowned slime.", "PLAY"},
        {"logo", "SKYRUNNER", "Run, jump, dash and blast through 36 levels.", "Run, jump, dash, blast!", "PLAY"},
        {"zone_button_05", "ZONE 5 \u00b7 FROZEN NIGHT", "Bring down the battleship over the ice.",
         "Bring down the battleship.", "PLAY"},
        {"zone_button_06", "ZONE 6 \u00b7 VOLCANO", "The four-barrel turret guards the volcano.",
         "The volcano turret waits.", "PLAY"},
    };
    return ads;
}

}  // namespace engine::ads
