/*
 * Builds objects in two passes: instantiate_tree creates the objects and components of a build and
 * lists them, then apply_fields sets the authored values, so a field may refer to an object
 * described later. build_one does this for a single tree, behind instantiate and spawn, and
 * instantiate_scene for several roots at once. Both sit between begin_build and end_build, which
 * holds the queued on_create hooks back until the outermost build is done and its fields are set.
 */
#include "platform/world.hpp"

// Building objects from data: object trees, their components and authored
// fields, whole scenes and template copies.
#include <cstdio>

#include "platform/behaviour.hpp"
#include "platform/block_pool.hpp"
#include "platform/game_object.hpp"
#include "platform/registry.hpp"

namespace engine {

void World::run_create(Behaviour& b) { b.on_create(); }

void World::end_build() {
    if (--build_depth_ > 0) return;
    // Hooks may spawn more objects; those run their own creates inside that spawn.
    // Two lists swapped back and forth, so both keep their room between builds.
    while (!create_queue_.empty()) {
        // A local list, because a build made by a hook comes back through here and swaps the same
        // members while this loop is still walking its batch.
        std::vector<Behaviour*> batch;
        batch.swap(create_batch_);
        batch.swap(create_queue_);  // the queue takes the empty list with room
        for (Behaviour* b : batch)
            if (b) run_create(*b);
        batch.clear();
        if (batch.capacity() > create_batch_.capacity()) batch.swap(create_batch_);
    }
}

// Entries past size are leftovers whose strings keep their room, so the returned one may still
// hold old values and the caller must set every field. Growing items can move the entries, which
// ends references from earlier calls.
World::Made& World::MadeList::add() {
    if (size == items.size()) {
        constexpr std::size_t kPathRoom = 64;  // room for most paths, so a later build fits in it
        items.emplace_back();
        items.back().path.reserve(kPathRoom);
    }
    return items[size++];
}

// Each nesting level has its own list, so a build begun during another cannot overwrite entries
// still in use; the unique_ptr keeps a list in place when made_lists_ grows.
World::MadeList& World::begin_made_list() {
    if (made_depth_ == made_lists_.size()) made_lists_.push_back(std::make_unique<MadeList>());
    MadeList& m = *made_lists_[made_depth_++];
    m.size = 0;
    return m;
}

namespace {
class BuildContext : public FieldContext {
public:
    BuildContext(World& w, const std::vector<World::Made>& made, std::size_t count)
        : world_(w), made_(made), count_(count) {}
    // Tries the exact path, then the asker and its ancestors with their children, then the last
    // part of each path, then the world. For a field on Boss/Arm, "Boss/Gun" matches by path at
    // once, while "Gun" is found as a child once the search reaches Boss.
    Obj resolve_object(std::string_view name) override {
        for (std::size_t i = 0; i < count_; ++i)
            if (made_[i].path == name) return made_[i].object->handle();
        // The nearest enclosing part of the build first, so that every copy of a
        // template placed in a scene finds its own children.
        for (GameObject* scope = asker; scope && scope != outside; scope = scope->parent()) {
            if (scope->name == name) return scope->handle();
            if (GameObject* c = scope->find_child(name)) return c->handle();
        }
        for (std::size_t i = 0; i < count_; ++i) {
            const std::string& path = made_[i].path;
            auto slash = path.rfind('/');
            std::string_view leaf = slash == std::string::npos ? std::string_view(path)
                                                               : std::string_view(path).substr(slash + 1);
            if (leaf == name) return made_[i].object->handle();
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
    const std::vector<World::Made>& made_;
    // Entries at or beyond this count are left from earlier builds and must not be searched.
    std::size_t count_;
};

constexpr std::size_t kNoParent = std::size_t(-1);
}  // namespace

// Works depth first, a parent before its children. With a parent but kNoParent as parent_made, the
// build hangs under an existing object while its paths still start at its own root.
GameObject& World::instantiate_tree(const ObjectDesc& desc, GameObject* parent, std::size_t parent_made,
                                    std::string_view name, MadeList& made, std::vector<std::string>& errors) {
    GameObject& o = create_named(name);
    o.tag = desc.tag;
    o.active_ = desc.active;
    if (parent) {
        o.parent_ = parent->handle();
        parent->children_.push_back(o.handle());
    }
    o.local_position_ = desc.position;
    o.local_rotation_ = desc.rotation;
    o.local_scale_ = desc.scale;
    // An index, since adding children may move the entries and leave m dangling.
    const std::size_t me = made.size;
    Made& m = made.add();
    m.object = &o;
    m.desc = &desc;
    // Paths use the authored name, not the one given to the object, so the fields of a spawned
    // copy can still name its root.
    if (parent_made == kNoParent) {
        m.path.assign(desc.name);
    } else {
        const std::string& up = made.items[parent_made].path;
        m.path.assign(up).append("/").append(desc.name);
    }
    for (const ComponentDesc& cd : desc.components) {
        const TypeInfo* info = registry().find(cd.type);
        if (!info) {
            errors.push_back(desc.where + " object '" + desc.name + "': unknown component type '" + cd.type + "'");
            continue;
        }
        o.add_component(info->make(), info->name);
    }
    for (const ObjectDesc& child : desc.children) instantiate_tree(child, &o, me, child.name, made, errors);
    return o;
}

void World::apply_fields(MadeList& list, std::vector<std::string>& errors) {
    BuildContext ctx(*this, list.items, list.size);
    if (list.size > 0) ctx.outside = list.items.front().object->parent();
    for (std::size_t i = 0; i < list.size; ++i) {
        const Made& m = list.items[i];
        ctx.asker = m.object;
        std::size_t ci = 0;
        for (const ComponentDesc& cd : m.desc->components) {
            const TypeInfo* info = registry().find(cd.type);
            if (!info) continue;
            // Unknown types got no component, so ci counts known ones only: for known, unknown,
            // known, the third description uses index 1.
            Component& c = *m.object->components_[ci++];
            if (!cd.fields.is_object()) {
                errors.push_back(m.desc->where + " object '" + m.desc->name + "', " + cd.type +
                                 ": fields must be a JSON object");
                continue;
            }
            for (auto it = cd.fields.begin(); it != cd.fields.end(); ++it) {
                const FieldInfo* f = info->field(it.key());
                // An empty string means the value was set; an error is noted and the remaining
                // fields are still applied.
                std::string err = f ? f->set(c, it.value(), ctx) : "no such field";
                if (!err.empty())
                    errors.push_back(m.desc->where + " object '" + m.desc->name + "', " + cd.type + "." +
                                     it.key() + ": " + err);
            }
        }
    }
}

// Null pos or rot keeps the authored placement, null clone_name the authored name, and with null
// errors the messages go to stderr.
GameObject* World::build_one(const ObjectDesc& desc, GameObject* parent, std::vector<std::string>* errors,
                             const std::string* clone_name, const Vec3* pos, const float* rot) {
    std::vector<std::string> local;
    std::vector<std::string>& errs = errors ? *errors : local;
    begin_build();
    MadeList& made = begin_made_list();
    GameObject& root =
        instantiate_tree(desc, parent, kNoParent, clone_name ? std::string_view(*clone_name) : desc.name, made, errs);
    if (pos) root.set_position(*pos);
    if (rot) root.set_rotation(*rot);
    apply_fields(made, errs);
    end_made_list();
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
    // One list for all roots, so a field can name an object under a root listed later.
    MadeList& made = begin_made_list();
    for (const ObjectDesc& d : scene.objects) instantiate_tree(d, nullptr, kNoParent, d.name, made, errors);
    apply_fields(made, errors);
    end_made_list();
    end_build();
    return errors;
}

void World::reserve_template_blocks() {
    // Room for a few live copies of every template loaded so far, so that the
    // first shots of a boss do not each take new memory in the middle of play.
    constexpr std::size_t kCopies = 4;
    constexpr std::size_t kClasses = block_pool::kMaxBlock / block_pool::kGrain;
    if (!scene_source_) return;
    std::size_t need[kClasses] = {};
    auto count = [&](std::size_t bytes) {
        // Index k stands for blocks of (k + 1) * kGrain bytes: with a grain of 16, 40 bytes would
        // give 39 / 16 = 2, the 48-byte class. Sizes above kMaxBlock are not counted.
        if (bytes > 0 && bytes <= block_pool::kMaxBlock) need[(bytes - 1) / block_pool::kGrain] += kCopies;
    };
    std::function<void(const ObjectDesc&)> walk = [&](const ObjectDesc& d) {
        count(sizeof(GameObject));
        for (const ComponentDesc& cd : d.components)
            if (const TypeInfo* info = registry().find(cd.type)) count(info->size);
        for (const ObjectDesc& child : d.children) walk(child);
    };
    scene_source_->each_template([&](const Template& t) { walk(t.root); });
    for (std::size_t k = 0; k < kClasses; ++k) block_pool::reserve((k + 1) * block_pool::kGrain, need[k]);
}

Obj World::spawn(const Template& t, Vec3 position, float rotation) {
    // Only read while the root is made, before any hook of the build can spawn.
    clone_name_.assign(t.name).append("(Clone)");
    return build_one(t.root, nullptr, nullptr, &clone_name_, &position, &rotation)->handle();
}

// An empty reference builds nothing and returns an empty handle.
Obj World::spawn(TemplateRef t, Vec3 position, float rotation) {
    return t ? spawn(*t.get(), position, rotation) : Obj{};
}

}  // namespace engine
