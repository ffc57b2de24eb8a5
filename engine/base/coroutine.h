#pragma once
// The coroutine types that timed sequences are built on. A standard library without
// <coroutine> (libc++ 13, which the browser build uses) has the same types under
// std::experimental; the browser build also silences clang's note that this form is going away.

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
