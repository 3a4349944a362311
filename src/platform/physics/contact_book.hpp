#pragma once
// Which colliders touch, step by step, and the hooks that follow from it.
//
// The physics service hands over the complete set of touching pairs after each
// step; the book compares it with the previous set and delivers, in this order:
// every end, then every begin, then every stay. A pair is keyed by its two
// collider ids and its kind (contact or overlap), so a pair whose kind changes
// while touching ends as the one kind and begins as the other.
//
// The sets are vectors sorted by key, and the lists a step needs are kept from
// step to step, so a step whose pairs do not change allocates nothing.
//
// A pair whose collider was removed ends at the next step. Its object no longer
// exists then, so the survivor is passed a stand-in: a detached copy of the
// removed object's name, tag and transform, with a dead handle and no components.
// The copy is taken once per removed collider, whatever number of pairs it had,
// and found by the collider's id when its pairs end.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/block_pool.hpp"
#include "platform/handle.hpp"
#include "platform/vec.hpp"

namespace engine {

class GameObject;
class World;

class ContactBook {
public:
    ContactBook();
    ~ContactBook();
    ContactBook(const ContactBook&) = delete;
    ContactBook& operator=(const ContactBook&) = delete;
    struct Key {
        std::uint32_t a = 0, b = 0;  // collider ids, a < b
        bool overlap = false;
        friend bool operator<(const Key& l, const Key& r) {
            return std::tie(l.a, l.b, l.overlap) < std::tie(r.a, r.b, r.overlap);
        }
    };
    /// @brief The objects of the two colliders, in the order of the key's ids.
    struct Touch {
        Obj a, b;
    };

    /// @brief Touching pairs sorted by key, each key once.
    using TouchList = std::vector<std::pair<Key, Touch>>;

    /// @brief Records what a removed collider's object looked like, for the end
    /// hooks its pairs still owe the survivors at the next update.
    void keep_stand_in(std::uint32_t collider_id, const GameObject& o);
    /// @brief Replaces the touching set and delivers the hooks that follow.
    void update(World& world, const TouchList& now);
    std::size_t size() const { return touching_.size(); }
    /// @brief Makes the objects that stand in for removed ones (once, before play).
    void prepare_stand_ins(World& world);
    /// @brief Makes room for this many pairs, so steps up to that stay allocation-free.
    void reserve(std::size_t pairs);

private:
    using PoolString = std::basic_string<char, std::char_traits<char>, block_pool::Allocator<char>>;
    struct StandIn {
        std::uint32_t collider = 0;
        Obj handle;
        PoolString name, tag;
        Vec3 position, scale;
        float rotation = 0;
    };
    enum class Phase { Begin, Stay, End };
    struct Event {
        Phase phase;
        Key key;
        Touch touch;
    };
    void deliver(World& world, const Event& e);
    static void call(GameObject& target, GameObject& other, bool overlap, Phase phase);
    const StandIn* gone(std::uint32_t collider_id) const;
    GameObject& stand_in(World& world, int side, const StandIn& s);

    // The two objects that play removed ones during a delivery, kept with their
    // names' room from delivery to delivery.
    std::unique_ptr<GameObject> ghosts_[2];

    TouchList touching_;  // sorted by key
    // Colliders removed since the last update, sorted by id when it starts.
    std::vector<StandIn> gone_;
    // Kept between steps for their room (empty while a delivery uses them).
    TouchList next_;
    std::vector<Event> ends_, begins_, stays_;
};

}  // namespace engine
