#include "ads/banner_ads.hpp"

namespace game {

// Placeholders until the network is wired in: a request shows nothing.
void banner_ads::show_banner() {}
void banner_ads::destroy_banner() {}
void banner_ads::show_ads() {}

}  // namespace game
