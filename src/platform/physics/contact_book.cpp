#include "platform/physics/contact_book.hpp"

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/world.hpp"

namespace engine {

void ContactBook::keep_stand_in(std::uint32_t collider_id, const GameObject& o) {
    std::shared_ptr<StandIn> s;
    for (auto& [key, entry] : touching_) {
        if (key.a != collider_id && key.b != collider_id) continue;
        if (!s) s = std::make_shared<StandIn>(
                    StandIn{o.handle(), o.name, o.tag, o.position(), o.lossy_scale(), o.rotation()});
        (key.a == collider_id ? entry.gone_a : entry.gone_b) = s;
    }
}

void ContactBook::update(World& world, const std::map<Key, Touch>& now) {
    std::vector<Event> ends, begins, stays;
    for (auto& [key, entry] : touching_)
        if (!now.count(key)) ends.push_back({Phase::End, key, entry});
    std::map<Key, Entry> next;
    for (auto& [key, touch] : now) {
        auto it = touching_.find(key);
        if (it == touching_.end()) {
            begins.push_back({Phase::Begin, key, Entry{touch, nullptr, nullptr}});
            next.emplace(key, Entry{touch, nullptr, nullptr});
        } else {
            stays.push_back({Phase::Stay, key, it->second});
            next.emplace(key, it->second);
        }
    }
    // The new set is in place before any hook runs, so a hook that asks the
    // physics for something sees this step's state.
    touching_.swap(next);
    for (auto* list : {&ends, &begins, &stays})
        for (const Event& e : *list) deliver(world, e);
}

void ContactBook::call(GameObject& target, GameObject& other, bool overlap, Phase phase) {
    // By index: a hook may add components to its own object.
    for (std::size_t i = 0; i < target.components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(target.components()[i].get());
        if (!b || !b->enabled) continue;
        switch (phase) {
            case Phase::Begin: overlap ? b->on_overlap_begin(other) : b->on_contact_begin(other); break;
            case Phase::Stay: overlap ? b->on_overlap_stay(other) : b->on_contact_stay(other); break;
            case Phase::End: overlap ? b->on_overlap_end(other) : b->on_contact_end(other); break;
        }
    }
}

std::unique_ptr<GameObject> ContactBook::make_stand_in(World& world, const StandIn& s) {
    auto o = std::make_unique<GameObject>(world, s.handle, s.name);
    o->tag = s.tag;
    o->set_local_position(s.position);
    o->set_local_rotation(s.rotation);
    o->set_local_scale(s.scale);
    return o;
}

void ContactBook::deliver(World& world, const Event& e) {
    // Objects are only ever destroyed at the world's removal point, never while
    // hooks run, so both pointers hold for the whole delivery.
    GameObject* a = e.entry.touch.a.get();
    GameObject* b = e.entry.touch.b.get();
    std::unique_ptr<GameObject> ghost_a, ghost_b;
    if (!a && e.entry.gone_a) ghost_a = make_stand_in(world, *e.entry.gone_a);
    if (!b && e.entry.gone_b) ghost_b = make_stand_in(world, *e.entry.gone_b);
    GameObject* told_a = b ? b : ghost_b.get();  // what `a` is told it touched
    GameObject* told_b = a ? a : ghost_a.get();
    if (a && told_a) call(*a, *told_a, e.key.overlap, e.phase);
    if (b && told_b) call(*b, *told_b, e.key.overlap, e.phase);
}

}  // namespace engine
