#include "platform/world.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/registry.hpp"

namespace engine {

namespace {
World* g_current = nullptr;
std::uint32_t g_next_serial = 1;  // never reused, so stale handles never match

constexpr std::int64_t kNever = INT64_MAX;
}  // namespace

std::int64_t World::to_units(float seconds) {
    return std::llround(double(seconds) * double(kUnitsPerSecond));
}

World* World::current() { return g_current; }

bool World::object_active(const Component& c) { return c.object().active(); }

World::World(std::unique_ptr<ProgressStore> store, std::uint64_t seed)
    : store_(store ? std::move(store) : make_memory_store()), random_(seed) {
    g_current = this;
    // Room for a busy level's waits and removals, so play does not grow the lists.
    constexpr std::size_t kWaits = 256, kRemovals = 64;
    pending_.reserve(kWaits);
    due_scratch_.reserve(kWaits);
    rest_scratch_.reserve(kWaits);
    removals_.reserve(kRemovals);
    removal_scratch_.reserve(kRemovals);
    free_slots_.reserve(kWaits);
}

World::~World() {
    // Free every object while this world still resolves handles, so components
    // that look at other objects on the way out see consistent state.
    World* previous = g_current;
    g_current = this;
    freeing_ = true;
    for (SeqEntry& entry : sequences_) entry.handle.destroy();
    sequences_.clear();
    for (Obj h : order_)
        if (GameObject* o = get(h); o && !o->parent()) destroy_now(*o);
    g_current = previous == this ? nullptr : previous;
}

// ---------------------------------------------------------------------------
// objects

GameObject& World::create(std::string name) {
    std::uint32_t slot;
    if (!free_slots_.empty()) {
        slot = free_slots_.back();
        free_slots_.pop_back();
    } else {
        slot = std::uint32_t(slots_.size());
        slots_.emplace_back();
    }
    std::uint32_t serial = g_next_serial++;
    slots_[slot].serial = serial;
    slots_[slot].object = std::make_unique<GameObject>(*this, Obj{slot, serial}, std::move(name));
    ++live_count_;
    order_.push_back(Obj{slot, serial});
    return *slots_[slot].object;
}

GameObject* World::get(Obj o) const {
    if (o.slot() >= slots_.size()) return nullptr;
    const Slot& s = slots_[o.slot()];
    return s.serial == o.serial() ? s.object.get() : nullptr;
}

World::TypeList& World::type_list(const std::type_info& type, void* (*cast)(Component*)) const {
    for (auto& l : type_lists_)
        if (l->type == &type || *l->type == type) return *l;
    auto list = std::make_unique<TypeList>();
    list->type = &type;
    list->cast = cast;
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i])
            if (void* t = cast(c)) list->members.emplace_back(i, t);
    type_lists_.push_back(std::move(list));
    return *type_lists_.back();
}

void World::register_component(Component& c) {
    c.world_index_ = components_.size();
    components_.push_back(&c);
    for (auto& l : type_lists_)
        if (void* t = l->cast(&c)) l->members.emplace_back(c.world_index_, t);
    if (auto* b = c.as_behaviour()) {
        b->behaviour_index_ = behaviours_.size();
        behaviours_.push_back(b);
        if (building())
            create_queue_.push_back(b);
        else
            run_create(*b);
    }
}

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

void World::remove(Obj o, float delay) {
    GameObject* obj = get(o);
    if (!obj) return;
    std::int64_t due = clock_ + (delay > 0 ? to_units(delay) : 0);
    if (delay <= 0) obj->removal_pending_ = true;
    for (Removal& r : removals_)
        if (r.object == o) {
            r.due = std::min(r.due, due);
            return;
        }
    removals_.push_back({o, due});
}

namespace {
template <class Pred>
Obj first_object(const std::vector<Obj>& order, Pred pred) {
    for (Obj h : order)
        if (GameObject* o = h.get(); o && pred(*o)) return h;
    return {};
}
}  // namespace

Obj World::find(std::string_view name) const {
    return first_object(order_, [&](GameObject& o) { return o.name == name && o.active(); });
}

Obj World::find_any(std::string_view name) const {
    return first_object(order_, [&](GameObject& o) { return o.name == name; });
}

Obj World::find_tag(std::string_view tag) const {
    return first_object(order_, [&](GameObject& o) { return o.tag == tag && o.active(); });
}

std::vector<Obj> World::find_all_tag(std::string_view tag) const {
    std::vector<Obj> out;
    for (Obj h : order_)
        if (GameObject* o = get(h); o && o->tag == tag && o->active()) out.push_back(h);
    return out;
}

std::vector<Obj> World::objects() const {
    std::vector<Obj> out;
    for (Obj h : order_)
        if (get(h)) out.push_back(h);
    return out;
}

