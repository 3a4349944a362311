/*
 * Drives the hero from two sources each frame: the keys are read first, then the state and attack
 * strings that the button methods leave behind. These passes share animator flags, so where they
 * disagree the last write of the frame wins, and their order matters. Contacts with "floor"
 * objects set jumpfree, which both ways of jumping test before the impulse.
 */
#include "player/move.hpp"

#include <cmath>

namespace game {

void move::on_start() {
    playerside = self_handle();
    playerrb = engine::Ref<engine::Body>(self_handle());
    anim = engine::Ref<engine::Animator>(self_handle());
}

// The only button that ends a shot: the direction and jump buttons leave player_attack alone, so
// Right after a shot runs with "run_shot".
void move::move_idle() {
    player_state = "idle";
    player_attack = "none";
}
void move::move_right() { player_state = "right"; }
void move::move_left() { player_state = "left"; }
void move::move_jump() { player_state = "jump"; }
void move::move_shot() {
    player_attack = "shot";
    player_state = "shot";
}

void move::on_contact_begin(engine::GameObject& other) {
    if (other.tag == "floor") jumpfree = true;
}

void move::on_contact_end(engine::GameObject& other) {
    if (other.tag == "floor") jumpfree = false;
}

// Known quirks kept as they are: holding Left while the state is "left" moves
// twice a frame (the held key and the state each move), and the state "right"
// outlives the Right key until move_idle() or move_left() changes it.
void move::on_update() {
    if (!live) return;
    follow_keys(input());
    follow_state();
    follow_attack();
}

// The arrow, jump and shot keys.
void move::follow_keys(const engine::Input& in) {
    const bool right = in.held(engine::Key::Right), left = in.held(engine::Key::Left);

    if ((right && !side) || (left && side)) flip();

    if (right) {
        player_state = "right";
    } else if (left) {
        set_flag("idle", false);
        set_flag("run", true);
        move_along(-speed * dt());
    } else {
        set_flag("idle", true);
        set_flag("run", false);
    }

    if (in.pressed(engine::Key::Up) && jumpfree) {
        set_flag("idle", false);
        jump();
    }

    if (in.held(engine::Key::S)) {
        set_flag("idle", false);
        set_flag("run", false);
        set_flag("run_shot", false);
        set_flag("shot", true);
    }
    if (in.released(engine::Key::S)) {
        set_flag("shot", false);
        set_flag("run_shot", false);
    }
}

// What the buttons asked for (player_state), frame after frame.
void move::follow_state() {
    if (player_state == "idle") {
        set_flag("idle", true);
        set_flag("run", false);
        set_flag("shot", false);
    } else if (player_state == "right") {
        if (!side) flip();
        if (player_attack == "shot") {
            set_flag("idle", false);
            set_flag("run", false);
            set_flag("run_shot", true);
        } else {
            player_attack = "none";
            set_flag("idle", false);
            set_flag("run_shot", false);
            set_flag("run", true);
        }
        move_along(speed * dt());
    } else if (player_state == "left") {
        if (side) flip();
        set_flag("idle", false);
        set_flag("run", true);
        move_along(-speed * dt());
    }

    // A button press in the air waits here as "jump" until the floor is touched, unless another
    // input replaces it; returning to "idle" keeps one press to one impulse.
    if (player_state == "jump" && jumpfree) {
        set_flag("idle", false);
        set_flag("run", false);
        jump();
        player_state = "idle";
    }

    // Takes back the run flag set above in the same frame: in the air the hero still moves right,
    // but with "run" off.
    if (player_state == "right" && !jumpfree) {
        set_flag("idle", false);
        set_flag("run", false);
        set_flag("jump", false);
    }
}

void move::follow_attack() {
    if (player_attack == "shot") {
        set_flag("idle", false);
        set_flag("shot", true);
    } else {
        player_attack = "none";
    }

    if (player_state == "shot" && !jumpfree) {
        set_flag("jump", false);
        set_flag("jump_shot", true);
    } else {
        set_flag("jump_shot", false);
    }
}

// Callers test jumpfree first; nothing here does.
void move::jump() {
    set_flag("jump", true);
    if (engine::Body* rb = playerrb.get()) rb->add_impulse({0, jump_force});
}

// Negates the current x scale rather than setting a sign, so the authored scale must match side at
// the start: 2 becomes -2, then 2 again.
void move::flip() {
    side = !side;
    if (engine::GameObject* t = playerside.get()) {
        engine::Vec3 s = t->local_scale();
        t->set_local_scale({-s.x, s.y, s.z});
    }
}

// The rotation is turned from degrees to radians here: a dx of 0.1 gives (0.1, 0) at 0 degrees and
// about (0, 0.1) at 90.
void move::move_along(float dx) {
    const float r = self().rotation() * 3.14159265f / 180.f;
    self().translate({dx * std::cos(r), dx * std::sin(r), 0});
}

void move::set_flag(const char* flag, bool on) {
    if (engine::Animator* a = anim.get()) a->set_bool(flag, on);
}

}  // namespace game
