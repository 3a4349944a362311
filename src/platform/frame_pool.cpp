/*
 * Recycles memory blocks through one free list per size class, with the link stored inside the
 * waiting block itself. A block goes back to the list its size selects, so the size given on
 * freeing must fall in the class it was allocated with.
 */
#include "platform/frame_pool.hpp"

#include <array>
#include <new>

namespace engine {

namespace {
constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 64;  // up to 64 x 64 = 4096 bytes

struct FreeFrame {
    FreeFrame* next;
};

std::array<FreeFrame*, kClasses> g_free{};
std::size_t g_pooled = 0;

// 0 for sizes the pool does not keep.
std::size_t class_of(std::size_t size) {
    // Rounds up to whole steps: 1 to 64 bytes give class 1, 65 gives 2, 4097 gives 65 and so 0.
    const std::size_t c = (size + kStep - 1) / kStep;
    return c >= 1 && c <= kClasses ? c : 0;
}
}  // namespace

void* sequence_frame_alloc(std::size_t size) {
    const std::size_t c = class_of(size);
    if (c == 0) return ::operator new(size);
    if (FreeFrame* f = g_free[c - 1]) {
        g_free[c - 1] = f->next;
        --g_pooled;
        return f;
    }
    // The full class size is allocated, so the block later fits any size of its class.
    return ::operator new(c * kStep);
}

void sequence_frame_free(void* frame, std::size_t size) {
    if (!frame) return;
    const std::size_t c = class_of(size);
    if (c == 0) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = g_free[c - 1];
    g_free[c - 1] = f;
    ++g_pooled;
}

std::size_t sequence_frames_pooled() { return g_pooled; }

}  // namespace engine
