#pragma once
// Routine: a C++20 coroutine run by the frame loop on behalf of a component.
//
//   engine::Routine Blink(Image* image) {
//     co_await engine::WaitSeconds{0.5f};       // game time, scaled by Time::TimeScale
//     co_await engine::NextFrame{};             // one frame
//     co_await engine::WaitUntil{[&] { return ready; }};
//     co_await engine::EndOfFrame{};            // after the frame is drawn
//     co_await OtherRoutine();                  // runs another routine to its end
//   }
//   component.StartRoutine(Blink(image));
//
// A Routine owns its coroutine frame until it is handed to StartRoutine. Every wait lasts
// at least until the next frame, except EndOfFrame. An exception escaping the routine
// ends it and is logged with the component that owns it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct NextFrame {};
struct WaitSeconds {
  float seconds = 0;
};
struct WaitUntil {
  std::function<bool()> condition;
};
struct EndOfFrame {};

// RoutineWait: what a suspended routine waits for. Read by the scheduler.
struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, Until, EndOfFrame };
  Kind kind = Kind::None;
  std::int64_t frame = 0;  // the frame the wait began in
  double until = 0;        // game time, for Seconds
  std::function<bool()> condition;
};

// RoutineState: shared by a routine and the routines it awaits.
struct RoutineState {
  RoutineWait wait;
  std::coroutine_handle<> leaf;  // the innermost routine, resumed next
  bool done = false;
};

// RoutineHandle: names a started routine so that it can be stopped. 0 is "none".
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Hooks the awaiters use to read the engine's clock without including the runtime.
std::int64_t RoutineCurrentFrame();
double RoutineCurrentTime();

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  template <class Wait>
  struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle h) noexcept {
      RoutineState* state = h.promise().state;
      if (state == nullptr) return false;  // not started by a scheduler: run straight on
      wait.frame = RoutineCurrentFrame();
      state->wait = std::move(wait);
      state->leaf = h;
      return true;
    }
    void await_resume() const noexcept {}
  };

  // ChildAwaiter: runs a nested routine to its end. It owns the child's frame, so when the
  // parent is stopped (its frame destroyed while it waits), the child goes with it.
  struct ChildAwaiter {
    Handle child;
    explicit ChildAwaiter(Handle h) : child(h) {}
    ChildAwaiter(ChildAwaiter&& other) noexcept : child(std::exchange(other.child, {})) {}
    ChildAwaiter(const ChildAwaiter&) = delete;
    ChildAwaiter& operator=(const ChildAwaiter&) = delete;
    ChildAwaiter& operator=(ChildAwaiter&&) = delete;
    ~ChildAwaiter() {
      if (child) child.destroy();
    }
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
          promise_type& p = h.promise();
          if (p.continuation) {
            if (p.state != nullptr) p.state->leaf = p.continuation;
            return p.continuation;
          }
          if (p.state != nullptr) p.state->done = true;
          return std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return FinalAwaiter{};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    static RoutineWait MakeWait(RoutineWait::Kind kind) {
      RoutineWait wait;
      wait.kind = kind;
      return wait;
    }
    WaitAwaiter<NextFrame> await_transform(NextFrame) { return {MakeWait(RoutineWait::Kind::NextFrame)}; }
    WaitAwaiter<WaitSeconds> await_transform(WaitSeconds w) {
      RoutineWait wait = MakeWait(RoutineWait::Kind::Seconds);
      wait.until = RoutineCurrentTime() + static_cast<double>(w.seconds);
      return {std::move(wait)};
    }
    WaitAwaiter<WaitUntil> await_transform(WaitUntil w) {
      RoutineWait wait = MakeWait(RoutineWait::Kind::Until);
      wait.condition = std::move(w.condition);
      return {std::move(wait)};
    }
    WaitAwaiter<EndOfFrame> await_transform(EndOfFrame) { return {MakeWait(RoutineWait::Kind::EndOfFrame)}; }
    ChildAwaiter await_transform(Routine child) { return ChildAwaiter(child.Release()); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  // Release: hands the coroutine frame to the caller (the scheduler), who destroys it.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

inline std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  promise_type& p = child.promise();
  p.state = parent.promise().state;
  p.continuation = parent;
  if (p.state != nullptr) p.state->leaf = child;
  return child;
}

inline void Routine::ChildAwaiter::await_resume() {
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

}  // namespace engine
