#include "platform/world.hpp"

// Building objects from data: object trees, their components and authored
// fields, whole scenes and template copies.
#include <cstdio>

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/registry.hpp"

namespace engine {

void World::run_create(Behaviour& b) { b.on_create(); }

void World::end_build() {
    if (--build_depth_ > 0) return;
    // Hooks may spawn more objects; those run their own creates inside that spawn.
    while (!create_queue_.empty()) {
        std::vector<Behaviour*> batch;
        batch.swap(create_queue_);
        for (Behaviour* b : batch)
            if (b) run_create(*b);
    }
}

namespace {
class BuildContext : public FieldContext {
public:
    BuildContext(World& w, const std::vector<std::pair<std::string, Obj>>& made)
        : world_(w), made_(made) {}
    Obj resolve_object(std::string_view name) override {
        for (auto& [path, h] : made_)
            if (path == name) return h;
        // The nearest enclosing part of the build first, so that every copy of a
        // template placed in a scene finds its own children.
        for (GameObject* scope = asker; scope && scope != outside; scope = scope->parent()) {
            if (scope->name == name) return scope->handle();
            if (GameObject* c = scope->find_child(name)) return c->handle();
        }
        for (auto& [path, h] : made_) {
            auto slash = path.rfind('/');
            std::string_view leaf = slash == std::string::npos ? std::string_view(path)
                                                               : std::string_view(path).substr(slash + 1);
            if (leaf == name) return h;
        }
        return world_.find_any(name);
    }
    const Template* resolve_template(std::string_view name) override {
        return world_.find_template(name);
    }

    GameObject* asker = nullptr;          // the object whose fields are being set
    const GameObject* outside = nullptr;  // the parent the build hangs under, if any

private:
    World& world_;
    const std::vector<std::pair<std::string, Obj>>& made_;
};
}  // namespace

GameObject& World::instantiate_tree(const ObjectDesc& desc, GameObject* parent, const std::string& path,
                                    std::vector<Made>& made, std::vector<std::string>& errors) {
    GameObject& o = create(desc.name);
    o.tag = desc.tag;
    o.active_ = desc.active;
    if (parent) {
        o.parent_ = parent->handle();
        parent->children_.push_back(o.handle());
    }
    o.local_position_ = desc.position;
    o.local_rotation_ = desc.rotation;
    o.local_scale_ = desc.scale;
    made.push_back({&o, &desc, path});
    for (const ComponentDesc& cd : desc.components) {
        const TypeInfo* info = registry().find(cd.type);
        if (!info) {
            errors.push_back(desc.where + " object '" + desc.name + "': unknown component type '" + cd.type + "'");
            continue;
        }
        o.add_component(info->make(), info->name);
    }
    for (const ObjectDesc& child : desc.children)
        instantiate_tree(child, &o, path + "/" + child.name, made, errors);
    return o;
}

void World::apply_fields(std::vector<Made>& made, std::vector<std::string>& errors) {
    std::vector<std::pair<std::string, Obj>> names;
    for (auto& m : made) names.emplace_back(m.path, m.object->handle());
    BuildContext ctx(*this, names);
    if (!made.empty()) ctx.outside = made.front().object->parent();
    for (auto& m : made) {
        ctx.asker = m.object;
        std::size_t ci = 0;
        for (const ComponentDesc& cd : m.desc->components) {
            const TypeInfo* info = registry().find(cd.type);
            if (!info) continue;
            Component& c = *m.object->components_[ci++];
            if (!cd.fields.is_object()) {
                errors.push_back(m.desc->where + " object '" + m.desc->name + "', " + cd.type +
                                 ": fields must be a JSON object");
                continue;
            }
            for (auto it = cd.fields.begin(); it != cd.fields.end(); ++it) {
                const FieldInfo* f = info->field(it.key());
                std::string err = f ? f->set(c, it.value(), ctx) : "no such field";
                if (!err.empty())
                    errors.push_back(m.desc->where + " object '" + m.desc->name + "', " + cd.type + "." +
                                     it.key() + ": " + err);
            }
        }
    }
}

GameObject* World::build_one(const ObjectDesc& desc, GameObject* parent, std::vector<std::string>* errors,
                             const std::string* clone_name, const Vec3* pos, const float* rot) {
    std::vector<std::string> local;
    std::vector<std::string>& errs = errors ? *errors : local;
    begin_build();
    std::vector<Made> made;
    GameObject& root = instantiate_tree(desc, parent, desc.name, made, errs);
    if (clone_name) root.name = *clone_name;
    if (pos) root.set_position(*pos);
    if (rot) root.set_rotation(*rot);
    apply_fields(made, errs);
    end_build();
    if (!errors)
        for (auto& e : local) std::fprintf(stderr, "%s\n", e.c_str());
    return &root;
}

GameObject& World::instantiate(const ObjectDesc& desc, GameObject* parent, std::vector<std::string>* errors) {
    return *build_one(desc, parent, errors, nullptr, nullptr, nullptr);
}

std::vector<std::string> World::instantiate_scene(const SceneDesc& scene) {
    std::vector<std::string> errors;
    begin_build();
    std::vector<Made> made;
    for (const ObjectDesc& d : scene.objects) instantiate_tree(d, nullptr, d.name, made, errors);
    apply_fields(made, errors);
    end_build();
    return errors;
}

Obj World::spawn(const Template& t, Vec3 position, float rotation) {
    std::string name = t.name + "(Clone)";
    return build_one(t.root, nullptr, nullptr, &name, &position, &rotation)->handle();
}

Obj World::spawn(TemplateRef t, Vec3 position, float rotation) {
    return t ? spawn(*t.get(), position, rotation) : Obj{};
}

}  // namespace engine
