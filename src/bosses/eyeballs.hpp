#pragma once
// The zone02 boss: a giant eye that hovers and swings every 4 s between a goal
// on the left and one on the right of the arena (drawn once per fight at
// height 1.5), sinking 1.8 units at the start of every swing, and keeps
// releasing small eyes that fly at the hero. Below 150 hp it moves faster and
// releases them more often, again below 60. Its death opens zone03 (or zone04
// on a replay), marks zone02 beaten and opens the next level of the picked zone.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"
#include "platform/vec.hpp"

namespace game {

class eyeballs : public engine::Behaviour {
public:
    float speed = 0;                      // horizontal speed, units per second, by phase
    int speedy = 0;                       // vertical speed of the dip
    float hp = 190;
    engine::Obj player;
    engine::Obj origin;                   // where minions appear
    engine::TemplateRef eye_son;          // the minion
    engine::Ref<engine::Animator> anim;   // flags "idle", "destroy"
    engine::Vec2 aPosition1;              // the right-hand goal
    engine::Vec2 aPositionleft;           // the left-hand goal
    bool randomright = false;             // heading for the right-hand goal
    bool randomleft = false;              // heading for the left-hand goal
    bool create = true;                   // a minion is due
    int create_time = 5;                  // seconds between minions, by phase
    bool destroyed = false;               // the level key has been written
    bool destroyed2 = false;              // death guard
    std::string sfx_hit;                  // played on a hit while it lives ("" for none)
    std::string sfx_death;                // played when it dies ("" for none)

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;

private:
    engine::Sequence moviment_left();
    engine::Sequence moviment_right();
    engine::Sequence moviment_y();
    engine::Sequence eye_sun_timer();
    engine::Sequence complete();
};

}  // namespace game
