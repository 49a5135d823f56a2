/*
 * Moves a pooled scene object between use and idleness, and destroys it once it has idled too
 * long. curState records the stage, and ObjectPoolManager finds the pool from the item's path.
 */
#include "frame/pools/object_in_pool_base.h"

#include "frame/pools/object_pool_manager.h"

namespace velkor {

void ObjectInPoolBase::ReturnToPool() {
  if (IsInUse()) ObjectPoolManager::instance().PutInPool(shared_from_this());
}

void ObjectInPoolBase::OnEnable() {
  curState = PoolItemState::Active;
  if (itemObj) itemObj->SetActive(true);
}

void ObjectInPoolBase::SetParent(Ref<Transform> tParent) {
  if (itemObj) itemObj->GetTransform().SetParent(tParent);
}

void ObjectInPoolBase::OnDisable() {
  curState = PoolItemState::DisActive;
  deleteTime = Time::Now() + kIdleLifetime;
  if (itemObj) itemObj->SetActive(false);
}

void ObjectInPoolBase::OnDestroy() {
  // RemoveObject may drop the pool's last reference to this item; self keeps it alive for the
  // lines that follow.
  const auto self = shared_from_this();
  ObjectPoolManager::instance().RemoveObject(self);
  curState = PoolItemState::MarkAsDeleted;
  Destroy(itemObj);
  curState = PoolItemState::Deleted;
}

void ObjectInPoolBase::Update() {
  // An item disabled at 20 s is destroyed by the first update after 30 s.
  if (curState == PoolItemState::DisActive && deleteTime < Time::Now()) OnDestroy();
}

void EntityPoolBase::ClearPool() {
  for (const auto& poolObj : std::exchange(poolList, {})) {
    if (poolObj) poolObj->ReturnToPool();
  }
}

}  // namespace velkor
