#pragma once
// The creatives of the game's own ad networks: house ads for the game's zones,
// its shop and the game itself, drawn with the game's sprites.
#include <string>
#include <vector>

namespace engine::ads {

struct HouseAd {
    std::string sprite;  ///< a name under assets/sprites
    std::string title;
    std::string text;     ///< a line for the full-screen ads
    std::string tagline;  ///< a shorter one for the strips
    std::string action;   ///< the call to action on its button
};

/// @brief Every house ad, in the order the networks rotate through them.
const std::vector<HouseAd>& house_ads();

}  // namespace engine::ads
