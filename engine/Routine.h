#pragma once
// Stepwise routines as C++20 coroutines. A routine belongs to a component; the engine resumes it once its
// wait is over (after the frame's timed calls) and drops it when its object is deactivated or destroyed.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace wh {

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Frame, Seconds, RealSeconds, Until } kind = Kind::None;
  double amount = 0;                ///< seconds to wait, as requested
  double due = 0;                   ///< engine time at which the wait ends (filled in by the engine)
  long long frame = 0;              ///< frame in which the routine suspended
  std::function<bool()> predicate;  ///< for Until
  bool armed = false;               ///< due/frame filled in
};

/// A coroutine that a component runs with `startRoutine`.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  bool done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }

 private:
  Handle h_;
};

namespace wait {

/// Awaitable that records a wait in the routine's promise.
struct Awaiter {
  RoutineWait w;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(w); }
  void await_resume() const noexcept {}
};

inline Awaiter make(RoutineWait::Kind kind, double amount = 0, std::function<bool()> pred = {}) {
  RoutineWait w;
  w.kind = kind;
  w.amount = amount;
  w.predicate = std::move(pred);
  return {std::move(w)};
}
/// Resume in the next frame.
inline Awaiter frame() { return make(RoutineWait::Kind::Frame); }
/// Resume after `s` seconds of scaled game time (never while the time scale is 0).
inline Awaiter seconds(double s) { return make(RoutineWait::Kind::Seconds, s); }
/// Resume after `s` seconds of unscaled time.
inline Awaiter realSeconds(double s) { return make(RoutineWait::Kind::RealSeconds, s); }
/// Resume in the first frame in which `pred` holds (checked once per frame).
inline Awaiter until(std::function<bool()> pred) { return make(RoutineWait::Kind::Until, 0, std::move(pred)); }

}  // namespace wait
}  // namespace wh
