#pragma once
// One place that picks the coroutine header: g++ has <coroutine>, Debian's em++
// (libc++ 13) only <experimental/coroutine>. Use `engine::coro::` everywhere.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
