/*
 * Converts body types to and from JSON strings, and lets a body's velocity be read and set whether
 * or not its Box2D body exists.
 */
#include "platform/physics/body.hpp"

#include <box2d/box2d.h>

#include "platform/physics/physics2d.hpp"

namespace engine {

std::string FieldCodec<BodyType>::read(const nlohmann::json& j, BodyType& out, FieldContext&) {
    if (!j.is_string()) return "expected \"dynamic\", \"kinematic\" or \"static\"";
    const std::string s = j.get<std::string>();
    if (s == "dynamic")
        out = BodyType::Dynamic;
    else if (s == "kinematic")
        out = BodyType::Kinematic;
    else if (s == "static")
        out = BodyType::Static;
    else
        return "unknown body type '" + s + "' (expected dynamic, kinematic or static)";
    return "";
}

nlohmann::json FieldCodec<BodyType>::write(const BodyType& v) {
    switch (v) {
        case BodyType::Dynamic: return "dynamic";
        case BodyType::Kinematic: return "kinematic";
        case BodyType::Static: return "static";
    }
    return "dynamic";
}

// Box2D changes the velocity as it simulates, so its value wins over `velocity_`, which holds only
// what was last set here.
Vec2 Body::velocity() const {
    if (!b2_) return velocity_;
    b2Vec2 v = b2_->GetLinearVelocity();
    return {v.x, v.y};
}

void Body::set_velocity(Vec2 v) {
    velocity_ = v;
    if (b2_) b2_->SetLinearVelocity({v.x, v.y});
}

// Impulses add up: {1, 0} then {0, 2} leaves {1, 2} pending. Nothing reaches Box2D in this call.
void Body::add_impulse(Vec2 impulse) { pending_impulse_ = pending_impulse_ + impulse; }

void Body::on_removed() {
    if (physics_) physics_->forget(*this);
}

}  // namespace engine
