// Replaces the global operator new and delete for the benchmark binary only, so
// that allocations per tick can be counted. malloc does the real work.
#include "alloc_counter.hpp"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
namespace {
std::atomic<std::uint64_t> g_allocations{0};
std::atomic<bool> g_trace{false};
// Per thread, so a thread busy printing its trace does not silence the traces of the others.
thread_local bool t_in_trace = false;

void trace() {
    // backtrace() may itself allocate the first time: never recurse into it.
    if (t_in_trace) return;
    // Set before backtrace(), whose own allocation may come back through operator new and
    // counted(); that nested call is still counted but returns from trace() at once.
    t_in_trace = true;
    void* frames[14];
    int n = backtrace(frames, 12);
    static const char kHead[] = "-- allocation:\n";
    (void)!write(2, kHead, sizeof kHead - 1);
    // From the first frame: trace() and counted() are often inlined into
    // operator new, and skipping frames would then hide the allocating caller.
    backtrace_symbols_fd(frames, n, 2);
    t_in_trace = false;
}

void* counted(std::size_t size, std::size_t align) {
    // Relaxed order is enough: the counter guards no other data, and the atomic add alone keeps
    // increments from several threads from being lost.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_trace.load(std::memory_order_relaxed)) trace();
    // malloc(0) may return null, which the throwing forms below would take for a failure; one byte
    // gives a zero-size new a real, distinct address.
    if (size == 0) size = 1;
    // malloc already satisfies alignments up to max_align_t, including the 0 passed by the plain
    // forms. Beyond that the size is rounded up to a multiple of the alignment for aligned_alloc:
    // 40 bytes at 32 become (40 + 31) / 32 * 32 = 64.
    void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (size + align - 1) / align * align)
                                                : std::malloc(size);
    return p;
}
}  // namespace

std::uint64_t allocations() { return g_allocations.load(std::memory_order_relaxed); }
void set_trace_allocations(bool on) { g_trace.store(on, std::memory_order_relaxed); }

}  // namespace bench

void* operator new(std::size_t n) {
    if (void* p = bench::counted(n, 0)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = bench::counted(n, 0)) return p;
    throw std::bad_alloc();
}
// The nothrow forms hand a null from counted() straight to the caller instead of throwing.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return bench::counted(n, 0); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return bench::counted(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) {
    if (void* p = bench::counted(n, std::size_t(a))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
    if (void* p = bench::counted(n, std::size_t(a))) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return bench::counted(n, std::size_t(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return bench::counted(n, std::size_t(a));
}

// Memory from malloc and from aligned_alloc both goes back through free, which also accepts null,
// so every form of delete can ignore the size and alignment it is given.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
