/*
 * Implements the object tree: active state, world transform and component ownership. World
 * position, rotation, scale and the active state are not stored but worked out by walking up the
 * parents on each call, so a change to a parent shows in its children at once. Links between
 * objects are handles looked up in the current world, so a removed parent or child reads as null.
 */
#include "platform/game_object.hpp"

#include <algorithm>
#include <cmath>

#include "platform/behaviour.hpp"
#include "platform/registry.hpp"
#include "platform/world.hpp"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

Vec3 rotate_z(Vec3 v, float degrees) {
    if (degrees == 0.f) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

GameObject* Obj::get() const {
    World* w = World::current();
    return w && serial_ ? w->get(*this) : nullptr;
}

GameObject::GameObject(World& world, Obj handle, std::string name_)
    : name(std::move(name_)), world_(&world), handle_(handle) {}

GameObject::~GameObject() = default;

bool GameObject::active() const {
    for (const GameObject* o = this; o; o = o->parent())
        if (!o->active_) return false;
    return true;
}

// Hooks follow the effective state, not the flag: under an inactive parent the flag changes but
// nothing is notified.
void GameObject::set_active(bool on) {
    if (on == active_) return;
    bool was = active();
    active_ = on;
    bool now = active();
    if (was != now) notify_active(was, now);
}

void GameObject::notify_active(bool was, bool now) {
    for (auto& c : components_) c->on_active_changed(now);
    // A child switched off by its own flag was inactive before and stays so, hence its whole
    // branch is skipped.
    for (Obj h : children_)
        if (GameObject* child = h.get(); child && child->active_) child->notify_active(was, now);
}

void GameObject::set_parent(GameObject* new_parent) {
    // Read before relinking, because both values are computed through the old parent. The local
    // scale is left as it is, so the world scale can change.
    Vec3 world_pos = position();
    float world_rot = rotation();
    if (GameObject* old = parent()) {
        auto& siblings = old->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), handle_), siblings.end());
    }
    parent_ = new_parent ? new_parent->handle() : Obj{};
    if (new_parent) new_parent->children_.push_back(handle_);
    set_position(world_pos);
    set_rotation(world_rot);
}

// Searches depth first: a match below the first child wins over a second direct child of the same
// name.
GameObject* GameObject::find_child(std::string_view child_name) const {
    for (Obj h : children_) {
        GameObject* c = h.get();
        if (!c) continue;
        if (c->name == child_name) return c;
        if (GameObject* deeper = c->find_child(child_name)) return deeper;
    }
    return nullptr;
}

Vec3 GameObject::position() const {
    const GameObject* p = parent();
    if (!p) return local_position_;
    Vec3 s = p->lossy_scale();
    // Scale, then rotate, then shift. Local (1,0,0) under a parent at (5,0,0) with scale 2 and
    // rotation 90 becomes (2,0,0), then (0,2,0), then (5,2,0).
    Vec3 scaled{local_position_.x * s.x, local_position_.y * s.y, local_position_.z * s.z};
    return p->position() + rotate_z(scaled, p->rotation());
}

void GameObject::set_position(Vec3 world_pos) {
    const GameObject* p = parent();
    if (!p) {
        local_position_ = world_pos;
        return;
    }
    // Undoes position() in reverse order: shift back, rotate back, then divide by the scale.
    Vec3 rel = rotate_z(world_pos - p->position(), -p->rotation());
    Vec3 s = p->lossy_scale();
    // An axis the parent scales to 0 has no inverse, so its local value becomes 0.
    auto div = [](float a, float b) { return b != 0.f ? a / b : 0.f; };
    local_position_ = {div(rel.x, s.x), div(rel.y, s.y), div(rel.z, s.z)};
}

float GameObject::rotation() const {
    const GameObject* p = parent();
    return p ? p->rotation() + local_rotation_ : local_rotation_;
}

void GameObject::set_rotation(float degrees) {
    const GameObject* p = parent();
    local_rotation_ = p ? degrees - p->rotation() : degrees;
}

Vec3 GameObject::lossy_scale() const {
    const GameObject* p = parent();
    if (!p) return local_scale_;
    Vec3 s = p->lossy_scale();
    return {s.x * local_scale_.x, s.y * local_scale_.y, s.z * local_scale_.z};
}

Component& GameObject::add_component(std::unique_ptr<Component> c, const std::string& type_name) {
    c->object_ = this;
    c->world_ = world_;
    c->type_name_ = type_name.empty() ? &registry().name_of(*c) : &type_name;
    Component& ref = *c;
    components_.push_back(std::move(c));
    // A remembered miss may be wrong now, and the cache must be empty before registering, as a
    // hook run from there may call get<T>().
    found_ = {};
    world_->register_component(ref);
    return ref;
}

void GameObject::make_persistent() {
    if (GameObject* p = parent()) {
        p->make_persistent();  // only a whole tree can outlive its scene
        return;
    }
    persistent_ = true;
}

}  // namespace engine
