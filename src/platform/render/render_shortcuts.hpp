#pragma once
// The drawing shortcuts that leave every pixel as it was (row bands, textures in
// the screen's format, no background under an opaque full-screen layer, opaque
// fills without blending, the dimmed world behind a panel kept). On unless a
// test turns them off to compare the two pictures.
namespace engine {

void set_render_shortcuts(bool on);
bool render_shortcuts();

}  // namespace engine
