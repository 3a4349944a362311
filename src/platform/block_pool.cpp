/*
 * Hands out memory blocks from one free list per size class, all under a single lock. Taking pops
 * a block and grows an empty list by a chunk; giving pushes it back; reserving grows a list ahead
 * of need. Blocks above the size limit, or all of them when pooling is off, go straight to the
 * heap.
 */
#include "platform/block_pool.hpp"

#include <algorithm>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define GAME_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_POOL_OFF 1
#endif
#endif

namespace engine::block_pool {
namespace {

// Under AddressSanitizer every block is its own heap allocation, so a use after
// removal is still caught.
#ifdef GAME_POOL_OFF
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kClasses = kMaxBlock / kGrain;
constexpr std::size_t kChunkBytes = 16 * 1024;

// The link lives inside the free block itself, so a list needs no memory of its own.
struct FreeBlock {
    FreeBlock* next;
};

// Chunks are never handed back: what a level needed once, the next needs again.
struct Pool {
    std::mutex lock;
    FreeBlock* free[kClasses] = {};
    std::size_t free_count[kClasses] = {};
};

Pool& pool() {
    static Pool* p = new Pool;  // never destroyed: blocks may be given back during exit
    return *p;
}

// 1 to 16 bytes give class 0, 17 gives 1 and 2048 gives 127, the last one.
std::size_t class_of(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGrain; }

// Adds at least `count` blocks to class `k` (its lock held).
void grow(Pool& p, std::size_t k, std::size_t count) {
    const std::size_t size = (k + 1) * kGrain;
    const std::size_t per_chunk = std::max<std::size_t>(1, kChunkBytes / size);
    while (count > 0) {
        // At least a normal chunk, at most four. For 48-byte blocks a chunk holds 341, so a count
        // of 2000 allocates 1364 and then 636.
        const std::size_t n = std::max(per_chunk, std::min(count, per_chunk * 4));
        auto* chunk = static_cast<unsigned char*>(::operator new(n * size, std::align_val_t(kGrain)));
        for (std::size_t i = 0; i < n; ++i) {
            auto* b = reinterpret_cast<FreeBlock*>(chunk + i * size);
            b->next = p.free[k];
            p.free[k] = b;
        }
        p.free_count[k] += n;
        count = count > n ? count - n : 0;
    }
}

}  // namespace

void* take(std::size_t bytes) {
    if (!kPooled || bytes > kMaxBlock) return ::operator new(bytes, std::align_val_t(kGrain));
    Pool& p = pool();
    const std::size_t k = class_of(bytes);
    std::lock_guard<std::mutex> hold(p.lock);
    if (!p.free[k]) grow(p, k, 1);
    FreeBlock* b = p.free[k];
    p.free[k] = b->next;
    --p.free_count[k];
    return b;
}

void give(void* ptr, std::size_t bytes) noexcept {
    if (!ptr) return;
    if (!kPooled || bytes > kMaxBlock) {
        ::operator delete(ptr, std::align_val_t(kGrain));
        return;
    }
    Pool& p = pool();
    // The class comes from the caller's size alone, so it must match the one given to take, or the
    // block lands in the wrong list.
    const std::size_t k = class_of(bytes);
    std::lock_guard<std::mutex> hold(p.lock);
    auto* b = static_cast<FreeBlock*>(ptr);
    b->next = p.free[k];
    p.free[k] = b;
    ++p.free_count[k];
}

void reserve(std::size_t bytes, std::size_t count) {
    if (!kPooled || bytes > kMaxBlock || count == 0) return;
    Pool& p = pool();
    const std::size_t k = class_of(bytes);
    std::lock_guard<std::mutex> hold(p.lock);
    // Blocks already free count towards the request: 30 free of 100 wanted asks for 70 more.
    if (p.free_count[k] < count) grow(p, k, count - p.free_count[k]);
}

bool pooled() { return kPooled; }

std::size_t free_blocks(std::size_t bytes) {
    if (bytes > kMaxBlock) return 0;
    Pool& p = pool();
    std::lock_guard<std::mutex> hold(p.lock);
    return p.free_count[class_of(bytes)];
}

}  // namespace engine::block_pool
