#pragma once
// A twin of sfx on a second audio source; nothing plays through it yet.
#include <string>

#include "platform/behaviour.hpp"

namespace game {

class sfx_loop : public engine::Behaviour {
public:
    static inline engine::Ref<sfx_loop> inst;

    engine::Obj sounds;  // the object whose audio source it plays on

    void on_create() override;
    /// @brief Sets the clip of `sounds` and plays it from the start.
    void playaudio(const std::string& clip);
};

}  // namespace game
