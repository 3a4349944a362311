/*
 * Turns operation names from scene data into calls on another object's behaviours. A constant
 * table pairs each name with a function that looks up the behaviour on the target and calls one
 * method of it; the button's press and release walk their lists through run, which finds the table
 * entry and the target. The target's handle is kept between calls and looked up again once it is
 * empty.
 */
#include "player/touch_binding.hpp"

#include <cstdio>

#include "platform/ui/button.hpp"
#include "player/bullet.hpp"
#include "player/move2.hpp"

namespace game {

namespace {
struct Op {
    const char* name;
    void (*fn)(engine::GameObject&);
};

template <void (move2::*M)()>
void on_move2(engine::GameObject& o) {
    if (move2* m = o.get<move2>()) (m->*M)();
}
template <void (bullet::*M)()>
void on_bullet(engine::GameObject& o) {
    if (bullet* b = o.get<bullet>()) (b->*M)();
}

// find_op compares these names exactly, case included, so a new operation needs a row here before
// known or run accepts it.
constexpr Op kOps[] = {
    {"move2.move_right", on_move2<&move2::move_right>},
    {"move2.move_left", on_move2<&move2::move_left>},
    {"move2.move_idle", on_move2<&move2::move_idle>},
    {"move2.move_jump", on_move2<&move2::move_jump>},
    {"move2.move_shot", on_move2<&move2::move_shot>},
    {"move2.move_shot_exit", on_move2<&move2::move_shot_exit>},
    {"move2.dash", on_move2<&move2::dash>},
    {"move2.sword", on_move2<&move2::sword>},
    {"bullet.right", on_bullet<&bullet::right>},
    {"bullet.left", on_bullet<&bullet::left>},
    {"bullet.shot", on_bullet<&bullet::shot>},
    {"bullet.shot_exit", on_bullet<&bullet::shot_exit>},
};

const Op* find_op(const std::string& name) {
    for (const Op& op : kOps)
        if (name == op.name) return &op;
    return nullptr;
}
}  // namespace

bool touch_binding::known(const std::string& op) { return find_op(op) != nullptr; }

// True means the name is known, not that anything ran: with no target, or no such behaviour on it,
// nothing happens and the result is still true.
bool touch_binding::run(const std::string& name) {
    const Op* op = find_op(name);
    if (!op) return false;
    if (!target_obj_) target_obj_ = find(target);
    if (engine::GameObject* o = target_obj_.get()) op->fn(*o);
    return true;
}

void touch_binding::on_create() {
    // Bad names are reported here because run_all ignores what run returns.
    for (const auto* list : {&press, &release})
        for (const std::string& op : *list)
            if (!known(op))
                std::fprintf(stderr, "touch_binding on '%s': unknown operation '%s'\n", self().name.c_str(),
                             op.c_str());
    auto* b = self().get<engine::ui::Button>();
    if (!b) return;
    b->on_press(self_handle(), [this] { run_all(press); });
    b->on_release(self_handle(), [this] { run_all(release); });
}

void touch_binding::on_start() { target_obj_ = find(target); }

void touch_binding::run_all(const std::vector<std::string>& ops) {
    for (const std::string& op : ops) run(op);
}

}  // namespace game
