#pragma once
// What the player experience draws over the game: the FPS counter (a setting),
// the frame-time line (F3), a short message (a screenshot taken) and the ring
// around the button a pad or the keys have focused. Its objects are made after
// everything else of a scene, so they draw on top, and go with the scene.
#include "platform/behaviour.hpp"
#include "platform/handle.hpp"

namespace game {

class hud_overlay : public engine::Behaviour {
public:
    void on_update() override;

private:
    void update_text();
    void update_ring();

    engine::Obj text_;
    engine::Obj ring_;
    engine::Obj ring_inner_;
    static constexpr float kDark = 3;    // the dark bands' width, in interface pixels
    static constexpr float kBright = 6;  // the bright band's
    std::int64_t next_refresh_ = 0;
};

}  // namespace game
