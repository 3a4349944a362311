#pragma once
// Every sprite sheet the game has asked for, each loaded from disk once.
//
// A missing or unreadable image is reported once on stderr, naming the file, and
// a magenta checker stands in for it, so the game keeps running and the gap is
// easy to spot on screen.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/sprite_sheet.hpp"

namespace engine {

class SpriteLibrary {
public:
    explicit SpriteLibrary(std::string directory);

    /// @brief Looks for sheets in another folder, forgetting every loaded one.
    void set_directory(std::string directory);
    const std::string& directory() const { return directory_; }

    /// @brief The sheet named `name` (a path under the folder, without ".png"),
    /// loaded on first use. Never fails: a missing file gives the placeholder.
    const SpriteSheet& get(std::string_view name);
    std::size_t loaded_count() const { return sheets_.size(); }
    /// @brief Changes whenever loaded sheets are forgotten (held pointers go stale).
    std::uint64_t generation() const { return generation_; }

private:
    std::unique_ptr<SpriteSheet> load(const std::string& name) const;

    std::string directory_;
    std::uint64_t generation_ = 1;
    std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>> sheets_;
};

/// @brief The game's sprites (assets/sprites unless told otherwise).
SpriteLibrary& sprite_library();

/// @brief A magenta and black checker, `size` pixels square.
SurfacePtr make_placeholder_image(int size = 32);

}  // namespace engine
