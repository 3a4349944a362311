/*
 * Keeps objects in reusable slots and reaches them through handles, and drives them tick by tick.
 * Component and behaviour lists stay in creation order and get a null where an entry is freed, so
 * the loops by index survive hooks that create or destroy; run_removals closes the gaps later.
 * Calls to remove and load_scene only leave a request, which tick carries out at a fixed point:
 * loads near its start, removals at its end. The destructor, scene loads and due removals all free
 * objects through destroy_now.
 */
#include "platform/world.hpp"

// The world's objects and their removal, scene loads, and the tick. Building
// objects from data is in world_build.cpp; sequences, waits and delayed calls
// in world_timers.cpp.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"

namespace engine {

namespace {
World* g_current = nullptr;
std::uint32_t g_next_serial = 1;  // never reused, so stale handles never match
}  // namespace

// Rounds to the nearest clock unit: 0.5 seconds is 30000 units, which is 30 ticks at time scale 1.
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
    spare_names_.reserve(kWaits);
    clone_name_.reserve(64);
}

World::~World() {
    // Free every object while this world still resolves handles, so components
    // that look at other objects on the way out see consistent state.
    World* previous = g_current;
    g_current = this;
    freeing_ = true;
    // Suspended sequences go first, while the objects their locals may refer to still exist. The
    // list is then cleared so that destroy_now does not destroy the same handles again.
    for (SeqEntry& entry : sequences_) entry.handle.destroy();
    sequences_.clear();
    // Only roots are asked for, since destroy_now takes the children along. It leaves order_
    // itself alone, so walking the list here is fine.
    for (Obj h : order_)
        if (GameObject* o = get(h); o && !o->parent()) destroy_now(*o);
    g_current = previous == this ? nullptr : previous;
}

// ---------------------------------------------------------------------------
// objects

GameObject& World::create(std::string name) { return create_named(name); }

// A name that fits inside the string object needs no heap block and skips the search for a spare.
GameObject& World::create_named(std::string_view name) {
    std::string kept;
    if (name.size() > kept.capacity()) {
        // The last spare with room enough: spawned copies of one template come and
        // go together, so it is usually the last one given back.
        for (std::size_t i = spare_names_.size(); i-- > 0;)
            if (spare_names_[i].capacity() >= name.size()) {
                kept = std::move(spare_names_[i]);
                // The last spare fills the hole, so no other entry has to shift; the order of the
                // spares carries no meaning that must hold.
                spare_names_[i] = std::move(spare_names_.back());
                spare_names_.pop_back();
                break;
            }
    }
    kept.assign(name);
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
    slots_[slot].object = std::make_unique<GameObject>(*this, Obj{slot, serial}, std::move(kept));
    ++live_count_;
    order_.push_back(Obj{slot, serial});
    return *slots_[slot].object;
}

// A handle resolves only while its slot holds the same serial. If slot 3 held serial 7 and was
// reused with serial 12, the old handle (3, 7) gives null instead of the newcomer.
GameObject* World::get(Obj o) const {
    if (o.slot() >= slots_.size()) return nullptr;
    const Slot& s = slots_[o.slot()];
    return s.serial == o.serial() ? s.object.get() : nullptr;
}

// Builds the list on the first request for a type by casting every live component once; from then
// on register_component keeps it up to date. Each member stores its index in components_ beside
// the cast pointer, so a visitor can see there that the component has been freed.
World::TypeList& World::type_list(const std::type_info& type, void* (*cast)(Component*)) const {
    for (auto& l : type_lists_)
        if (l->type == &type || *l->type == type) return *l;
    auto list = std::make_unique<TypeList>();
    list->type = &type;
    list->cast = cast;
    list->members.reserve(components_.capacity());  // never more members than components
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i])
            if (void* t = cast(c)) list->members.emplace_back(i, t);
    // Lists are held by pointer, so the reference a running for_each uses stays valid when its
    // callback asks for another type and this vector grows.
    type_lists_.push_back(std::move(list));
    return *type_lists_.back();
}

void World::register_component(Component& c) {
    // The component remembers its position so that destroy_now can null the entry without a
    // search.
    c.world_index_ = components_.size();
    components_.push_back(&c);
    for (auto& l : type_lists_)
        if (void* t = l->cast(&c)) l->members.emplace_back(c.world_index_, t);
    if (auto* b = c.as_behaviour()) {
        b->behaviour_index_ = behaviours_.size();
        behaviours_.push_back(b);
        // During a build the hook waits in the queue; outside one it runs at once, by which time
        // the component is already in every list.
        if (building())
            create_queue_.push_back(b);
        else
            run_create(*b);
    }
}