void World::destroy_now(GameObject& o) {
    // Children first, so a parent's components still exist while theirs go.
    // Each child takes itself off this list as it goes (no copy of the list).
    while (!o.children_.empty()) {
        const Obj k = o.children_.front();
        if (GameObject* c = get(k)) destroy_now(*c);
        if (!o.children_.empty() && o.children_.front() == k) o.children_.erase(o.children_.begin());
    }
    if (GameObject* p = o.parent()) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), o.handle()), sib.end());
    }
    for (auto& c : o.components_) c->on_removed();
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [&](SeqEntry& e) {
                                        if (e.owner != o.handle()) return false;
                                        e.handle.destroy();
                                        return true;
                                    }),
                     sequences_.end());
    for (auto& c : o.components_) {
        components_[c->world_index_] = nullptr;
        ++dead_components_;
        if (auto* b = c->as_behaviour()) {
            behaviours_[b->behaviour_index_] = nullptr;
            std::replace(create_queue_.begin(), create_queue_.end(), b, static_cast<Behaviour*>(nullptr));
        }
    }
    Obj h = o.handle();
    slots_[h.slot()].serial = 0;
    std::unique_ptr<GameObject> dead = std::move(slots_[h.slot()].object);
    free_slots_.push_back(h.slot());
    --live_count_;
    dead.reset();
}

// ---------------------------------------------------------------------------
// scenes

int World::scene_index(std::string_view name) const {
    for (std::size_t i = 0; i < scene_names_.size(); ++i)
        if (scene_names_[i] == name) return int(i);
    return scene_source_ ? scene_source_->extra_scene_index(name) : -1;
}

void World::load_scene(int index) { pending_scene_ = index; }

void World::load_scene(std::string_view name) {
    int i = scene_index(name);
    if (i < 0) {
        std::fprintf(stderr, "scene '%.*s' is not in the scene list\n", int(name.size()), name.data());
        return;
    }
    pending_scene_ = i;
}

const std::string& World::active_scene_name() const {
    static const std::string none;
    return active_scene_ >= 0 && std::size_t(active_scene_) < scene_names_.size() ? scene_names_[active_scene_]
                                                                                   : none;
}

void World::on_scene_loaded(Obj owner, std::function<void(int)> fn) {
    scene_listeners_.push_back({owner, std::move(fn)});
}

const Template* World::find_template(std::string_view name) const {
    return scene_source_ ? scene_source_->find_template(name) : nullptr;
}

void World::apply_scene_load() {
    int index = pending_scene_;
    pending_scene_ = -1;
    for (Obj h : objects())
        if (GameObject* o = get(h); o && !o->parent() && !o->persistent()) destroy_now(*o);
    removals_.erase(std::remove_if(removals_.begin(), removals_.end(), [&](const Removal& r) { return !get(r.object); }),
                    removals_.end());
    drop_orphans();

    std::vector<Obj> before = objects();
    load_error_.clear();
    begin_build();
    if (scene_source_) load_error_ = scene_source_->build_scene(*this, index);
    if (!load_error_.empty()) {
        // Never run half a scene: whatever was built goes before any hook runs.
        for (Obj h : objects())
            if (GameObject* o = get(h); o && !o->parent() && std::find(before.begin(), before.end(), h) == before.end())
                destroy_now(*o);
        std::fprintf(stderr, "%s\n", load_error_.c_str());
        if (fallback_scene_ >= 0 && index != fallback_scene_ && std::size_t(fallback_scene_) < scene_names_.size()) {
            std::fprintf(stderr, "going back to '%s'\n", scene_names_[std::size_t(fallback_scene_)].c_str());
            pending_scene_ = fallback_scene_;
        }
    }
    end_build();
    active_scene_ = index;

    std::vector<Listener> listeners = scene_listeners_;
    for (auto& l : listeners)
        if (l.owner) l.fn(index);
    scene_listeners_.erase(std::remove_if(scene_listeners_.begin(), scene_listeners_.end(),
                                          [](const Listener& l) { return !l.owner; }),
                           scene_listeners_.end());
}

// ---------------------------------------------------------------------------
// sequences and delayed calls

// The waits, delayed calls and scene listeners of removed objects would never
// run: dropped as their owners go, instead of being held until their time comes
// (a long wait would keep every restart's leftovers).
void World::drop_orphans() {
    auto orphan = [&](const auto& entry) { return !get(entry.owner); };
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), orphan), pending_.end());
    scene_listeners_.erase(std::remove_if(scene_listeners_.begin(), scene_listeners_.end(), orphan),
                           scene_listeners_.end());
}

LiveCounts World::live_counts() const {
    LiveCounts c;
    c.objects = live_count_;
    c.components = components_.size() - dead_components_;
    c.sequences = sequences_.size();
    for (const Pending& p : pending_) {
        const GameObject* o = get(p.owner);
        while (o && o->parent()) o = o->parent();
        ++(o && o->persistent() ? c.persistent_timers : p.seq_id ? c.waits : c.delayed_calls);
    }
    c.scene_listeners = scene_listeners_.size();
    if (physics_) physics_->count(c);
    return c;
}

void World::start_sequence(Sequence s, Obj owner) {
    Sequence::handle_type h = s.release();
    if (!h) return;
    if (!get(owner)) {
        h.destroy();
        return;
    }
    std::uint64_t id = next_seq_id_++;
    h.promise().world = this;
    h.promise().id = id;
    sequences_.push_back({id, h, owner});
    h.resume();
    if (h.done()) {
        erase_sequence(id);
        h.destroy();
    }
}

