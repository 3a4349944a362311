#pragma once
// A scene object: name, tag, active flag, parent and children, a transform and
// the components it carries.
//
// Positions are world units; rotation is degrees about z. The transform is kept
// local to the parent; `position()` and `set_position()` work in world space.
#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/block_pool.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/vec.hpp"

namespace engine {

struct Template;

/// @brief An object's components and children: their room comes from the
/// block pool, so a spawned copy's lists cost no heap allocation.
using ComponentList = std::vector<std::unique_ptr<Component>, block_pool::Allocator<std::unique_ptr<Component>>>;
using ChildList = std::vector<Obj, block_pool::Allocator<Obj>>;

class GameObject : public PoolAllocated {
public:
    GameObject(World& world, Obj handle, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Obj handle() const { return handle_; }
    World& world() const { return *world_; }

    std::string name;
    std::string tag = "Untagged";

    // -- active flag ---------------------------------------------------------
    bool active_self() const { return active_; }
    /// @brief Active and every ancestor active: only then do hooks run and the object show.
    bool active() const;
    void set_active(bool on);

    // -- hierarchy -----------------------------------------------------------
    GameObject* parent() const { return parent_.get(); }
    const ChildList& children() const { return children_; }
    /// @brief Re-parents, keeping the world position (null parent: a root object).
    void set_parent(GameObject* parent);
    /// @brief The first child (direct or deeper) with this name, or null.
    GameObject* find_child(std::string_view child_name) const;

    // -- transform -----------------------------------------------------------
    Vec3 position() const;
    void set_position(Vec3 p);
    Vec3 local_position() const { return local_position_; }
    void set_local_position(Vec3 p) { local_position_ = p; }
    float rotation() const;  ///< world rotation in degrees about z
    void set_rotation(float degrees);
    float local_rotation() const { return local_rotation_; }
    void set_local_rotation(float degrees) { local_rotation_ = degrees; }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_scale(Vec3 s) { local_scale_ = s; }
    Vec3 lossy_scale() const;  ///< product of the scales up the chain
    /// @brief Moves by a world-space offset (the usual "translate by speed x frame time").
    void translate(Vec3 d) { set_position(position() + d); }

    // -- components ----------------------------------------------------------
    /// @brief Adds a component; a behaviour's on-create hook runs at once
    /// (or, while a scene or template is being built, once the build is complete).
    template <class T, class... Args>
    T& add(Args&&... args);
    /// @brief The first component of type T (or derived from it), or null.
    template <class T>
    T* get() const;
    const ComponentList& components() const { return components_; }
    /// @brief `type_name` must outlive the component (the registry's names do); "" asks the registry.
    Component& add_component(std::unique_ptr<Component> c, const std::string& type_name);

    // -- lifetime ------------------------------------------------------------
    /// @brief Keeps this root object alive across scene loads.
    void make_persistent();
    bool persistent() const { return persistent_; }
    bool removal_pending() const { return removal_pending_; }

private:
    friend class World;
    friend class ContactBook;  // its stand-ins take the handle of a removed object
    void notify_active(bool was, bool now);

    World* world_;
    Obj handle_;
    bool active_ = true;
    bool persistent_ = false;
    bool removal_pending_ = false;
    Obj parent_;
    ChildList children_;
    Vec3 local_position_;
    float local_rotation_ = 0;
    Vec3 local_scale_{1, 1, 1};
    ComponentList components_;
    // The last few get<T>() answers (a miss too): behaviours ask for the same
    // components every tick, and a dynamic_cast per component is not cheap.
    // Eight: the interface asks every object for five types twice a frame, and
    // with fewer slots than that each of its asks evicted the next one's answer.
    // Adding a component forgets them.
    struct Found {
        const std::type_info* type = nullptr;
        void* hit = nullptr;
    };
    mutable std::array<Found, 8> found_{};
    mutable unsigned found_next_ = 0;
};

template <class T>
T* GameObject::get() const {
    const std::type_info* want = &typeid(T);
    for (const Found& f : found_)
        if (f.type == want) return static_cast<T*>(f.hit);
    T* hit = nullptr;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) {
            hit = t;
            break;
        }
    found_[found_next_++ % found_.size()] = {want, hit};
    return hit;
}

template <class T, class... Args>
T& GameObject::add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    add_component(std::move(c), "");
    return ref;
}

template <class T>
Ref<T>::Ref(T* c) : obj_(c ? c->object().handle() : Obj{}) {}

template <class T>
T* Ref<T>::get() const {
    GameObject* o = obj_.get();
    return o ? o->template get<T>() : nullptr;
}

}  // namespace engine
