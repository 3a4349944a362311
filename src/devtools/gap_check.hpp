#pragma once
// The pits a hero can hang in: a gap in the terrain narrower than
// `kMinPitWidth`, with terrain facing it on both sides and nothing under it but
// the kill plane. Held towards the far side, the hero's side sensor holds him
// to that wall's face above the pit, where a wider pit would let him fall: the
// two look alike and mean different things, so such a gap is refused (widen
// it, fill it, or bridge it with a platform).
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

constexpr float kMinPitWidth = 3.f;

struct ClingGap {
    float left = 0, right = 0;  ///< the gap's x range
};

/// @brief The clinging gaps of the loaded level, left to right.
std::vector<ClingGap> cling_gaps(engine::World& world);

}  // namespace game