void World::remove(Obj o, float delay) {
    GameObject* obj = get(o);
    if (!obj) return;
    // Due times are on the scaled clock: a delay of 2 seconds asked for at 60000 falls due at
    // 180000, and waits longer in real time when the game is slowed.
    std::int64_t due = clock_ + (delay > 0 ? to_units(delay) : 0);
    // Only an immediate request sets the flag, which run_starts reads; an object with a delayed
    // removal still starts and runs until then.
    if (delay <= 0) obj->removal_pending_ = true;
    for (Removal& r : removals_)
        if (r.object == o) {
            // The earlier time wins: a request for 180000 followed by one for 90000 leaves 90000,
            // and the reverse order does too.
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

// The result is a copy, so callers such as apply_scene_load can destroy objects while walking it.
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
        // A child that resolved has already taken itself off. A handle that no longer resolves
        // must be dropped here, or the loop would meet it at the front forever.
        if (!o.children_.empty() && o.children_.front() == k) o.children_.erase(o.children_.begin());
    }
    if (GameObject* p = o.parent()) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), o.handle()), sib.end());
    }
    // The removal hooks run before anything is taken apart: the handle still resolves and all the
    // object's components are still there.
    for (auto& c : o.components_) c->on_removed();
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [&](SeqEntry& e) {
                                        if (e.owner != o.handle()) return false;
                                        e.handle.destroy();
                                        return true;
                                    }),
                     sequences_.end());
    for (auto& c : o.components_) {
        // Nulled, not erased: loops over these lists may be running, and the indices stored in
        // other components and in the type lists must stay right.
        components_[c->world_index_] = nullptr;
        ++dead_components_;
        if (auto* b = c->as_behaviour()) {
            behaviours_[b->behaviour_index_] = nullptr;
            // An object can go while its create hook is still queued, as when a scene build fails;
            // the null keeps a freed behaviour out of the queue.
            std::replace(create_queue_.begin(), create_queue_.end(), b, static_cast<Behaviour*>(nullptr));
        }
    }
    Obj h = o.handle();
    // The slot is closed before the object is freed, so during its destructors its own handle
    // already gives null.
    slots_[h.slot()].serial = 0;
    std::unique_ptr<GameObject> dead = std::move(slots_[h.slot()].object);
    free_slots_.push_back(h.slot());
    --live_count_;
    // Only names with a heap block of their own are worth keeping, and the limit on the count
    // keeps this list from growing.
    if (dead->name.capacity() > std::string().capacity() && spare_names_.size() < spare_names_.capacity())
        spare_names_.push_back(std::move(dead->name));
    dead.reset();
}

// ---------------------------------------------------------------------------
// scenes

int World::scene_index(std::string_view name) const {
    for (std::size_t i = 0; i < scene_names_.size(); ++i)
        if (scene_names_[i] == name) return int(i);
    return scene_source_ ? scene_source_->extra_scene_index(name) : -1;
}

// A negative index cancels a waiting load, since tick acts only on 0 and above.
void World::load_scene(int index) { pending_scene_ = index; }

void World::load_scene(std::string_view name) {
    int i = scene_index(name);
    if (i < 0) {
        std::fprintf(stderr, "scene '%.*s' is not in the scene list\n", int(name.size()), name.data());
        // An unknown name leaves an earlier request standing.
        return;
    }
    pending_scene_ = i;
}

// Gives an empty name before the first load and for a development scene, whose index lies past the
// list.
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
    // Cleared before anything else runs, so a scene requested during this load is kept and handled
    // by a later tick.
    pending_scene_ = -1;
    // Persistence is asked of roots only: a child stays or goes with its root, whatever its own
    // setting.
    for (Obj h : objects())
        if (GameObject* o = get(h); o && !o->parent() && !o->persistent()) destroy_now(*o);
    removals_.erase(std::remove_if(removals_.begin(), removals_.end(), [&](const Removal& r) { return !get(r.object); }),
                    removals_.end());
    drop_orphans();

    // The survivors are noted here, so that a failed build can be told apart from them and removed
    // alone.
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
        // A fallback scene that itself fails is not requested again, which would otherwise repeat
        // the failure on every tick.
        if (fallback_scene_ >= 0 && index != fallback_scene_ && std::size_t(fallback_scene_) < scene_names_.size()) {
            std::fprintf(stderr, "going back to '%s'\n", scene_names_[std::size_t(fallback_scene_)].c_str());
            pending_scene_ = fallback_scene_;
        }
    }
    end_build();
    active_scene_ = index;
    reserve_template_blocks();
    reserve_lists();

    // A copy, because a listener may register another one, and that could move the vector while it
    // is being walked.
    std::vector<Listener> listeners = scene_listeners_;
    for (auto& l : listeners)
        if (l.owner) l.fn(index);
    scene_listeners_.erase(std::remove_if(scene_listeners_.begin(), scene_listeners_.end(),
                                          [](const Listener& l) { return !l.owner; }),
                           scene_listeners_.end());
}

