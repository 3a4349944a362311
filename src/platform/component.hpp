#pragma once
// Components are what objects carry: engine parts (bodies, colliders, sprites, ...)
// and game behaviours. An object owns its components; they live and die with it.
#include <cstddef>
#include <string>

#include "platform/block_pool.hpp"

namespace engine {

class Behaviour;
class GameObject;
class World;

class Component : public PoolAllocated {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& object() const { return *object_; }
    World& world() const { return *world_; }

    /// @brief The type name this component was registered under ("" if none).
    const std::string& type_name() const { return *type_name_; }

    /// @brief Engine parts react here when their object (or an ancestor) is
    /// shown or hidden: a hidden object has no physics and is not drawn.
    virtual void on_active_changed(bool /*active*/) {}
    /// @brief Called once when the object is removed, before the component is freed.
    virtual void on_removed() {}
    /// @brief This component as a behaviour, or null: the contact hooks ask it
    /// of every component of both objects at every contact, and a virtual call
    /// costs less than a dynamic_cast.
    virtual Behaviour* as_behaviour() { return nullptr; }

private:
    friend class GameObject;
    friend class World;
    GameObject* object_ = nullptr;
    World* world_ = nullptr;
    const std::string* type_name_ = &kNoTypeName;  // the registry's own name
    static inline const std::string kNoTypeName;
    std::size_t world_index_ = 0;      // place in the world's component list
    std::size_t behaviour_index_ = 0;  // place in the world's behaviour list
};

}  // namespace engine
