#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "platform/core/object.h"
#include "platform/scene/world.h"

namespace velkor {

class ClassObjPoolBase;

/// A plain object that is taken with `ClassObjPool<T>::Get` and handed back with `Release`.
class PooledClassObject : public std::enable_shared_from_this<PooledClassObject> {
 public:
  virtual ~PooledClassObject() = default;

  virtual void OnRelease() {}
  /// Each time it is taken.
  virtual void OnInit() {}
  /// When its pool throws it away.
  virtual void Dispose() {}
  /// Does nothing for an object that is not in use.
  virtual void Release();

  bool bChkReset = true;
  Ref<ClassObjPoolBase> holder;
  uint32_t usingSeq = 0;  ///< The number of the request it is serving, from 1; 0 while idle.
};

/// A first-in first-out queue of idle objects of one class.
class ClassObjPoolBase : public Object {
 public:
  static void AddInstance(ClassObjPoolBase& instance);
  /// Throws away the idle objects of the pools made since the last call. The pools stay usable.
  static void Dispose();

  virtual void Release(std::shared_ptr<PooledClassObject> obj);
  virtual void OnDispose();

 protected:
  /// Null when none is idle.
  std::shared_ptr<PooledClassObject> TakeIdle();
  void HandOut(PooledClassObject& obj);

 private:
  std::deque<std::shared_ptr<PooledClassObject>> pool;
  uint32_t reqSeq = 0;
};

template <class T>
class ClassObjPool final : public ClassObjPoolBase {
 public:
  ClassObjPool() { AddInstance(*this); }

  /// The object that has been idle longest, or a new one.
  static std::shared_ptr<T> Get() {
    ClassObjPool& instance = World::Get<ClassObjPool>();
    std::shared_ptr<T> obj = std::static_pointer_cast<T>(instance.TakeIdle());
    if (!obj) obj = std::make_shared<T>();
    instance.HandOut(*obj);
    return obj;
  }
};

}  // namespace velkor
