/*
 * Keeps the pools by module and asset name, and uses that key to route a returned or destroyed
 * item to its pool. OnUpdate drives the pools in turn.
 */
#include "frame/pools/object_pool_manager.h"

#include "platform/core/log.h"

namespace velkor {
namespace {

constexpr char kRootName[] = "Pools";

}  // namespace

void ObjectPoolManager::OnCreate() {
  if (SceneObject::Find(kRootName)) return;
  const Ref<SceneObject> root = SceneObject::Create(kRootName);
  root->KeepAcrossScenes();
  rootT = root->GetTransform();
}

void ObjectPoolManager::OnUpdate() {
  // By index: a callback may add pools, or clear them.
  for (size_t index = 0; index < poolMap.size(); ++index) {
    // The copy keeps the pool alive if a callback clears poolMap during the update.
    const std::shared_ptr<IObjectPool> pool = poolMap.nth(index)->second;
    pool->OnUpdate();
  }
}

void ObjectPoolManager::ClearPool() {
  // poolMap is emptied first: a destroyed item calls RemoveObject, which then finds no pool and
  // does nothing.
  for (const auto& [key, pool] : std::exchange(poolMap, {})) {
    pool->Dispose();
  }
}

void ObjectPoolManager::PutInPool(const PoolItem& item) {
  if (const auto pool = Find(item->GetResPath())) {
    pool->PutInPool(item);
  } else {
    Log::Error("返回对象池失败！！！！！{}", item->GetResPath());
  }
}

void ObjectPoolManager::RemoveObject(const PoolItem& item) {
  if (const auto pool = Find(item->GetResPath())) pool->RemoveObject(item);
}

std::shared_ptr<IObjectPool> ObjectPoolManager::Find(const std::string& key) const {
  const auto found = poolMap.find(key);
  return found == poolMap.end() ? nullptr : found->second;
}

Ref<Transform> ObjectPoolManager::Root() {
  if (rootT) return rootT;
  // Searches again when the cached root is gone, or when OnCreate found one already there and
  // stored no reference.
  if (const Ref<SceneObject> root = SceneObject::Find(kRootName)) rootT = root->GetTransform();
  return rootT;
}

}  // namespace velkor
