#pragma once
// The level button template's record of what it opens (set by level_manager).
#include <string>

#include "platform/behaviour.hpp"
#include "platform/ui/text.hpp"

namespace game {

class level_btn : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> level_txt_btn;  // the caption
    int unlocked_btn = 0;                         // copy of the record's `unlocked`
    std::string realLevel;                        // copy of the record's `levelReal`
};

}  // namespace game
