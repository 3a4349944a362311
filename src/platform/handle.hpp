#pragma once
// References to scene objects that cannot dangle.
//
// An `Obj` names a slot and the serial of the object that lived in it when the
// reference was taken. Serials come from one process-wide counter and are never
// reused, so a reference to a removed object (or to an object of an earlier world,
// say a previous test) resolves to null instead of to whatever took its place.
#include <cstdint>

namespace engine {

class GameObject;

class Obj {
public:
    Obj() = default;
    Obj(std::uint32_t slot, std::uint32_t serial) : slot_(slot), serial_(serial) {}

    /// @brief The object, or null once it has been removed (or was never set).
    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { *this = Obj{}; }

    friend bool operator==(Obj, Obj) = default;
    std::uint32_t slot() const { return slot_; }
    std::uint32_t serial() const { return serial_; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t serial_ = 0;  // 0 never names a live object
};

/// @brief A reference to the component of type T on an object: empty once the
/// object is removed, or when the object carries no T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(Obj o) : obj_(o) {}                // NOLINT: converting on purpose
    Ref(T* c);                             // NOLINT: the component's own object
    T* get() const;
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    Obj object() const { return obj_; }
    void reset() { obj_.reset(); }

private:
    Obj obj_;
};

}  // namespace engine
