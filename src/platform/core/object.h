#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "platform/core/describe.h"

namespace velkor {

/// Names one object for good: no other object, earlier or later, has the same id. Zero is none.
struct ObjectId {
  auto operator<=>(const ObjectId&) const = default;
  uint64_t Key() const { return uint64_t{generation} << 32 | slot; }

  uint32_t slot = 0;
  uint32_t generation = 0;
};

/// Anything that has one owner and is known to others by `Ref`: scene objects, components, assets,
/// and plain classes that scripts or callbacks may outlive. Main thread only.
class Object {
 public:
  static void Describe(TypeBuilder<Object>& type);

  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id; }

  /// The object with this id, or null once it is gone.
  static Object* Resolve(ObjectId id) {
    if (id.slot == 0) return nullptr;
    const Slot& slot = slots[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 protected:
  /// Empties every reference now, ahead of the destructor.
  void Expire();

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
    uint32_t nextFree = 0;
  };
  struct SlotTable;

  /// Those of the process's `SlotTable`, which outlives every world.
  static inline Slot* slots = nullptr;
  ObjectId id;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type, bool wasDestroyed);

/// A reference that goes empty when its target is destroyed. Using an empty one throws. It compares
/// and hashes by the target it was given, so it still works as a key afterwards; test for emptiness
/// with `if (ref)`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id(target ? target->Id() : ObjectId()) {}
  template <std::derived_from<T> U>
  Ref(U& target) : id(target.Id()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(Ref<U> other) : id(other.Id()) {}

  /// Null when empty. The pointer is good until the end of the frame; never store it.
  T* Get() const { return static_cast<T*>(Object::Resolve(id)); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowEmptyRef(typeid(T), id.slot != 0);
    return *target;
  }
  explicit operator bool() const { return Object::Resolve(id) != nullptr; }

  /// Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  ObjectId Id() const { return id; }
  auto operator<=>(const Ref&) const = default;
  bool operator==(const Ref&) const = default;
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  ObjectId id;
};

}  // namespace velkor

template <class T>
struct std::hash<velkor::Ref<T>> {
  size_t operator()(velkor::Ref<T> ref) const { return ref.Id().Key(); }
};
