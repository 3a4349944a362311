/*
 * Picks a strip from the live flags, turns elapsed time into a frame number and writes both to the
 * SpriteRenderer on the same object. The live flags are a copy of the authored ones, made on first
 * use, so setting a flag never alters the authored values. Each update that is not frozen chooses
 * a strip, advances or restarts the clock, then shows the result. The codecs at the end read and
 * write the rules and flags as JSON.
 */
#include "platform/render/animator.hpp"

#include <cmath>

#include "platform/render/sprite_renderer.hpp"
#include "platform/render/sprite_sheet.hpp"

namespace engine {

SpriteRenderer* Animator::renderer() const { return object().get<SpriteRenderer>(); }

// Const because getters call it too; the state it fills is mutable. The renderer's strip is
// captured once and not again after a reset, since by then show() may have replaced it with a
// strip chosen here.
void Animator::ensure_live() const {
    if (live_ready_) return;
    live_ready_ = true;
    live_ = flags;
    if (!own_strip_known_) {
        own_strip_known_ = true;
        if (const SpriteRenderer* r = renderer()) own_strip_ = r->strip;
    }
}

void Animator::set_bool(std::string_view name, bool value) {
    ensure_live();
    auto it = live_.values.find(name);
    if (it != live_.values.end())
        it->second = value;
    else
        live_.values.emplace(std::string(name), value);
}

bool Animator::get_bool(std::string_view name) const {
    ensure_live();
    auto it = live_.values.find(name);
    return it != live_.values.end() && it->second;
}

// Rules are tried in order, so a specific one must stand before a general one: with run and shot
// both set, a rule on run alone would win if listed first. A rule with no flags matches every
// time. The result refers to a member string, not a copy.
const std::string& Animator::choose_strip() const {
    ensure_live();
    for (const AnimRule& rule : rules) {
        bool match = true;
        for (const auto& [flag, want] : rule.when)
            if (get_bool(flag) != want) {
                match = false;
                break;
            }
        if (match) return rule.strip;
    }
    return default_strip.empty() ? own_strip_ : default_strip;
}

void Animator::reset() {
    // Clearing this first makes ensure_live() copy the authored flags again, before the strip is
    // chosen from them.
    live_ready_ = false;
    ensure_live();
    current_ = choose_strip();
    playing_ = true;
    time_ = 0;
    advance(0);
    show();
}

void Animator::on_update() {
    const float dt_scaled = dt() * speed;
    // Frozen (time scale 0, or speed 0): nothing moves, except that a new
    // animator still shows its starting strip.
    if (!(dt_scaled > 0) && playing_) return;
    const std::string& chosen = choose_strip();  // a rule's, the default or the renderer's own
    // A changed strip starts at time 0 and does not take this update's time; an unchanged one
    // plays on.
    if (chosen != current_ || !playing_) {
        playing_ = true;
        current_ = chosen;
        time_ = 0;
        advance(0);
    } else {
        advance(dt_scaled);
    }
    show();
}

// The frame is worked out from the total time, so rounding does not build up from frame to frame.
// With 4 frames at 10 fps, 0.55 s gives step 5: a looping strip shows frame 1, the other kind
// holds frame 3.
void Animator::advance(double seconds) {
    time_ += seconds;
    frame_ = 0;
    const SpriteRenderer* r = renderer();
    const SpriteSheet* sheet = r ? r->sheet() : nullptr;
    if (!sheet) return;
    const SpriteStrip& strip = sheet->strip_or_first(current_);
    // At least 1, or the remainder below would divide by zero.
    const int n = strip.frames > 0 ? strip.frames : 1;
    // A hair added so that 1/60 s steps land on a frame boundary despite rounding.
    const long step = long(std::floor(time_ * double(strip.fps) + 1e-6));
    frame_ = strip.loop ? int(step % n) : int(step < n ? step : n - 1);
}

bool Animator::finished() const {
    const SpriteRenderer* r = renderer();
    const SpriteSheet* sheet = r ? r->sheet() : nullptr;
    if (!sheet) return false;
    const SpriteStrip& strip = sheet->strip_or_first(current_);
    // True at the end of the last frame, not its start: 4 frames at 10 fps finish at 0.4 s, though
    // the last appears at 0.3 s. The same small addition as in advance() keeps the two in step.
    return !strip.loop && time_ * double(strip.fps) + 1e-6 >= double(strip.frames);
}

void Animator::show() {
    if (SpriteRenderer* r = renderer()) {
        r->strip = current_;
        r->frame = frame_;
    }
}

// ---------------------------------------------------------------------------
// authored fields

std::string FieldCodec<AnimRule>::read(const nlohmann::json& j, AnimRule& out, FieldContext&) {
    if (!j.is_object()) return "expected {\"when\": {...}, \"strip\": \"...\"}";
    // Filled apart and moved to out at the end, so a rejected rule leaves the old one intact.
    AnimRule rule;
    if (!j.contains("strip") || !j["strip"].is_string()) return "a rule needs \"strip\": a strip name";
    rule.strip = j["strip"].get<std::string>();
    if (j.contains("when")) {
        const nlohmann::json& when = j["when"];
        if (!when.is_object()) return "\"when\" must map flag names to true or false";
        for (auto it = when.begin(); it != when.end(); ++it) {
            if (!it.value().is_boolean()) return "flag '" + it.key() + "' must be true or false";
            rule.when.emplace_back(it.key(), it.value().get<bool>());
        }
    }
    // Without this check a misspelt "when" would pass unnoticed and leave a rule that matches
    // every time.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "when" && it.key() != "strip") return "unknown rule key '" + it.key() + "'";
    out = std::move(rule);
    return "";
}

nlohmann::json FieldCodec<AnimRule>::write(const AnimRule& r) {
    nlohmann::json when = nlohmann::json::object();
    for (const auto& [flag, want] : r.when) when[flag] = want;
    return {{"when", when}, {"strip", r.strip}};
}

// Replaces the whole set of flags; nothing is merged with what out held.
std::string FieldCodec<AnimFlags>::read(const nlohmann::json& j, AnimFlags& out, FieldContext&) {
    if (!j.is_object()) return "expected an object of flag names to true or false";
    AnimFlags f;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it.value().is_boolean()) return "flag '" + it.key() + "' must be true or false";
        f.values[it.key()] = it.value().get<bool>();
    }
    out = std::move(f);
    return "";
}

nlohmann::json FieldCodec<AnimFlags>::write(const AnimFlags& f) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [name, v] : f.values) j[name] = v;
    return j;
}

}  // namespace engine
