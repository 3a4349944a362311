#include "platform/world.hpp"

// Timers: sequences, their waits and delayed calls, all on the world's clock.
#include <algorithm>
#include <cstring>

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"

namespace engine {

// The waits, delayed calls and scene listeners of removed objects would never
// run: dropped as their owners go, instead of being held until their time comes
// (a long wait would keep every restart's leftovers).
void World::drop_orphans() {
    auto orphan = [&](const auto& entry) { return !get(entry.owner); };
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), orphan), pending_.end());
    scene_listeners_.erase(std::remove_if(scene_listeners_.begin(), scene_listeners_.end(), orphan),
                           scene_listeners_.end());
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

}  // namespace engine
