#pragma once

#include <memory>

#include "platform/scene/world.h"

namespace velkor {

/// The base of a plain class with one instance, which lives in the world:
///
///     class Recorder : public Singleton<Recorder> { ... };
///     Recorder::instance().Add(report);
template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  /// Made at first use. Never store it: `Release` destroys it.
  static T& instance() {
    std::unique_ptr<T>& held = World::Get<Holder>().instance;
    if (!held) {
      held = std::make_unique<T>();
      static_cast<Singleton&>(*held).Init();
    }
    return *held;
  }

  /// Forgets the instance without calling `Dispose`; the next use makes a new one.
  static void Release() { World::Get<Holder>().instance.reset(); }

  /// `T::instance().Startup()` says that the instance is wanted now.
  void Startup() {}
  virtual void Init() {}
  virtual void Dispose() {}

 private:
  struct Holder {
    std::unique_ptr<T> instance;
  };
};

}  // namespace velkor
