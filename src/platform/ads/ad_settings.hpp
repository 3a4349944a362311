#pragma once
// The ad networks' settings: the identifiers each network is set up with and how
// the game's own (house-ad) networks behave. They come from files, never from
// code: assets/ads.json holds the shipped values, $XDG_CONFIG_HOME/skyrunner/ads.json
// (or ~/.config/...) overrides any of them for one player, and GAME_ADS=always
// or GAME_ADS=never makes every request fill at once or never fill (tests,
// demos, players who want to see what happens). docs/ads.md has the format.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::ads {

struct AdSettings {
    // The banner network's ad units.
    std::string banner_unit_id;
    std::string interstitial_unit_id;
    // The video network's set-up.
    std::string video_game_id;
    bool video_test_mode = false;
    // The interstitial network's account.
    std::string interstitial_account_id;

    // The house-ad networks. Times are seconds of real time.
    double load_delay = 0;        ///< how long a request takes to come back
    double fill_rate = 0;         ///< share of requests that come back with an ad (0..1)
    double video_seconds = 10;    ///< length of a video
    double skip_after = 0;        ///< a video's skip button shows after this
    double close_after = 0;       ///< an interstitial's close button shows after this
    double small_ad_seconds = 0;  ///< the small ad leaves after this (0: it stays until closed)
    double retry_delay = 10;      ///< a video placement that did not fill asks again after this
    std::uint32_t seed = 1;       ///< which requests fill, when the fill rate is between 0 and 1
};

/// @brief Laid over `into` from a settings file: "" on success (a missing file
/// changes nothing), else "<path>: <problem>" and `into` is left as it was.
std::string apply_settings_file(const std::string& path, AdSettings& into);

/// @brief GAME_ADS values: "always" (no delay, every request fills), "never"
/// (nothing fills), "" (no change). False for anything else.
bool apply_ads_mode(std::string_view mode, AdSettings& into);

/// @brief Where a player's own settings file lives.
std::string user_settings_path();

/// @brief The shipped file, the player's file, then GAME_ADS; a broken file or an
/// unknown mode is reported on stderr (naming the file) and skipped.
AdSettings load_settings();

}  // namespace engine::ads
