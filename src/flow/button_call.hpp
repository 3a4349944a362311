#pragma once
// Binds the Button on its own object to an operation of a behaviour, as scene
// data: {"type": "button_call", "fields": {"target": "level_change",
// "call": "zone_detect", "arg": "zone01"}}. The target is looked up when the
// button is clicked, so a removed target makes the click do nothing.
#include <string>

#include "platform/behaviour.hpp"

namespace game {

class button_call : public engine::Behaviour {
public:
    engine::Obj target;  // the object whose behaviour offers `call`
    std::string call;    // an operation name from the operation table
    std::string arg;     // passed to operations that take a text

    void on_create() override;
    /// @brief What a click does: the operation on the target, if both are there.
    void run();
};

}  // namespace game
