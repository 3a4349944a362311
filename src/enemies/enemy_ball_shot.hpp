#pragma once
// A walker that spits two balls every 1.8 s: flat ones at a far hero, steeper
// ones, standing still, at a hero 3 to 5 units away. The drop speed is written
// into the shared bullet template, so it holds for every bullet spawned from it
// afterwards, whoever fires it.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class enemy_ball_shot : public engine::Behaviour {
public:
    float speed = 0;
    float hp = 12;
    engine::Obj player;
    engine::Ref<engine::Animator> anim;  // flags "idle", "destroy"
    engine::TemplateRef explosion;
    engine::TemplateRef bullet_red;  // must carry red_bullet
    engine::Obj origin1;
    engine::Obj origin2;
    std::string sfx_shot;
    bool unlocked_shot = true;
    bool sound = true;  // the death explosion is still to come

    /// @brief Starts a volley at once (for an animation event; no code calls it).
    void shot();
    /// @brief The death explosion, once.
    void sfx_explosion();

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_overlap_begin(engine::GameObject& other) override;

    /// @brief Writes `speedy` of the red_bullet on template `t`: every copy spawned
    /// from it afterwards starts with it. Nothing if `t` has no red_bullet.
    static void write_template_speedy(engine::TemplateRef t, float speedy);

private:
    engine::Sequence shot_interval();
};

}  // namespace game
