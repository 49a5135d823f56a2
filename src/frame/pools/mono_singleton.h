#pragma once

#include "platform/scene/transform.h"

namespace velkor {

/// The base of a component with one instance. T's description starts with `.Base<Component>()`, and
/// T overrides `Init` in place of `OnWake`:
///
///     class Weather : public MonoSingleton<Weather> { ... };
///     Weather::instance().Startup();
template <class T>
class MonoSingleton : public Component {
 public:
  /// The scenes' active T; failing that, one on a new object, which goes under "Boot" if there is
  /// one.
  static T& instance() {
    if (!current) current = SceneObject::FindFirst<T>();
    if (!current) {
      const Ref<SceneObject> boot = SceneObject::Find("Boot");
      const Ref<SceneObject> object =
          SceneObject::Create(TypeOf<T>().name, boot ? &boot->GetTransform() : nullptr);
      current = object->AddComponent<T>();
    }
    return *current;
  }

  /// The instance if there is one. For teardown, where making one would be wrong.
  static Ref<T> Existing() { return current; }

  /// `T::instance().Startup()` says that the instance is wanted now.
  void Startup() {}

  void DestroySelf() {
    Dispose();
    current = nullptr;
    // Until the frame's end it must not be found and taken for the instance again.
    Owner().SetActive(false);
    Destroy(Owner());
  }

 protected:
  /// When it wakes, even if another T is the instance.
  virtual void Init() {}
  /// From `DestroySelf` only.
  virtual void Dispose() {}

 private:
  void OnWake() final {
    if (!current) current = static_cast<T*>(this);
    Init();
  }

  /// Static, but a Ref: it goes empty with its object, and so with the world.
  static inline Ref<T> current;
};

}  // namespace velkor
