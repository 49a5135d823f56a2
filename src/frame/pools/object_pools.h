#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "frame/load/load_ticket.h"
#include "frame/pools/object_in_pool_base.h"

namespace velkor {

using PoolItem = std::shared_ptr<ObjectInPoolBase>;

/// The idle copies of one template, oldest first. `ObjectPoolManager` makes and owns the pools.
class IObjectPool : public Object {
 public:
  IObjectPool(std::string module, std::string name, Ref<Transform> rootT);

  virtual void OnUpdate();
  /// Destroys the idle items. Those in use are left alone.
  virtual void Dispose();
  const std::string& CurResId() const { return prefabName; }
  /// Ignores an item that is not in use, or is of another class.
  void PutInPool(const PoolItem& item);
  void RemoveObject(const PoolItem& item) { std::erase(queue, item); }

 protected:
  /// Switches on the oldest idle item that is still usable. Null when there is none.
  PoolItem Reuse();
  /// Gives a new item a copy of the template. Throws when that is missing.
  PoolItem Equip(PoolItem item) const;

  const std::string moduleName;
  const std::string prefabName;
  const Ref<Transform> parentRootT;  ///< Where idle items wait.
  Ref<SceneObject> prefab;

 private:
  virtual bool Accepts(const ObjectInPoolBase& item) const = 0;
  virtual void Park(ObjectInPoolBase& item) const = 0;

  std::deque<PoolItem> queue;
};

/// What `CObjectPool<T>` does whatever its T.
class SyncPoolBase : public IObjectPool {
 public:
  SyncPoolBase(std::string module, std::string name, Ref<Transform> rootT);

 private:
  void Park(ObjectInPoolBase& item) const override { item.SetParent(parentRootT); }
};

/// A pool that loads its template when it is made.
template <class T>
class CObjectPool final : public SyncPoolBase {
 public:
  using SyncPoolBase::SyncPoolBase;

  /// A reused object is still where it waited; the caller places it.
  std::shared_ptr<T> GetObject() {
    const PoolItem reused = Reuse();
    return std::static_pointer_cast<T>(reused ? reused : Equip(std::make_shared<T>()));
  }

 private:
  bool Accepts(const ObjectInPoolBase& item) const override {
    return dynamic_cast<const T*>(&item);
  }
};

/// What `AsyncPool<T>` does whatever its T.
class AsyncPoolBase : public IObjectPool {
 public:
  AsyncPoolBase(std::string module, std::string name, Ref<Transform> rootT);

  /// Also serves the oldest waiting callback.
  void OnUpdate() override;
  /// Also drops the waiting callbacks.
  void Dispose() override;

 protected:
  PoolItem ReuseAtTop();

  std::deque<std::function<void()>> listCallbacks;

 private:
  void Park(ObjectInPoolBase& item) const override;
  void RequestTemplate();

  LoadTicket request;
  bool isLoadComplete = false;
};

/// A pool that gets its template through the load queue, and hands out one item a frame.
template <class T>
class AsyncPool final : public AsyncPoolBase {
 public:
  using LoadCompleteHandler = std::function<void(std::shared_ptr<T>)>;
  using AsyncPoolBase::AsyncPoolBase;

  /// `handler` always gets an item: if the template is missing, it is never called.
  void AddLoadCallback(LoadCompleteHandler handler) {
    if (handler) listCallbacks.push_back([this, handler] { handler(GetObject()); });
  }

  /// The object is at the top of the scene.
  std::shared_ptr<T> GetObject() {
    const PoolItem reused = ReuseAtTop();
    return std::static_pointer_cast<T>(reused ? reused : Equip(std::make_shared<T>()));
  }

 private:
  bool Accepts(const ObjectInPoolBase& item) const override {
    return dynamic_cast<const T*>(&item);
  }
};

}  // namespace velkor
