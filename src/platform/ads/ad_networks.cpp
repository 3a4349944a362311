/*
 * Keeps the one set of ad networks the program uses, built with default settings on first access.
 * The three local networks share one AdSupply, which works on the shared ad screen. Replacing a
 * network destroys the old object, so a reference taken from an accessor must not be kept across
 * use_local_networks, install or reset.
 */
#include "platform/ads/ad_networks.hpp"

#include "platform/ads/ad_screen.hpp"
#include "platform/ads/ad_supply.hpp"
#include "platform/ads/local_banner_network.hpp"
#include "platform/ads/local_interstitial_network.hpp"
#include "platform/ads/local_video_network.hpp"

namespace engine::ads {

namespace {

struct Networks {
    AdSettings settings;
    std::unique_ptr<BannerNetwork> banner;
    std::unique_ptr<VideoNetwork> video;
    std::unique_ptr<InterstitialNetwork> interstitial;
};

void make_local(Networks& n, const AdSettings& s) {
    n.settings = s;
    auto supply = std::make_shared<AdSupply>(screen(), s);
    n.banner = std::make_unique<LocalBannerNetwork>(supply);
    n.video = std::make_unique<LocalVideoNetwork>(supply);
    n.interstitial = std::make_unique<LocalInterstitialNetwork>(supply);
    n.video->initialize(s.video_game_id, s.video_test_mode);
}

Networks& networks() {
    static Networks n = [] {
        Networks made;
        make_local(made, AdSettings{});
        return made;
    }();
    return n;
}

}  // namespace

const AdSettings& settings() { return networks().settings; }
BannerNetwork& banner_network() { return *networks().banner; }
VideoNetwork& video_network() { return *networks().video; }
InterstitialNetwork& interstitial_network() { return *networks().interstitial; }

void use_local_networks(const AdSettings& s) { make_local(networks(), s); }

// The settings stay as they were, so settings() may describe other networks than the ones passed
// in here.
void install(std::unique_ptr<BannerNetwork> banner, std::unique_ptr<VideoNetwork> video,
             std::unique_ptr<InterstitialNetwork> interstitial) {
    Networks& n = networks();
    if (banner) n.banner = std::move(banner);
    if (video) n.video = std::move(video);
    if (interstitial) n.interstitial = std::move(interstitial);
}

void reset() {
    // The screen goes first: its pending calls are dropped, unrun, before the networks are
    // replaced.
    screen().reset();
    make_local(networks(), AdSettings{});
}

}  // namespace engine::ads