World::SeqEntry* World::find_sequence(std::uint64_t id) {
    auto it = std::lower_bound(sequences_.begin(), sequences_.end(), id,
                               [](const SeqEntry& e, std::uint64_t v) { return e.id < v; });
    return it != sequences_.end() && it->id == id ? &*it : nullptr;
}

void World::erase_sequence(std::uint64_t id) {
    if (SeqEntry* e = find_sequence(id)) sequences_.erase(sequences_.begin() + (e - sequences_.data()));
}

void Wait::await_suspend(Sequence::handle_type h) const {
    h.promise().world->schedule_resume(h.promise().id, units);
}

void World::schedule_resume(std::uint64_t seq_id, std::int64_t units) {
    SeqEntry* e = find_sequence(seq_id);
    if (!e) return;
    pending_.push_back({clock_ + std::max<std::int64_t>(units, 0), tick_count_, pending_order_++, e->owner, seq_id, {}});
}

void World::call_later(Obj owner, float delay, std::function<void()> fn) {
    pending_.push_back({clock_ + std::max<std::int64_t>(to_units(delay), 0), tick_count_, pending_order_++, owner,
                        0, std::move(fn)});
}

void World::call_method_later(Obj owner, float delay, void* target, MethodThunk thunk, const void* method,
                              std::size_t method_size) {
    Pending p{clock_ + std::max<std::int64_t>(to_units(delay), 0), tick_count_, pending_order_++, owner, 0, {}};
    p.target = target;
    p.thunk = thunk;
    std::memcpy(p.method, method, std::min(method_size, kMethodBytes));
    pending_.push_back(std::move(p));
}

void World::run_due_waits() {
    auto ready = [&](const Pending& p) { return p.due <= clock_ && p.scheduled_tick < tick_count_; };
    if (std::none_of(pending_.begin(), pending_.end(), ready)) return;
    // Scratch lists kept between ticks: a tick that runs waits allocates nothing.
    std::vector<Pending> due, rest;
    due.swap(due_scratch_);
    rest.swap(rest_scratch_);
    due.clear();
    rest.clear();
    for (auto& p : pending_) (ready(p) ? due : rest).push_back(std::move(p));
    pending_.swap(rest);
    rest.clear();
    rest_scratch_.swap(rest);
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (Pending& p : due) {
        if (!get(p.owner)) continue;
        if (p.seq_id == 0) {
            if (p.thunk)
                p.thunk(p.target, p.method);
            else
                p.call();
            continue;
        }
        SeqEntry* e = find_sequence(p.seq_id);
        if (!e) continue;
        Sequence::handle_type h = e->handle;  // the entry may move while the step runs
        h.resume();
        if (h.done()) {
            erase_sequence(p.seq_id);
            h.destroy();
        }
    }
    due.clear();  // drops the calls, keeps the room
    if (due_scratch_.capacity() < due.capacity()) due_scratch_.swap(due);
}

// ---------------------------------------------------------------------------
// the tick

void World::run_starts() {
    std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        // An object already on its way out (a duplicate singleton, say) never starts.
        if (b && !b->started_ && b->enabled && b->object().active() && !b->object().removal_pending()) {
            b->started_ = true;
            b->on_start();
        }
    }
}

void World::run_updates() {
    std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->enabled && b->object().active()) b->on_update();
    }
}

void World::run_removals() {
    std::vector<Obj>& go = removal_scratch_;
    go.clear();
    for (auto& r : removals_)
        if (r.due <= clock_) go.push_back(r.object);
    if (!go.empty()) {
        removals_.erase(std::remove_if(removals_.begin(), removals_.end(), [&](const Removal& r) { return r.due <= clock_; }),
                        removals_.end());
        for (Obj h : go)
            if (GameObject* o = get(h)) destroy_now(*o);
        drop_orphans();
    }
    // Keep the bookkeeping lists short once many objects have gone.
    auto compact_order = [&] {
        order_.erase(std::remove_if(order_.begin(), order_.end(), [&](Obj h) { return !get(h); }), order_.end());
    };
    if (order_.size() > 2 * live_count_ + 64) compact_order();
    if (dead_components_ > components_.size() / 2 + 64) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        dead_components_ = 0;
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->world_index_ = i;
        type_lists_.clear();  // their indices are stale; each is rebuilt when next asked for
        behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
        for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviour_index_ = i;
    }
}

void World::tick() {
    g_current = this;
    input_.begin_tick();
    if (pending_scene_ >= 0) apply_scene_load();

    ++tick_count_;
    float scale = time_scale_;
    clock_ += std::llround(double(kUnitsPerTick) * scale);
    frame_time_ = kTick * scale;

    if (scale > 0) {
        std::size_t n = behaviours_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours_[i];
            if (b && b->started_ && b->enabled && b->object().active()) b->on_physics_step();
        }
        if (physics_) physics_->step(frame_time_);
    }
    run_starts();
    run_updates();
    run_due_waits();
    run_removals();
}

void World::run_ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
}

}  // namespace engine
