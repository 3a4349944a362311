#pragma once
// The base of every game script. Override the hooks you need; use the helpers
// below to reach the world.
//
// What a hook may do: spawn, move, activate or remove any object, start
// sequences and load a scene. Spawned objects are created at once and start at
// the next start step of the tick (the same tick when spawned by a physics or
// contact hook, else the next); removals take effect at the end of the tick; a
// scene load at the start of the next tick. The whole set of rules:
// docs/engine.md.
#include <cstring>
#include <string_view>

#include "platform/component.hpp"
#include "platform/game_object.hpp"
#include "platform/sequence.hpp"
#include "platform/world.hpp"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled = true;

    Behaviour* as_behaviour() final { return this; }

    virtual void on_create() {}
    virtual void on_start() {}
    virtual void on_update() {}
    virtual void on_physics_step() {}
    virtual void on_contact_begin(GameObject& /*other*/) {}
    virtual void on_contact_stay(GameObject& /*other*/) {}
    virtual void on_contact_end(GameObject& /*other*/) {}
    virtual void on_overlap_begin(GameObject& /*other*/) {}
    virtual void on_overlap_stay(GameObject& /*other*/) {}
    virtual void on_overlap_end(GameObject& /*other*/) {}

    bool started() const { return started_; }

protected:
    GameObject& self() const { return object(); }
    Obj self_handle() const { return object().handle(); }

    /// @brief Frame time: tick x time scale (0 while frozen).
    float dt() const { return world().frame_time(); }
    ProgressStore& store() const { return world().store(); }
    Input& input() const { return world().input(); }
    Random& random() const { return world().random(); }

    /// @brief Runs the first step now; the rest as its waits run out.
    void start(Sequence s) { world().start_sequence(std::move(s), self_handle()); }
    static Wait wait(float seconds) { return Wait{World::to_units(seconds)}; }
    /// @brief Calls a member function after `delay` seconds of scaled time
    /// (not at all if the object is removed first).
    template <class T>
    void invoke(void (T::*method)(), float delay) {
        static_assert(sizeof(method) <= World::kMethodBytes, "a member function pointer this large");
        world().call_method_later(
            self_handle(), delay, static_cast<T*>(this),
            [](void* target, const void* m) {
                void (T::*call)();
                std::memcpy(&call, m, sizeof call);
                (static_cast<T*>(target)->*call)();
            },
            &method, sizeof method);
    }

    Obj find(std::string_view name) const { return world().find(name); }
    Obj find_tag(std::string_view tag) const { return world().find_tag(tag); }
    Obj spawn(const Template& t, Vec3 position, float rotation = 0) {
        return world().spawn(t, position, rotation);
    }
    void remove(Obj o, float delay = 0) { world().remove(o, delay); }
    void remove_self(float delay = 0) { world().remove(self_handle(), delay); }

private:
    friend class World;
    bool started_ = false;
};

}  // namespace engine
