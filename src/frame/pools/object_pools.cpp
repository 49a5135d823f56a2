/*
 * Queues the idle copies of one template and builds a new one when none can be reused. Items enter
 * through PutInPool and leave through Reuse; Equip makes the new ones. The sync pool loads its
 * template in the constructor, while the async pool requests it and then serves one waiting
 * callback per update.
 */
#include "frame/pools/object_pools.h"

#include "frame/load/load_tools.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace velkor {

IObjectPool::IObjectPool(std::string module, std::string name, Ref<Transform> rootT)
    : moduleName(std::move(module)), prefabName(std::move(name)), parentRootT(rootT) {}

void IObjectPool::OnUpdate() {
  // An item that expires leaves the queue, and the one after it waits a frame.
  for (size_t index = 0; index < queue.size(); ++index) {
    queue[index]->Update();
  }
}

void IObjectPool::Dispose() {
  // The queue is emptied first, since OnDestroy leads back to RemoveObject, which would erase from
  // it during the loop.
  for (const PoolItem& item : std::exchange(queue, {})) {
    item->OnDestroy();
  }
}

void IObjectPool::PutInPool(const PoolItem& item) {
  // A second return of the same item stops here, so it is not queued twice.
  if (!item->IsInUse() || !Accepts(*item)) return;
  Park(*item);
  item->OnDisable();
  queue.push_back(item);
}

PoolItem IObjectPool::Reuse() {
  while (!queue.empty()) {
    PoolItem item = std::move(queue.front());
    queue.pop_front();
    // Drops an item whose scene object was destroyed while it waited.
    if (!item->CheckCanActive()) continue;
    item->OnEnable();
    return item;
  }
  return nullptr;
}

PoolItem IObjectPool::Equip(PoolItem item) const {
  if (!prefab) throw Error("the pool {}/{} has no template", moduleName, prefabName);
  // These names form the key that later leads the item back to this pool.
  item->moduleName = moduleName;
  item->prefabName = prefabName;
  item->itemObj = Instantiate(*prefab);
  item->OnEnable();
  return item;
}

SyncPoolBase::SyncPoolBase(std::string module, std::string name, Ref<Transform> rootT)
    : IObjectPool(std::move(module), std::move(name), rootT) {
  prefab = LoadTools::LoadPrefab(moduleName, prefabName);
  if (!prefab) Log::Error("Not Find Res:{}", prefabName);
}

AsyncPoolBase::AsyncPoolBase(std::string module, std::string name, Ref<Transform> rootT)
    : IObjectPool(std::move(module), std::move(name), rootT) {
  RequestTemplate();
}

void AsyncPoolBase::RequestTemplate() {
  const auto keep = [self = Ref<AsyncPoolBase>(this)](Ref<SceneObject> loaded) {
    if (!self) return;
    self->prefab = loaded;
    // Set even for a null result, so that OnUpdate drops the callbacks instead of requesting
    // again.
    self->isLoadComplete = true;
    if (!loaded)
      Log::Error("资源不存在，请检查！ path：{} / {}", self->moduleName, self->prefabName);
  };
  request = LoadTools::LoadPrefabAsync(moduleName, prefabName, keep);
}

void AsyncPoolBase::OnUpdate() {
  IObjectPool::OnUpdate();
  if (listCallbacks.empty() || request.IsPending()) return;

  // The load queue was cleared before it could answer.
  if (!isLoadComplete) return RequestTemplate();
  if (!prefab) return listCallbacks.clear();

  // Taken off the list before it runs, because the callback may add to the list or clear it.
  const std::function<void()> serve = std::move(listCallbacks.front());
  listCallbacks.pop_front();
  Guarded(serve);
}

void AsyncPoolBase::Dispose() {
  IObjectPool::Dispose();
  listCallbacks.clear();
}

PoolItem AsyncPoolBase::ReuseAtTop() {
  PoolItem item = Reuse();
  if (item) item->itemObj->GetTransform().SetParent(nullptr);
  return item;
}

void AsyncPoolBase::Park(ObjectInPoolBase& item) const {
  // Sets the parent directly, so an item class whose SetParent does nothing is moved as well.
  item.itemObj->GetTransform().SetParent(parentRootT);
}

}  // namespace velkor
