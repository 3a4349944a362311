#pragma once
// What the player experience draws over the game: the FPS counter (a setting),
// the frame-time line (F3), a short message (a screenshot taken) and the ring
// around the button a pad or the keys have focused. Its objects are made after
// everything else of a scene, so they draw on top, and go with the scene.
#include "platform/behaviour.hpp"

namespace game {

class hud_overlay : public engine::Behaviour {
public:
    void on_update() override;

private:
    void update_text();
    void update_ring();

    engine::Obj text_;
    engine::Obj ring_;
    std::int64_t next_refresh_ = 0;
};

}  // namespace game
