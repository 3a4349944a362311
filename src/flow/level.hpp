#pragma once
// One entry of a level-select screen's authored level list, in display order.
// Authored as {"level_txt": "1", "enable": true, "unlocked": 0,
// "txt_active": true, "levelReal": "1"}; missing keys keep the defaults below.
#include <string>

#include "platform/registry.hpp"

namespace game {

struct level {
    std::string level_txt;  // caption of the button
    bool enable = false;    // the button is open without a level key
    int unlocked = 0;
    bool txt_active = false;  // the caption shows without a level key
    std::string levelReal;    // the level number: forms the scene name and the level key
};

}  // namespace game

namespace engine {

template <>
struct FieldCodec<game::level> {
    static std::string read(const nlohmann::json& j, game::level& out, FieldContext& ctx);
    static nlohmann::json write(const game::level& v);
};

}  // namespace engine
