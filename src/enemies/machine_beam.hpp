#pragma once
// A gunship that waits until the hero has passed it, then follows from behind,
// hovering 3 to 4 units above the hero and dropping a beam every 0.13 s, until
// it touches a wall: then it climbs away and is gone 2 s later. It takes no
// damage and never hurts by touch; only its beams do.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"

namespace game {

class machine_beam : public engine::Behaviour {
public:
    engine::Obj player;
    float speed = 0;  // pursuit speed, always rightwards
    std::string sfx_shot;
    engine::Obj origin;
    engine::TemplateRef blue_beam;
    bool unlocked_shot = true;
    bool unlocked_shot2 = true;  // still hunting: false once it has touched a wall
    bool active = false;         // authored; set once it starts to follow

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_overlap_begin(engine::GameObject& other) override;

private:
    engine::Sequence shot_interval();
};

}  // namespace game
