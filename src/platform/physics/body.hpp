#pragma once
// A physics body: makes its object (and the colliders on it or on its children)
// take part in the 2D physics. The fields are read by the physics service before
// every step, so changing them at run time (a dying enemy freezing its y, the
// hero turning heavy) takes effect at the next step.
#include <cstdint>
#include <string>

#include "platform/component.hpp"
#include "platform/registry.hpp"
#include "platform/vec.hpp"

class b2Body;

namespace engine {

class Physics2D;

/// @brief Dynamic: moved by gravity, impulses and contacts. Kinematic: moves only
/// where it is put (or by its velocity), pushes dynamic bodies. Static: never moves
/// by itself. Authored as "dynamic", "kinematic" or "static".
enum class BodyType { Dynamic, Kinematic, Static };

template <>
struct FieldCodec<BodyType> {
    static std::string read(const nlohmann::json& j, BodyType& out, FieldContext&);
    static nlohmann::json write(const BodyType& v);
};

class Body : public Component {
public:
    BodyType type = BodyType::Dynamic;
    /// @brief Mass in kg (an impulse J changes the velocity by J / mass); not above 0 counts as 1.
    float mass = 1;
    float gravity_scale = 1;
    float linear_damping = 0;
    bool freeze_rotation = false;
    /// @brief Frozen position axes: the object keeps that coordinate exactly,
    /// whatever hits it; translation by code still moves it.
    bool freeze_x = false;
    bool freeze_y = false;

    /// @brief Linear velocity in units per second.
    Vec2 velocity() const;
    /// @brief Takes effect at once (a kinematic body then moves by it; a static one ignores it).
    void set_velocity(Vec2 v);
    /// @brief Adds an impulse, applied at the next physics step with the mass of
    /// that moment; only dynamic bodies respond.
    void add_impulse(Vec2 impulse);
    /// @brief Impulses added since the last step, not yet applied.
    Vec2 pending_impulse() const { return pending_impulse_; }

    void on_removed() override;

private:
    friend class Physics2D;
    Physics2D* physics_ = nullptr;  // the service that holds this body's record
    std::uint32_t physics_id_ = 0;
    b2Body* b2_ = nullptr;          // null until the first step, and once removed
    Vec2 velocity_;                 // kept while there is no Box2D body
    Vec2 pending_impulse_;
};

}  // namespace engine
