#include "player/move2.hpp"

#include <cmath>

#include "audio/sfx.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/bullet.hpp"
#include "player/hpbar.hpp"

namespace game {

namespace {
// The six poses of which exactly one is shown at a time.
constexpr const char* kPoses[] = {"idle", "run", "run_shot", "shot", "jump", "jump_shot"};

// A float clock summed tick by tick lands a hair below the exact time (90 ticks
// of 1/60 make 1.4999999), so thresholds allow for that much.
constexpr float kClockSlack = 1e-4f;
}  // namespace

// The starting values are set on creation, not on start: the engine's first
// physics step comes before on-start hooks, and resetting `dash_free` and `wall`
// after it would drop what the sensors reported there (a hero placed against a
// wall could dash into it).
void move2::on_create() {
    playerside = self_handle();
    playerrb = engine::Ref<engine::Body>(self_handle());
    anim = engine::Ref<engine::Animator>(self_handle());
    life = 100;
    dash_free = true;
    wall = false;
    sword_act = false;
    destroy = false;
}

void move2::on_update() {
    if (life < 1)
        death_steps();
    else
        living_steps();
    if (dash_active) {
        set_flag("dash", true);
        for (const char* p : kPoses) set_flag(p, false);
    }
    shot_timer();
}

// The dash moves in the physics-step hook, so that its 0.2 s cover exactly 12
// steps (2.4 units at 12 u/s) and a wall it reaches is reported before the next
// step moves it again. In the every-frame hook it would move on 13 frames: the
// one of the press and the one in which its timer ends.
void move2::on_physics_step() {
    if (dash_active) move_along(float(dash_force) * dt());
}

void move2::living_steps() {
    engine::Input& in = input();
    bullet* gun = engine::Ref<bullet>(player).get();

    if (in.pressed(engine::Key::Up)) move_jump();
    if (in.pressed(engine::Key::S)) {
        move_shot();
        if (gun) gun->shot();
    }
    if (in.released(engine::Key::S)) {
        move_shot_exit();
        if (gun) gun->shot_exit();
    }
    if (in.pressed(engine::Key::Right)) {
        move_right();
        if (gun) gun->right();
    }
    if (in.released(engine::Key::Right)) move_idle();
    if (in.pressed(engine::Key::Left)) {
        move_left();
        if (gun) gun->left();
    }
    if (in.released(engine::Key::Left)) move_idle();
    if (in.pressed(engine::Key::D)) dash();

    // A jump overwrites the direct state but the held direction keeps running
    // in the air; only the direct state turns the hero round. Knocked back, he
    // does not run at all (into what just hit him).
    if (knocked_for_ > 0) {
        knocked_for_ = std::max(0.f, knocked_for_ - dt());
        // The push ends with its time: the hero's own sideways motion is a
        // translation, and a body speed left over would slide him on for good.
        if (knocked_for_ == 0)
            if (engine::Body* rb = playerrb.get()) rb->set_velocity({0, rb->velocity().y});
        choose_animation();
        return;
    }
    if (player_state == "right" || (player_state_x == "right" && is_moving)) {
        move_along(speed * dt());
        if (player_state == "right" && !side) flip();
    }
    if (player_state == "left" || (player_state_x == "left" && is_moving)) {
        move_along(-(speed * dt()));
        if (player_state == "left" && side) flip();
    }

    choose_animation();
}

void move2::choose_animation() {
    const bool m = is_moving, f = is_on_floor, s = sword_act;
    const bool shot = player_attack == "shot", none = player_attack == "none";

    // While the sword strikes on the run, nothing here touches its "run_sword".
    if (m && !s) {
        if (none && f) show("run");
        if (shot && f) show("run_shot");
        if (shot && !f) show("jump_shot");
        if (none && !f) show("jump");
    }
    if (!m && none && f) show("idle");
    if (shot && !m && !f) show("jump_shot");
    if (shot && f && !m) show("shot");
    if (!m && !f && none && !wall) show("jump");
    if (wall && m) {
        set_flag("wall", true);
        set_flag("jump", true);
    } else {
        set_flag("wall", false);
    }
}

void move2::shot_timer() {
    cronometro += dt();
    if (cronometro >= 0.3f - kClockSlack) player_attack = "none";
    if (cronometro >= 1.5f - kClockSlack && player_attack2 == "loading" && charge_free) {
        engine::Vec3 p = self().position();
        world().spawn(charge_shot, {p.x, p.y, 0}, 0);
        player_attack2 = "loaded";
        charge_free = false;
        play_sfx(sfx_charge);
        if (engine::GameObject* j = jump_left.get()) j->set_active(true);
    }
}

void move2::death_steps() {
    for (const char* p : kPoses) set_flag(p, false);
    set_flag("dash", false);
    set_flag("destroy", true);

    speed = 0;
    if (engine::Body* rb = playerrb.get()) {
        rb->gravity_scale = 0;
        rb->mass = 30;
        // Frozen in place and in rotation: the hero hangs where it died. (With
        // the rotation left free, its sensors, scaled up with the death pose
        // into the ground, would spin it.)
        rb->freeze_rotation = true;
        rb->freeze_x = true;
        rb->freeze_y = true;
    }
    if (auto* col = engine::Ref<engine::BoxCollider>(player).get()) col->overlap_only = true;

    dash_free = false;
    jumpfree = false;

    if (!destroy) {
        engine::Vec3 p = self().position();
        world().spawn(explosion, p, 0);
        self().set_local_scale({3.5f, 3.5f, 0});
        destroy = true;
    }
}

void move2::move_right() {
    is_moving = true;
    player_state = "right";
    player_state_x = "right";
}

void move2::move_left() {
    is_moving = true;
    player_state = "left";
    player_state_x = "left";
}

void move2::move_idle() {
    is_moving = false;
    player_state = "idle";
    player_state_x = "none";
}

void move2::move_jump() {
    if (!jumpfree) return;
    player_state = "jump";
    if (engine::Body* rb = playerrb.get()) rb->add_impulse({0, jump_force});
    play_sfx(sfx_impulse);
}

void move2::move_shot() {
    charge_free = true;
    cronometro = 0;
    player_attack = "shot";
    player_attack2 = "loading";
}

void move2::move_shot_exit() {
    remove(find("charge(Clone)"));
    if (player_attack2 == "loaded") {
        cronometro = 0;
        charge_free = false;
        player_attack = "shot";
        if (engine::GameObject* j = jump_left.get()) j->set_active(false);
    }
    charge_free = false;
}

void move2::dash() {
    dash_active = true;
    if (dash_free) {
        dash_force = side ? 12 : -12;
        start(timer());
    } else {
        dash_force = 0;
        dash_active = false;
    }
    play_sfx(sfx_impulse);
}

// A second dash starts a second timer; whichever ends first ends the dash.
engine::Sequence move2::timer() {
    co_await wait(0.2f);
    dash_active = false;
    set_flag("dash", false);
}

// A touch while blinking: a short step back, without the lift of a hit.
void move2::bump_off(float from_x) {
    engine::Body* rb = playerrb.get();
    if (!rb) return;
    const bool back_left = self().position().x < from_x;
    rb->set_velocity({back_left ? -kBumpSpeed : kBumpSpeed, rb->velocity().y});
    knocked_for_ = kBumpTime;
}

void move2::knockback(float from_x) {
    engine::Body* rb = playerrb.get();
    if (!rb) return;
    // Away from what hit him (from behind too); only a grounded hero is also lifted.
    const float dx = self().position().x - from_x;
    const bool back_left = std::isnan(from_x) || std::abs(dx) < 0.01f ? side : dx < 0;
    // A knockback replaces the one before it rather than adding up to a fling.
    if (knocked_for_ > 0) rb->set_velocity({0, rb->velocity().y});
    if (is_on_floor) {
        rb->add_impulse({back_left ? -4.f : 4.f, 3.f});
        knocked_for_ = kKnockTime;  // on the ground, where a walker can keep pressing
    } else {
        rb->add_impulse({back_left ? -2.f : 2.f, 0.f});  // in the air he keeps his steering
    }
}

void move2::sword() {
    sword_act = true;
    set_flag("run", false);
    set_flag("run_sword", true);
    self().tag = "sword";
    start(sword_timer());
}

// Restores "Player" even while the life bar's blink still runs: whichever of
// the two writes last wins.
engine::Sequence move2::sword_timer() {
    co_await wait(0.35f);
    sword_act = false;
    set_flag("run_sword", false);
    self().tag = "Player";
}

void move2::flip() {
    side = !side;
    if (engine::GameObject* t = playerside.get()) {
        engine::Vec3 s = t->local_scale();
        t->set_local_scale({-s.x, s.y, s.z});
    }
}

void move2::on_overlap_begin(engine::GameObject& other) {
    if (other.tag == "life0") empty_life_bar();
    if (other.tag == "Finish")
        if (auto* r = self().get<engine::SpriteRenderer>()) r->visible = false;
    if (other.tag == "water") {
        on_water = true;
        speed = 2.4f;
    }
}

void move2::on_overlap_end(engine::GameObject& other) {
    if (other.tag == "water") {
        speed = 4.5f;
        on_water = false;
    }
}

void move2::on_contact_begin(engine::GameObject& other) {
    if (other.tag == "life0") {
        life = 0;
        empty_life_bar();
    }
    // Still blinking from a hit, he cannot be hurt, nor stay pressed against an
    // enemy: the touch knocks him back again, so the next touch after the
    // blink is a hit of its own.
    if (other.tag == "enemies" && self().tag == "enemies" && life > 0) bump_off(other.position().x);
}

void move2::empty_life_bar() {
    if (hpbar* bar = engine::Ref<hpbar>(player).get()) bar->hp = 0;
}

void move2::move_along(float dx) {
    const float r = self().rotation() * 3.14159265f / 180.f;
    self().translate({dx * std::cos(r), dx * std::sin(r), 0});
}

void move2::show(const char* flag) {
    engine::Animator* a = anim.get();
    if (!a) return;
    for (const char* p : kPoses) a->set_bool(p, false);
    a->set_bool(flag, true);
}

void move2::set_flag(const char* flag, bool on) {
    if (engine::Animator* a = anim.get()) a->set_bool(flag, on);
}

}  // namespace game
