#pragma once
// Answers the web page's questions about the running game, as JSON: which scene
// runs, where an object or button is, what the store holds; and lets it place
// an object (browser tests put a coin on the hero, say). The page asks through
// one exported C function (see browser_loop.cpp); this part is plain C++ so it
// is tested on the desktop too.
//
// Requests are JSON objects with an "op":
//   {"op":"scene"}                        -> {"scene", "index", "ticks", "time_scale"}
//   {"op":"object","name":N}              -> {"found", "name", "tag", "active", "x", "y"[, "rect"][, "text"]}
//   {"op":"buttons"}                      -> {"buttons":[{"name","label","interactable","pressed","rect"}]}
//   {"op":"store","key":K}                -> {"has", "int", "float", "string"}
//   {"op":"spawn","object":DESC,"at":N|[x,y]} -> {"ok"[, "name"][, "error"]}
//   {"op":"load","scene":N}               -> {"ok", "index"} (loads at the next tick)
// "rect" is [x, y, w, h] as fractions of the output (the canvas), letterbox
// bars included, so a page turns it into CSS pixels by the canvas's own size.
// "text" is what a text label shows (a settings value, say).
// DESC is an object as a scene file writes it (it may name a template).
// An unknown op or a bad request answers {"error": ...}; nothing throws.
#include <nlohmann/json.hpp>

#include "platform/ui/ui_types.hpp"

namespace engine {
class World;
}

namespace engine::web {

/// @brief A logical screen rectangle as fractions of an output of `out_w` x `out_h` pixels.
ui::Rect output_fraction(const ui::Rect& logical, int out_w, int out_h);

/// @brief Answers one request about `world`, whose picture fills an output of `out_w` x `out_h`.
nlohmann::json probe(World& world, const nlohmann::json& request, int out_w, int out_h);

}  // namespace engine::web
