#pragma once
// The animation controller: named bool flags choose which strip of the sprite
// sheet plays on the SpriteRenderer of the same object.
//
// Which strip plays for which flags is data, an ordered list of rules:
//   "rules": [{"when": {"run": true, "shot": true}, "strip": "run_shot"},
//             {"when": {"run": true}, "strip": "run"}],
//   "default_strip": "idle", "flags": {"idle": true}
// The first rule whose flags all match wins (a flag never set reads false),
// `default_strip` otherwise. A new strip starts at its first frame; frame rate and
// looping come from the strip in the sheet. A strip that does not loop holds its
// last frame. Playback advances with scaled time, so it freezes at time scale 0.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/block_pool.hpp"
#include "platform/registry.hpp"

namespace engine {

// An animator's rules and flags are copied for every spawned object that has
// one, so their lists take their room from the block pool.
struct AnimRule {
    /// @brief Every flag must have this value.
    std::vector<std::pair<std::string, bool>, block_pool::Allocator<std::pair<std::string, bool>>> when;
    std::string strip;
};
using AnimRules = std::vector<AnimRule, block_pool::Allocator<AnimRule>>;

/// @brief Named flag values, as authored ("flags") or live.
struct AnimFlags {
    std::map<std::string, bool, std::less<>, block_pool::Allocator<std::pair<const std::string, bool>>> values;
};

class SpriteRenderer;

class Animator : public Behaviour {
public:
    AnimRules rules;
    std::string default_strip;  ///< "" keeps the renderer's own strip
    AnimFlags flags;            ///< the initial flag values (what reset() returns to)
    float speed = 1;            ///< playback rate multiplier

    void set_bool(std::string_view name, bool value);
    bool get_bool(std::string_view name) const;
    /// @brief Back to the initial state: authored flags, the strip they choose, its first frame.
    void reset();

    /// @brief The strip now playing (chosen at the first update or reset).
    const std::string& current_strip() const { return current_; }
    int current_frame() const { return frame_; }
    /// @brief A strip that does not loop has shown its last frame for its full time.
    bool finished() const;
    /// @brief The strip the rules choose for the flags as they are now.
    const std::string& choose_strip() const;

    void on_update() override;

private:
    void ensure_live() const;
    void advance(double seconds);
    void show();
    SpriteRenderer* renderer() const;

    mutable bool live_ready_ = false;
    mutable AnimFlags live_;
    mutable bool own_strip_known_ = false;
    mutable std::string own_strip_;  // the renderer's authored strip, the last fallback
    bool playing_ = false;  // a strip has been chosen
    std::string current_;
    double time_ = 0;
    int frame_ = 0;
};

template <>
struct FieldCodec<AnimRule> {
    static std::string read(const nlohmann::json& j, AnimRule& out, FieldContext&);
    static nlohmann::json write(const AnimRule& r);
};

template <>
struct FieldCodec<AnimFlags> {
    static std::string read(const nlohmann::json& j, AnimFlags& out, FieldContext&);
    static nlohmann::json write(const AnimFlags& f);
};

}  // namespace engine
