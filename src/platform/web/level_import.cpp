/*
 * Passes level import calls on to the page's Module.levels object under Emscripten; other builds
 * get stubs that report no support and no imports.
 */
#include "platform/web/level_import.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {
EM_JS(void, open_level_picker, (), {
    if (Module["levels"]) Module["levels"].pick();
});
// A page without Module.levels reads as zero imports.
EM_JS(int, finished_level_imports, (), { return Module["levels"] ? Module["levels"].imported : 0; });
}  // namespace

namespace engine::web {
bool can_import_levels() { return true; }
void pick_level_files() { open_level_picker(); }
int levels_imported() { return finished_level_imports(); }
}  // namespace engine::web

#else

namespace engine::web {
bool can_import_levels() { return false; }
void pick_level_files() {}
int levels_imported() { return 0; }
}  // namespace engine::web

#endif
