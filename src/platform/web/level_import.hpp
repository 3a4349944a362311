#pragma once
// Importing level maps on the web page: a file picker whose .tmj files go into the
// custom levels folder, which lives in the IndexedDB-backed saves folder (pre.js),
// so an imported level is still there on the next visit. On the desktop the
// player copies files into the folder, and these do nothing.
namespace engine::web {

/// @brief Whether this build can import level files (the web page can).
bool can_import_levels();
/// @brief Opens the page's file picker (call it from a tap: browsers want a gesture).
void pick_level_files();
/// @brief How many imports have finished since the page loaded.
int levels_imported();

}  // namespace engine::web
