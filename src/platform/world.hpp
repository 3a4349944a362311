#pragma once
// The world: every live object, the scene list, the clock, sequences and delayed
// calls, and the services behaviours use (store, input, random). The rules a
// behaviour lives by are told in docs/engine.md.
//
// One tick, in this order:
//   0. the input latch: key events queued since the last tick become this
//      tick's pressed / released / held state;
//   1. a pending scene load: non-persistent objects go, the new scene is built,
//      its on-create hooks run, then the scene-loaded event;
//   2. the clock advances by one tick x time scale;
//   3. if the time scale is above 0: physics-step hooks, then the physics step
//      with its contact and overlap hooks;
//   4. on-start hooks of behaviours not yet started;
//   5. every-frame hooks;
//   6. sequences and delayed calls whose waits have run out;
//   7. removals that are due.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/input/input.hpp"
#include "platform/object_desc.hpp"
#include "platform/random.hpp"
#include "platform/sequence.hpp"
#include "platform/store/progress_store.hpp"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class TypeRegistry;

/// @brief What a world holds alive at one moment, for leak checks: after the same
/// scene load these should come out the same every time.
struct LiveCounts {
    std::size_t objects = 0;
    std::size_t components = 0;
    std::size_t sequences = 0;        // started and not yet finished
    std::size_t waits = 0;            // sequence waits not yet run out
    std::size_t delayed_calls = 0;    // call_later / invoke entries not yet run
    // Waits and delayed calls of objects that outlive scene loads: how many are
    // pending at a load depends on what was done just before it.
    std::size_t persistent_timers = 0;
    std::size_t scene_listeners = 0;
    std::size_t bodies = 0;           // physics bodies (the one static body shared by body-less colliders aside)
    std::size_t fixtures = 0;         // physics shapes
    friend bool operator==(const LiveCounts&, const LiveCounts&) = default;
};

/// @brief The physics engine plugs in here (the world works without one).
class PhysicsService {
public:
    virtual ~PhysicsService() = default;
    /// @brief Steps by `dt` and delivers the contact and overlap hooks afterwards.
    virtual void step(float dt) = 0;
    /// @brief Fills in the bodies and fixtures it holds.
    virtual void count(LiveCounts& /*out*/) const {}
};

/// @brief Where scenes and templates come from (files, or code in tests).
class SceneSource {
public:
    virtual ~SceneSource() = default;
    /// @brief Builds scene `index` into the world; returns "" or an error message.
    virtual std::string build_scene(World& world, int index) = 0;
    virtual const Template* find_template(std::string_view name) = 0;
    /// @brief A development scene outside the list, by name: the index it builds
    /// at (past the list's end), or -1. `scene_index` falls back to this.
    virtual int extra_scene_index(std::string_view /*name*/) { return -1; }
    /// @brief Calls `fn` with every template loaded so far (what play may spawn).
    virtual void each_template(const std::function<void(const Template&)>& /*fn*/) const {}
};

class World {
public:
    static constexpr std::int64_t kUnitsPerTick = 1000;
    static constexpr std::int64_t kTicksPerSecond = 60;
    static constexpr std::int64_t kUnitsPerSecond = kUnitsPerTick * kTicksPerSecond;
    static constexpr float kTick = 1.f / kTicksPerSecond;
    static std::int64_t to_units(float seconds);

