/*
 * Holds the run's one shared state, built on the first call and handed out by reference.
 */
#include "experience/ux_shared.hpp"

namespace game {

UxShared& ux_shared() {
    static UxShared shared;
    return shared;
}

}  // namespace game
