#pragma once
// The zone04 boss: a crowned slime that stands still and lobs volleys of goo
// balls from its mouth. The volleys grow longer and the rests shorter as its
// hp falls: 2 balls and a 4 s rest above 110 hp, 3 and 3 s down to 50, 4 and
// 2 s below. At the start two volley cycles run one frame apart, so every ball
// of them comes twice. It blinks red and white as it dies; its death opens
// zone05 (or zone06 on a replay) and marks zone04 beaten.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class slime_boss : public engine::Behaviour {
public:
    float hp = 160;
    engine::Obj player;
    engine::Obj origin;                   // muzzle (its mouth)
    engine::TemplateRef ball_shot;        // the projectile of the volleys
    engine::Ref<engine::Animator> anim;   // flags "idle", "shot", "destroy"
    bool shot_free = true;                // no volley is running; a new one may start
    bool destroyed = false;               // death guard
    std::string sfx_hit;                  // played on a hit while it lives ("" for none)
    std::string sfx_death;                // played when it dies ("" for none)

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;

private:
    engine::Sequence shot_interval();
    engine::Sequence shot_interval2();
    engine::Sequence shot_interval3();
    engine::Sequence volley(int shots, float rest);
    engine::Sequence destroy();
    engine::Sequence complete();
};

}  // namespace game
