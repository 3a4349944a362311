#pragma once
// The saw: while the hero is near, it swings back and forth in legs of
// (posx, posy), back leg first, at 2.5 units per second. Each leg's target is
// taken from where the saw is when the leg starts, and a leg ends after
// `seconds` whether or not the target was reached, so a short `seconds` drifts.
#include "platform/behaviour.hpp"
#include "platform/vec.hpp"

namespace game {

class serra : public engine::Behaviour {
public:
    engine::Obj player;         // the hero, found by name on start
    int posx = 0;               // horizontal length of a leg
    int posy = 0;               // vertical length of a leg
    float seconds = 1;          // from the start of one leg to the start of the next
    int invert = 1;             // 1: a back leg is next; 2: a forward leg; 0: a leg runs
    engine::Vec3 aPosition1;    // the current target

    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;

private:
    engine::Sequence left();
    engine::Sequence right();
};

}  // namespace game
