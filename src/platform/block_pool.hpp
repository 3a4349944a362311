#pragma once
// Recycled memory for what play makes and removes all the time: objects,
// components, physics records, contact stand-ins. A freed block waits in a list
// for its size class and the next object of that size takes it, so a level in
// play makes no heap allocation once its pools hold enough blocks (a level load
// tops them up for the templates it may spawn). Every reuse is a fresh
// construction: the memory is recycled, never an object's state.
#include <cstddef>
#include <new>

namespace engine::block_pool {

/// @brief Largest block served from the lists; bigger ones go to the heap.
constexpr std::size_t kMaxBlock = 2048;
constexpr std::size_t kGrain = 16;  // also the blocks' alignment

/// @brief A block of at least `bytes`, aligned to kGrain.
void* take(std::size_t bytes);
/// @brief Returns a block taken with the same `bytes`.
void give(void* p, std::size_t bytes) noexcept;
/// @brief Makes sure `count` blocks of `bytes` are free (allocates only what is missing).
void reserve(std::size_t bytes, std::size_t count);
/// @brief False under AddressSanitizer, where every block is its own heap allocation.
bool pooled();
/// @brief Free blocks of the size class of `bytes` (for tests).
std::size_t free_blocks(std::size_t bytes);

/// @brief A standard allocator on the pool, for containers and allocate_shared.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { give(p, n * sizeof(T)); }
    template <class U>
    friend bool operator==(const Allocator&, const Allocator<U>&) { return true; }
};

}  // namespace engine::block_pool

namespace engine {
/// @brief Derive from this to have `new` and `delete` of a class (and its
/// subclasses, through a virtual destructor) use the pool.
struct PoolAllocated {
    static void* operator new(std::size_t n) { return block_pool::take(n); }
    static void operator delete(void* p, std::size_t n) noexcept { block_pool::give(p, n); }
};
}  // namespace engine
