#include "platform/render/tick_pacer.hpp"

#include <cmath>

namespace engine {

int TickPacer::take(double elapsed_seconds) {
    if (elapsed_seconds > 0) pending_ += elapsed_seconds;
    // A hair of slack so that a frame of exactly one tick's length runs one tick.
    int n = int(std::floor(pending_ / tick_ + 1e-9));
    if (n > max_) {
        pending_ = 0;  // drop the backlog rather than chase it
        return max_;
    }
    pending_ -= n * tick_;
    if (pending_ < 0) pending_ = 0;
    return n;
}

}  // namespace engine