void World::reserve_lists() {
    // The creation-order lists are compacted once half of them is dead (see
    // run_removals), so twice what lives now, and some, is all play will need.
    constexpr std::size_t kSlack = 256;
    const std::size_t live_components = components_.size() - dead_components_;
    // 1000 live components get room for 2256. Reserving never shrinks a list, so a smaller scene
    // keeps the room of a bigger one.
    components_.reserve(2 * live_components + kSlack);
    behaviours_.reserve(2 * live_components + kSlack);
    for (auto& l : type_lists_) l->members.reserve(2 * l->members.size() + kSlack);
    order_.reserve(2 * live_count_ + kSlack);
    slots_.reserve(slots_.size() + kSlack);
    // With as much room as there are slots, giving slots back does not allocate even if all of
    // them are freed.
    free_slots_.reserve(slots_.capacity());
    create_queue_.reserve(kSlack);
    create_batch_.reserve(kSlack);
    sequences_.reserve(2 * sequences_.size() + kSlack);
    // Spare names for the first copies of each template (later ones reuse the
    // names that removed copies give back).
    constexpr std::size_t kSpareNames = 32, kNameRoom = 48;
    while (spare_names_.size() < kSpareNames) {
        spare_names_.emplace_back();
        spare_names_.back().reserve(kNameRoom);
    }
}

LiveCounts World::live_counts() const {
    LiveCounts c;
    c.objects = live_count_;
    c.components = components_.size() - dead_components_;
    c.sequences = sequences_.size();
    for (const Pending& p : pending_) {
        // Climbs to the root, because the root decides whether the object outlives a scene load.
        const GameObject* o = get(p.owner);
        while (o && o->parent()) o = o->parent();
        // The condition picks which counter goes up: persistent owners first, then sequence waits
        // by their non-zero id, then delayed calls. An entry whose owner is gone counts as one of
        // the last two.
        ++(o && o->persistent() ? c.persistent_timers : p.seq_id ? c.waits : c.delayed_calls);
    }
    c.scene_listeners = scene_listeners_.size();
    if (physics_) physics_->count(c);
    return c;
}

// ---------------------------------------------------------------------------
// the tick

void World::run_starts() {
    // The count is fixed before the loop, so a behaviour added by a start hook waits for the next
    // tick. One that is disabled or inactive stays unstarted and is tried again each tick.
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
        // A behaviour created during this pass or the starts before it has not started yet, so its
        // first update comes in the next tick at the earliest.
        if (b && b->started_ && b->enabled && b->object().active()) b->on_update();
    }
}

void World::run_removals() {
    // Due handles are copied out first, because removal hooks may call remove and change
    // removals_. What they add waits for the next tick's pass.
    std::vector<Obj>& go = removal_scratch_;
    go.clear();
    for (auto& r : removals_)
        if (r.due <= clock_) go.push_back(r.object);
    if (!go.empty()) {
        removals_.erase(std::remove_if(removals_.begin(), removals_.end(), [&](const Removal& r) { return r.due <= clock_; }),
                        removals_.end());
        // An object may already have gone with its parent earlier in this loop, hence the lookup.
        for (Obj h : go)
            if (GameObject* o = get(h)) destroy_now(*o);
        drop_orphans();
    }
    // Keep the bookkeeping lists short once many objects have gone.
    auto compact_order = [&] {
        order_.erase(std::remove_if(order_.begin(), order_.end(), [&](Obj h) { return !get(h); }), order_.end());
    };
    // With 100 live objects, this runs once the list reaches 265 entries; the added 64 keeps small
    // worlds from compacting over and over.
    if (order_.size() > 2 * live_count_ + 64) compact_order();
    if (dead_components_ > components_.size() / 2 + 64) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        dead_components_ = 0;
        // Positions have shifted, and destroy_now nulls entries by these indices, so they must be
        // renumbered before anything else is freed.
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->world_index_ = i;
        // Their indices are stale: refill each list in place (keeping its room).
        for (auto& l : type_lists_) {
            l->members.clear();
            for (std::size_t i = 0; i < components_.size(); ++i)
                if (void* t = l->cast(components_[i])) l->members.emplace_back(i, t);
        }
        behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
        for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviour_index_ = i;
    }
}

void World::tick() {
    // Handles resolve against one current world, so with several worlds each claims that role
    // before its hooks run.
    g_current = this;
    input_.begin_tick();
    // While the gate refuses, the request stays pending and is asked about again next tick.
    if (pending_scene_ >= 0 && (!scene_gate_ || scene_gate_(pending_scene_))) apply_scene_load();

    ++tick_count_;
    // Read once, after any scene load: a hook that changes the scale later in this tick affects
    // the next one. At 0.5 the clock advances by 500 units.
    float scale = time_scale_;
    clock_ += std::llround(double(kUnitsPerTick) * scale);
    frame_time_ = kTick * scale;

    // At scale 0 physics stands still, but starts and updates below still run, with a frame time
    // of 0, so a behaviour can end the pause.
    if (scale > 0) {
        std::size_t n = behaviours_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours_[i];
            if (b && b->started_ && b->enabled && b->object().active()) b->on_physics_step();
        }
        if (physics_) physics_->step(frame_time_);
    }
    // Starts come before updates, so objects of a scene loaded above get both in this tick, though
    // no physics hook until the next. Removals come last, so an object removed by a hook can still
    // be used for the rest of the tick.
    run_starts();
    run_updates();
    run_due_waits();
    run_removals();
}

void World::run_ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
}

}  // namespace engine
