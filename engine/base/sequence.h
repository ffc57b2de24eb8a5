#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   engine::Sequence player_move::GetInvl() {
//     for (int i = 0; i < numberOfFlashes; ++i) {
//       ...
//       co_await engine::wait_game(flashDuration);
//     }
//   }
//   start(GetInvl());  // the first step runs inside start()
//
// Every wait names its clock. A wait never ends in the frame it began; waits are checked once
// per frame, after the scheduled calls. Deactivating or removing the owner ends its sequences.
// The type knows no clock: whoever resumes a sequence (the world's runner, in time/) fixes the
// deadline of the wait it stopped at.

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/coroutine.h"

namespace engine {

struct Wait {
  enum class Kind { None, GameTime, RealTime, Frame, Until };
  Kind kind = Kind::None;
  double seconds = 0;  // for the timed kinds, relative until suspension fixes the deadline
  std::function<bool()> condition;
};

class Sequence {
 public:
  struct promise_type;
  using handle_type = coro::coroutine_handle<promise_type>;

  struct promise_type {
    Wait wait;
    double deadline = 0;  // absolute, on the wait's clock
    uint64_t since_frame = 0;
    bool new_wait = false;  // set at suspension; the runner then fixes deadline and since_frame

    Sequence get_return_object() { return Sequence(handle_type::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    struct Awaiter {
      promise_type* promise;
      Wait wait;
      bool await_ready() const noexcept { return false; }
      void await_suspend(handle_type) noexcept {
        promise->wait = std::move(wait);
        promise->new_wait = true;
      }
      void await_resume() const noexcept {}
    };
    Awaiter await_transform(Wait w) { return Awaiter{this, std::move(w)}; }
  };

  Sequence() = default;
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  handle_type release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  explicit Sequence(handle_type h) : handle_(h) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  handle_type handle_;
};

// Waits this many seconds of game time (stopped while the time scale is 0).
inline Wait wait_game(float seconds) {
  return {Wait::Kind::GameTime, seconds, {}};
}
// Waits this many seconds of real time.
inline Wait wait_real(float seconds) {
  return {Wait::Kind::RealTime, seconds, {}};
}
// Waits until the next frame.
inline Wait next_frame() {
  return {Wait::Kind::Frame, 0, {}};
}
// Waits until the condition holds; tested once per frame, from the next frame on.
inline Wait wait_until(std::function<bool()> condition) {
  return {Wait::Kind::Until, 0, std::move(condition)};
}

}  // namespace engine
