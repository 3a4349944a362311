#pragma once
// Timed sequences: member coroutines of a behaviour that wait in scaled game time.
//
//   Sequence flash() { tint(red); co_await wait(0.15f); tint(white); }
//   ... start(flash());
//
// The first step runs inside `start`. A sequence ends for good when its object is
// removed. Write sequences as member functions, never as capturing lambdas: the
// lambda object would die before the coroutine that reads its captures.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/coro.hpp"
#include "platform/frame_pool.hpp"

namespace engine {

class World;

class Sequence {
public:
    struct promise_type {
        World* world = nullptr;
        std::uint64_t id = 0;
        // Frames come from a pool, so starting a sequence allocates nothing once warm.
        static void* operator new(std::size_t size) { return sequence_frame_alloc(size); }
        static void operator delete(void* frame, std::size_t size) { sequence_frame_free(frame, size); }
        Sequence get_return_object() {
            return Sequence{coro::coroutine_handle<promise_type>::from_promise(*this)};
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using handle_type = coro::coroutine_handle<promise_type>;

    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Sequence() {
        if (h_) h_.destroy();
    }
    handle_type release() { return std::exchange(h_, {}); }

private:
    explicit Sequence(handle_type h) : h_(h) {}
    handle_type h_;
};

/// @brief `co_await wait(seconds)`: resumes once that much scaled time has passed,
/// at the earliest on the next tick.
struct Wait {
    std::int64_t units;  // World::kUnitsPerSecond per second
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::handle_type h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
