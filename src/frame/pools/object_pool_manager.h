#pragma once

#include <memory>
#include <string>

#include "frame/pools/object_pools.h"
#include "frame/pools/singleton.h"
#include "platform/core/error.h"
#include "platform/core/ordered_map.h"

namespace velkor {

/// The pools of scene objects, one for each template. T is an item class such as `EffectPoolObj`;
/// asking for one template with two classes, or both at once and asynchronously, throws.
///
///     auto label = ObjectPoolManager::instance().GetPoolObj<DamagePoolObj>("Fight3D", "Damage");
///     ...
///     label->ReturnToPool();
class ObjectPoolManager : public Singleton<ObjectPoolManager> {
 public:
  /// Makes "Pools", the object under which idle items wait.
  void OnCreate();
  void OnUpdate();
  /// Destroys the idle items, drops the waiting callbacks and forgets all pools.
  void ClearPool();

  /// Never null: throws when the template is missing.
  template <class T>
  std::shared_ptr<T> GetPoolObj(const std::string& moduleName, const std::string& assetName) {
    return CreatePool<T>(moduleName, assetName)->GetObject();
  }

  /// `callback` gets an item on a later frame, or is dropped when the template is missing.
  template <class T>
  void LoadObjectAsync(const std::string& moduleName, const std::string& assetName,
                       typename AsyncPool<T>::LoadCompleteHandler callback) {
    CreateAsyncPool<T>(moduleName, assetName)->AddLoadCallback(std::move(callback));
  }

  /// Both give the pool that exists, if one does.
  template <class T>
  std::shared_ptr<CObjectPool<T>> CreatePool(const std::string& moduleName,
                                             const std::string& assetName) {
    return FindOrMake<CObjectPool<T>>(moduleName, assetName);
  }
  template <class T>
  std::shared_ptr<AsyncPool<T>> CreateAsyncPool(const std::string& moduleName,
                                                const std::string& assetName) {
    return FindOrMake<AsyncPool<T>>(moduleName, assetName);
  }

  void PutInPool(const PoolItem& item);
  void RemoveObject(const PoolItem& item);

 private:
  template <class Pool>
  std::shared_ptr<Pool> FindOrMake(const std::string& moduleName, const std::string& assetName) {
    const std::string key = moduleName + '/' + assetName;
    if (!Find(key)) poolMap[key] = std::make_shared<Pool>(moduleName, assetName, Root());
    const auto pool = std::dynamic_pointer_cast<Pool>(Find(key));
    if (!pool) throw Error("the pool {} is of another kind", key);
    return pool;
  }

  std::shared_ptr<IObjectPool> Find(const std::string& key) const;
  Ref<Transform> Root();

  /// Shared, because a callback may clear the pools while one of them is at work.
  OrderedMap<std::string, std::shared_ptr<IObjectPool>> poolMap;
  Ref<Transform> rootT;
};

}  // namespace velkor
