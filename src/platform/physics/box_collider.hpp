#pragma once
// A box collider. It hangs on the body of its own object, else on the body of the
// nearest ancestor that has one (the hero's foot sensor is a child object), else
// on the one shared static body with every other collider that has no body.
// Contact and overlap hooks go to the behaviours of the collider's own object.
#include <cstdint>

#include "platform/component.hpp"
#include "platform/vec.hpp"

namespace engine {

class Physics2D;

class BoxCollider : public Component {
public:
    /// @brief Width and height in units, scaled by the object's scale.
    Vec2 size{1, 1};
    /// @brief Centre relative to the object, scaled (and mirrored) by its scale.
    Vec2 offset;
    /// @brief Overlap-only colliders block nothing and report overlaps instead of
    /// contacts. Switching while touching ends the one kind and begins the other.
    bool overlap_only = false;
    /// @brief A disabled collider takes no part, and its touches end.
    bool enabled = true;
    /// @brief Surface friction when the collider is made (Box2D mixes the two
    /// sides' values, so 0 on either side makes the pair slide). The hero's body
    /// box uses 0 so that it never sticks to the face of a wall it runs into.
    float friction = 0.4f;

    void on_removed() override;

private:
    friend class Physics2D;
    Physics2D* physics_ = nullptr;
    std::uint32_t physics_id_ = 0;
};

}  // namespace engine
