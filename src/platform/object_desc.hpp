#pragma once
// Descriptions of objects as data: what a scene file or a template holds, and
// what the world instantiates. Fields are JSON values set by name through the
// type registry, so any behaviour can be authored without code.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/vec.hpp"

namespace engine {

struct ComponentDesc {
    std::string type;
    nlohmann::json fields = nlohmann::json::object();
};

struct ObjectDesc {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    Vec3 position;        ///< local to the parent (world position for roots)
    float rotation = 0;   ///< degrees about z
    Vec3 scale{1, 1, 1};
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
    std::string where;    ///< "file:line" or similar, for error messages
};

/// @brief A reusable object tree; spawned copies are named "<name>(Clone)".
struct Template {
    std::string name;
    ObjectDesc root;
};

/// @brief A field value pointing at a template (empty: spawning it does nothing).
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(const Template* t) : t_(t) {}
    const Template* get() const { return t_; }
    explicit operator bool() const { return t_ != nullptr; }
    const std::string& name() const;
    friend bool operator==(TemplateRef, TemplateRef) = default;

private:
    const Template* t_ = nullptr;
};

/// @brief A whole scene: its root objects in order.
struct SceneDesc {
    std::string name;
    std::vector<ObjectDesc> objects;
};

}  // namespace engine
