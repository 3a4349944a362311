#pragma once
// A signature of everything a frame's sprites show: equal signatures draw the
// same picture. The dimmed world behind a modal panel is drawn once and kept
// while the signature holds (a panel freezes the game, so it holds until the
// panel goes or the window changes size).
#include <cstdint>
#include <vector>

#include "platform/render/camera.hpp"

namespace engine {

struct DrawEntry;

std::uint64_t frame_signature(const std::vector<DrawEntry>& list, const View& view, int out_w, int out_h);
/// @brief The parts of it that are not a sprite's: the view and the output.
std::uint64_t view_signature(const View& view, int out_w, int out_h);
/// @brief What one sprite shows, and where.
std::uint64_t sprite_signature(const DrawEntry& e);

}  // namespace engine
