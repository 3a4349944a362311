#pragma once
// Values the three ad networks share: how a shown video ended, the (empty) ad
// request, and where a banner sits.
#include <string_view>

namespace engine::ads {

/// @brief How a shown video ended: watched to the end, skipped by the player, or
/// not played at all (nothing was ready, or the screen was taken).
enum class ShowResult { Finished, Skipped, Failed };

std::string_view result_name(ShowResult r);

/// @brief What an ad is asked for with. The game sends no targeting, so it is empty.
struct AdRequest {};

/// @brief A banner's size in density-independent points; the screen shows it at
/// its own density (banner_network.hpp).
struct AdSize {
    int width = 320;
    int height = 50;
    /// @brief The networks' standard phone banner.
    static constexpr AdSize banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom };

}  // namespace engine::ads
