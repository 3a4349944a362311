/*
 * Holds the process-wide switch for the drawing shortcuts, on at start.
 */
#include "platform/render/render_shortcuts.hpp"

namespace engine {

namespace {
bool g_on = true;
}

void set_render_shortcuts(bool on) { g_on = on; }
bool render_shortcuts() { return g_on; }

}  // namespace engine
