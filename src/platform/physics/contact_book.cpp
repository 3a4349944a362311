#include "platform/physics/contact_book.hpp"

#include <algorithm>

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/world.hpp"

namespace engine {

ContactBook::ContactBook() = default;
ContactBook::~ContactBook() = default;

void ContactBook::keep_stand_in(std::uint32_t collider_id, const GameObject& o) {
    gone_.push_back(StandIn{collider_id, o.handle(), PoolString(o.name), PoolString(o.tag), o.position(),
                            o.lossy_scale(), o.rotation()});
}

const ContactBook::StandIn* ContactBook::gone(std::uint32_t collider_id) const {
    auto it = std::lower_bound(gone_.begin(), gone_.end(), collider_id,
                               [](const StandIn& s, std::uint32_t id) { return s.collider < id; });
    return it != gone_.end() && it->collider == collider_id ? &*it : nullptr;
}

void ContactBook::reserve(std::size_t pairs) {
    touching_.reserve(pairs);
    next_.reserve(pairs);
    gone_.reserve(pairs);
    ends_.reserve(pairs);
    begins_.reserve(pairs);
    stays_.reserve(pairs);
}

void ContactBook::update(World& world, const TouchList& now) {
    std::vector<Event> ends, begins, stays;
    TouchList next;
    ends.swap(ends_);
    begins.swap(begins_);
    stays.swap(stays_);
    next.swap(next_);
    std::sort(gone_.begin(), gone_.end(), [](const StandIn& x, const StandIn& y) { return x.collider < y.collider; });
    // Both sets are sorted by key: one walk through the two finds every end,
    // begin and stay, in key order.
    std::size_t i = 0, j = 0;
    while (i < touching_.size() || j < now.size()) {
        if (j == now.size() || (i < touching_.size() && touching_[i].first < now[j].first)) {
            ends.push_back({Phase::End, touching_[i].first, touching_[i].second});
            ++i;
        } else if (i == touching_.size() || now[j].first < touching_[i].first) {
            begins.push_back({Phase::Begin, now[j].first, now[j].second});
            next.emplace_back(now[j]);
            ++j;
        } else {
            stays.push_back({Phase::Stay, touching_[i].first, touching_[i].second});
            next.emplace_back(touching_[i]);
            ++i;
            ++j;
        }
    }
    // The new set is in place before any hook runs, so a hook that asks the
    // physics for something sees this step's state.
    touching_.swap(next);
    next.clear();
    for (auto* list : {&ends, &begins, &stays})
        for (const Event& e : *list) deliver(world, e);
    ends.clear();
    begins.clear();
    stays.clear();
    gone_.clear();  // their pairs have all ended now
    ends_.swap(ends);
    begins_.swap(begins);
    stays_.swap(stays);
    next_.swap(next);
}

void ContactBook::call(GameObject& target, GameObject& other, bool overlap, Phase phase) {
    // By index: a hook may add components to its own object.
    for (std::size_t i = 0; i < target.components().size(); ++i) {
        Behaviour* b = target.components()[i]->as_behaviour();
        if (!b || !b->enabled) continue;
        switch (phase) {
            case Phase::Begin: overlap ? b->on_overlap_begin(other) : b->on_contact_begin(other); break;
            case Phase::Stay: overlap ? b->on_overlap_stay(other) : b->on_contact_stay(other); break;
            case Phase::End: overlap ? b->on_overlap_end(other) : b->on_contact_end(other); break;
        }
    }
}

void ContactBook::prepare_stand_ins(World& world) {
    for (auto& g : ghosts_) {
        g = std::make_unique<GameObject>(world, Obj{}, std::string());
        g->name.reserve(64);
        g->tag.reserve(32);
    }
}

GameObject& ContactBook::stand_in(World& world, int side, const StandIn& s) {
    std::unique_ptr<GameObject>& g = ghosts_[side];
    if (!g || &g->world() != &world) prepare_stand_ins(world);
    g->handle_ = s.handle;
    g->name.assign(s.name.data(), s.name.size());
    g->tag.assign(s.tag.data(), s.tag.size());
    g->set_local_position(s.position);
    g->set_local_rotation(s.rotation);
    g->set_local_scale(s.scale);
    return *g;
}

void ContactBook::deliver(World& world, const Event& e) {
    // Objects are only ever destroyed at the world's removal point, never while
    // hooks run, so both pointers hold for the whole delivery.
    GameObject* a = e.touch.a.get();
    GameObject* b = e.touch.b.get();
    const StandIn* gone_a = !a && b ? gone(e.key.a) : nullptr;
    const StandIn* gone_b = !b && a ? gone(e.key.b) : nullptr;
    GameObject* ghost_a = gone_a ? &stand_in(world, 0, *gone_a) : nullptr;
    GameObject* ghost_b = gone_b ? &stand_in(world, 1, *gone_b) : nullptr;
    GameObject* told_a = b ? b : ghost_b;  // what `a` is told it touched
    GameObject* told_b = a ? a : ghost_a;
    if (a && told_a) call(*a, *told_a, e.key.overlap, e.phase);
    if (b && told_b) call(*b, *told_b, e.key.overlap, e.phase);
}

}  // namespace engine
