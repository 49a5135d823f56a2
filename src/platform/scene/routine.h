#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace velkor {

/// What a routine awaits. Make one with the functions below.
struct Wait {
  enum class At { Frame, FixedStep, EndOfFrame };

  At at = At::Frame;
  float seconds = 0;
  bool isRealTime = false;
  std::function<bool()> condition;
};

/// Resumes in the next frame, after `OnFrame`.
inline Wait NextFrame() {
  return {};
}
/// Resumes after drawing; made at that point, in the next frame.
inline Wait EndOfFrame() {
  return {Wait::At::EndOfFrame};
}
/// Resumes after the next fixed step.
inline Wait FixedStep() {
  return {Wait::At::FixedStep};
}
/// Of engine time; one frame at least.
inline Wait Seconds(float seconds) {
  return {.seconds = seconds};
}
inline Wait RealSeconds(float seconds) {
  return {.seconds = seconds, .isRealTime = true};
}

/// Resumes in the first later frame in which `operation->IsDone()`. Keep the operation in a local.
template <class Operation>
Wait Done(const Operation& operation) {
  return {.condition = [&operation] { return operation->IsDone(); }};
}

/// Long work that pauses and resumes on later frames. It does nothing until a component starts it
/// (`StartRoutine`) or another routine awaits it. Its parameters must be values, not references,
/// and it must not be a lambda with captures: both would be gone by its second frame.
class [[nodiscard]] Routine {
 public:
  static constexpr const char* kOpaqueName = "Routine";

  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(handle); }

  /// Runs to the next wait and returns it, or null at the end. Throws what the routine throws.
  const Wait* Advance();

 private:
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

struct Routine::promise_type {
  /// Hands an awaited routine's failure to the one that awaits it.
  struct Awaited : std::suspend_always {
    void await_resume() const {
      if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    }

    promise_type& promise;
  };

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always await_transform(const Wait& next) {
    wait = next;
    return {};
  }
  Awaited await_transform(Routine&& routine) {
    awaited = std::move(routine);
    return {{}, *this};
  }

  Wait wait;
  Routine awaited;
  std::exception_ptr error;
};

}  // namespace velkor