    explicit World(std::unique_ptr<ProgressStore> store = nullptr, std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// @brief The world handles resolve against (the most recently made one).
    static World* current();

    // -- the tick ------------------------------------------------------------
    void tick();
    void run_ticks(int n);
    std::int64_t tick_count() const { return tick_count_; }
    /// @brief Scaled game time since the world began, in seconds.
    double time() const { return double(clock_) / kUnitsPerSecond; }
    float frame_time() const { return frame_time_; }
    float time_scale() const { return time_scale_; }
    void set_time_scale(float s) { time_scale_ = s < 0 ? 0 : s; }

    // -- objects -------------------------------------------------------------
    /// @brief A new empty root object (active, at the origin).
    GameObject& create(std::string name);
    /// @brief A copy of the template named "<template>(Clone)"; empty if `t` is.
    Obj spawn(TemplateRef t, Vec3 position, float rotation = 0);
    Obj spawn(const Template& t, Vec3 position, float rotation = 0);
    /// @brief Builds a described object tree (under `parent` if given). Field
    /// problems are appended to `errors` (each naming the object and field).
    GameObject& instantiate(const ObjectDesc& desc, GameObject* parent = nullptr,
                            std::vector<std::string>* errors = nullptr);
    /// @brief Builds a whole scene's roots in one go, so references may cross them.
    std::vector<std::string> instantiate_scene(const SceneDesc& scene);
    /// @brief Removes at the end of this tick, or once `delay` seconds of scaled
    /// time have passed. A later request never delays an earlier one.
    void remove(Obj o, float delay = 0);
    GameObject* get(Obj o) const;

    /// @brief The first active object with this name (hidden objects are not found).
    Obj find(std::string_view name) const;
    Obj find_tag(std::string_view tag) const;
    std::vector<Obj> find_all_tag(std::string_view tag) const;
    /// @brief Like find, but hidden objects count too (authored references use it).
    Obj find_any(std::string_view name) const;
    /// @brief Every live object, in creation order.
    std::vector<Obj> objects() const;
    std::size_t object_count() const { return live_count_; }

    // -- scenes --------------------------------------------------------------
    void set_scene_source(SceneSource* source) { scene_source_ = source; }
    SceneSource* scene_source() const { return scene_source_; }
    void set_scene_names(std::vector<std::string> names) { scene_names_ = std::move(names); }
    /// @brief A listed scene that cannot be built sends the game here instead of
    /// leaving it on an empty screen (-1, the default: stay on the empty scene).
    void set_fallback_scene(int index) { fallback_scene_ = index; }
    const std::vector<std::string>& scene_names() const { return scene_names_; }
    int scene_index(std::string_view name) const;  ///< -1 if not in the list nor a development scene
    /// @brief Loads at the start of the next tick (the last request wins).
    void load_scene(int index);
    void load_scene(std::string_view name);
    int active_scene() const { return active_scene_; }
    const std::string& active_scene_name() const;
    /// @brief A pending load waits, the current scene running on, while
    /// `ready(index)` says no (in a web page: its files are still on their way).
    void set_scene_gate(std::function<bool(int)> ready) { scene_gate_ = std::move(ready); }
    /// @brief Called with the new scene's index after every load.
    void on_scene_loaded(Obj owner, std::function<void(int)> fn);
    /// @brief The last load error ("" if none): a refused scene leaves the world empty.
    const std::string& load_error() const { return load_error_; }
    const Template* find_template(std::string_view name) const;

    // -- sequences and delayed calls -----------------------------------------
    void start_sequence(Sequence s, Obj owner);
    void call_later(Obj owner, float delay, std::function<void()> fn);
    /// @brief call_later for a member function: `thunk(target, method)` runs after
    /// `delay`. The method pointer is copied into the entry, so nothing is allocated.
    using MethodThunk = void (*)(void* target, const void* method);
    static constexpr std::size_t kMethodBytes = 16;
    void call_method_later(Obj owner, float delay, void* target, MethodThunk thunk, const void* method,
                           std::size_t method_size);
    void schedule_resume(std::uint64_t seq_id, std::int64_t units);
    std::size_t sequence_count() const { return sequences_.size(); }
    /// @brief Everything alive now, the physics included (walks the pending list).
    LiveCounts live_counts() const;

    // -- services ------------------------------------------------------------
    ProgressStore& store() { return *store_; }
    void set_store(std::unique_ptr<ProgressStore> s) { store_ = std::move(s); }
    Input& input() { return input_; }
    Random& random() { return random_; }
    /// @brief The world owns its physics and frees it after every object.
    void set_physics(std::unique_ptr<PhysicsService> p) { physics_ = std::move(p); }
    PhysicsService* physics() const { return physics_.get(); }

    /// @brief Every live component of type T on active objects, in creation order
    /// (components added by `fn` are visited too). The components of each asked-for
    /// type are kept in a list, so a visit never looks at the other types.
    template <class T, class Fn>
    void for_each(Fn&& fn) const;

    static bool object_active(const Component& c);

    // engine internals (component bookkeeping, building)
    struct Made {
        GameObject* object = nullptr;
        const ObjectDesc* desc = nullptr;
        std::string path;  // "root/child/...", by the described names
    };
    void register_component(Component& c);
    bool building() const { return build_depth_ > 0; }

private:
    friend class GameObject;
    struct Slot {
        std::unique_ptr<GameObject> object;
        std::uint32_t serial = 0;
    };
    struct Pending {
        std::int64_t due;
        std::int64_t scheduled_tick;
        std::uint64_t order;
        Obj owner;
        std::uint64_t seq_id;         // 0 for a delayed call
        std::function<void()> call;
        void* target = nullptr;       // a delayed member call: thunk(target, method)
        MethodThunk thunk = nullptr;
        alignas(std::max_align_t) unsigned char method[kMethodBytes] = {};
    };
    struct SeqEntry {
        std::uint64_t id;
        Sequence::handle_type handle;
        Obj owner;
    };
    // Ids only grow, so appending keeps sequences_ sorted by id.
    SeqEntry* find_sequence(std::uint64_t id);
    void erase_sequence(std::uint64_t id);
    struct Listener {
        Obj owner;
        std::function<void(int)> fn;
    };

    void apply_scene_load();
    void run_starts();
    void run_updates();
    void run_due_waits();
    void run_removals();
    void drop_orphans();
    void destroy_now(GameObject& o);
    void begin_build() { ++build_depth_; }
    void end_build();
    void run_create(Behaviour& b);
    // The objects of one build. Entries past `size` keep their path's room for the
    // next build at this depth, so building a template copy allocates nothing.
    struct MadeList {
        std::vector<Made> items;
        std::size_t size = 0;
        Made& add();
    };
    MadeList& begin_made_list();
    void end_made_list() { --made_depth_; }
    GameObject& instantiate_tree(const ObjectDesc& desc, GameObject* parent, std::size_t parent_made,
                                 std::string_view name, MadeList& made, std::vector<std::string>& errors);
    void apply_fields(MadeList& made, std::vector<std::string>& errors);
    GameObject& create_named(std::string_view name);
    void reserve_template_blocks();
    void reserve_lists();
    GameObject* build_one(const ObjectDesc& desc, GameObject* parent, std::vector<std::string>* errors,
                          const std::string* clone_name, const Vec3* pos, const float* rot);

    std::vector<std::unique_ptr<MadeList>> made_lists_;  // one per build depth (a create hook may spawn)
    std::size_t made_depth_ = 0;
    std::string clone_name_;             // "<template>(Clone)" of the spawn being built
    // Names too long to be kept inside a string, given back by removed objects:
    // a spawned copy's name takes one of them instead of a new heap block.
    std::vector<std::string> spare_names_;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::size_t live_count_ = 0;
    std::vector<Component*> components_;      // creation order; null once freed
    std::vector<Behaviour*> behaviours_;      // creation order; null once freed
    std::vector<Behaviour*> create_queue_;    // on-create hooks held back during a build
    std::vector<Behaviour*> create_batch_;    // the queue's last batch, kept for its room
    std::size_t dead_components_ = 0;         // null entries in components_
    // The components of one type (and its subtypes) that for_each asked for, in
    // creation order, as indices into components_ with the pointer already cast.
    struct TypeList {
        const std::type_info* type;
        void* (*cast)(Component*);
        std::vector<std::pair<std::size_t, void*>> members;
    };
    mutable std::vector<std::unique_ptr<TypeList>> type_lists_;
    TypeList& type_list(const std::type_info& type, void* (*cast)(Component*)) const;
    struct Removal {
        Obj object;
        std::int64_t due;
    };
    std::vector<Removal> removals_;
    std::vector<Obj> order_;  // live objects in creation order (may hold dead handles)

    std::vector<Pending> pending_;
    std::vector<Pending> due_scratch_, rest_scratch_;  // kept to spare a tick's allocations
    std::vector<Obj> removal_scratch_;
    std::uint64_t pending_order_ = 0;
    std::vector<SeqEntry> sequences_;  // sorted by id
    std::uint64_t next_seq_id_ = 1;
    std::vector<Listener> scene_listeners_;

    std::int64_t tick_count_ = 0;
    std::int64_t clock_ = 0;
    float time_scale_ = 1;
    float frame_time_ = 0;
    int build_depth_ = 0;
    bool freeing_ = false;

    std::vector<std::string> scene_names_;
    int active_scene_ = -1;
    int pending_scene_ = -1;
    std::function<bool(int)> scene_gate_;
    int fallback_scene_ = -1;
    std::string load_error_;
    SceneSource* scene_source_ = nullptr;

    std::unique_ptr<ProgressStore> store_;
    std::unique_ptr<PhysicsService> physics_;
    Input input_;
    Random random_;
};

template <class T, class Fn>
void World::for_each(Fn&& fn) const {
    const TypeList& list = type_list(typeid(T), [](Component* c) -> void* { return dynamic_cast<T*>(c); });
    // By index: `fn` may add components, which appends to the list.
    for (std::size_t i = 0; i < list.members.size(); ++i) {
        const auto [index, typed] = list.members[i];
        Component* c = components_[index];
        if (c && object_active(*c)) fn(*static_cast<T*>(typed));
    }
}

}  // namespace engine
