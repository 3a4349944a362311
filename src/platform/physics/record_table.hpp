#pragma once
// The physics service's records (one per body, one per collider), kept two ways:
// in id order, which is creation order, so every walk over them repeats run to
// run; and in an open-addressing index, so that finding one by id (a fixture's,
// a component's, a touching pair's) costs the same in a crowd as in an empty
// level. Removal only clears the record's place in the order; the holes are
// closed by `compact`, which the owner calls where nothing is walking the table.
//
// Ids are never 0 and each new one is above every id added before.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

template <class Rec>
class RecordTable {
public:
    RecordTable() { rehash(kMinSlots); }

    /// @brief The record with this id, or null.
    Rec* find(std::uint32_t id) const {
        if (id == 0) return nullptr;
        for (std::size_t i = home(id);; i = (i + 1) & mask_) {
            if (slots_[i].id == id) return slots_[i].rec;
            if (slots_[i].id == 0) return nullptr;
        }
    }

    /// @brief Takes the record (its id above every id so far) and returns it.
    Rec& add(std::unique_ptr<Rec> r) {
        if (2 * (live_ + 1) > slots_.size()) rehash(2 * slots_.size());
        Rec& out = *r;
        place(out.id, &out);
        ids_.push_back(out.id);
        order_.push_back(std::move(r));
        ++live_;
        return out;
    }

    /// @brief Drops the record with this id (nothing if there is none).
    void erase(std::uint32_t id) {
        Rec* r = find(id);
        if (!r) return;
        unplace(id);
        --live_;
        // Ids ascend along the order (holes keep theirs), so the place is found by halving.
        const auto at = std::lower_bound(ids_.begin(), ids_.end(), id) - ids_.begin();
        order_[std::size_t(at)].reset();
    }

    /// @brief Closes the holes removals left in the order.
    void compact() {
        if (order_.size() == live_) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < order_.size(); ++i)
            if (order_[i]) {
                ids_[kept] = ids_[i];
                order_[kept++] = std::move(order_[i]);
            }
        order_.resize(kept);
        ids_.resize(kept);
    }

    void reserve(std::size_t records) {
        order_.reserve(records);
        ids_.reserve(records);
        std::size_t want = kMinSlots;
        while (want < 2 * records) want *= 2;
        if (want > slots_.size()) rehash(want);
    }

    std::size_t size() const { return live_; }

    /// @brief Walks the live records in id order.
    class Iterator {
    public:
        using Inner = typename std::vector<std::unique_ptr<Rec>>::const_iterator;
        Iterator(Inner at, Inner end) : at_(at), end_(end) { skip(); }
        Rec& operator*() const { return **at_; }
        Iterator& operator++() {
            ++at_;
            skip();
            return *this;
        }
        bool operator!=(const Iterator& o) const { return at_ != o.at_; }

    private:
        void skip() {
            while (at_ != end_ && !*at_) ++at_;
        }
        Inner at_, end_;
    };
    Iterator begin() const { return {order_.begin(), order_.end()}; }
    Iterator end() const { return {order_.end(), order_.end()}; }

private:
    static constexpr std::size_t kMinSlots = 16;
    struct Slot {
        std::uint32_t id = 0;  // 0: empty
        Rec* rec = nullptr;
    };

    std::size_t home(std::uint32_t id) const {
        return std::size_t((std::uint64_t(id) * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
    }
    void place(std::uint32_t id, Rec* rec) {
        std::size_t i = home(id);
        while (slots_[i].id != 0) i = (i + 1) & mask_;
        slots_[i] = {id, rec};
    }
    void unplace(std::uint32_t id) {
        std::size_t i = home(id);
        while (slots_[i].id != id) i = (i + 1) & mask_;
        // Backward shift: pull later members of the run into the hole, so that a
        // search never stops early at it (no tombstones to pile up).
        for (std::size_t j = (i + 1) & mask_; slots_[j].id != 0; j = (j + 1) & mask_) {
            const std::size_t h = home(slots_[j].id);
            const bool stays = i <= j ? (i < h && h <= j) : (i < h || h <= j);
            if (stays) continue;
            slots_[i] = slots_[j];
            i = j;
        }
        slots_[i] = {};
    }
    void rehash(std::size_t count) {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(count, Slot{});
        mask_ = count - 1;
        shift_ = 64;
        for (std::size_t c = count; c > 1; c >>= 1) --shift_;
        for (const Slot& s : old)
            if (s.id != 0) place(s.id, s.rec);
    }

    std::vector<std::unique_ptr<Rec>> order_;  // ascending ids; null where removed
    std::vector<std::uint32_t> ids_;           // order_'s ids, holes' included
    std::vector<Slot> slots_;                  // a power of two, at most half full
    std::size_t mask_ = 0;
    int shift_ = 64;
    std::size_t live_ = 0;
};

}  // namespace engine
