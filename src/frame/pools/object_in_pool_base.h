#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/transform.h"

namespace velkor {

enum class PoolItemState { Active, DisActive, MarkAsDeleted, Deleted };

/// A scene object on loan from a pool. Whoever uses it and, while it is idle, its pool share the
/// item; the scene owns the object.
class ObjectInPoolBase : public std::enable_shared_from_this<ObjectInPoolBase> {
 public:
  /// An idle item is destroyed after this many seconds of engine time.
  static constexpr float kIdleLifetime = 10;

  virtual ~ObjectInPoolBase() = default;

  /// Hands the object back. Does nothing unless it is in use.
  virtual void ReturnToPool();
  virtual void OnEnable();
  virtual void SetParent(Ref<Transform> tParent);
  virtual void OnDisable();
  /// Takes the item out of its pool for good, and destroys the object.
  virtual void OnDestroy();

  /// The key of its pool.
  std::string GetResPath() const { return moduleName + '/' + prefabName; }
  bool IsInUse() const { return itemObj && curState == PoolItemState::Active; }
  bool CheckCanActive() const { return itemObj && curState == PoolItemState::DisActive; }
  /// Its pool calls this every frame while it is idle.
  void Update();

  PoolItemState curState = PoolItemState::Active;
  Ref<SceneObject> itemObj;
  float deleteTime = 0;
  std::string moduleName;
  std::string prefabName;
};

/// A damage label. It stays where it is in the canvas while it is idle.
class DamagePoolObj : public ObjectInPoolBase {
 public:
  void SetParent(Ref<Transform>) override {}
};

class EffectPoolObj : public ObjectInPoolBase {};

class ModelPoolObj : public ObjectInPoolBase {};

/// The models that one entity has on loan.
class EntityPoolBase {
 public:
  void PushObject(std::shared_ptr<ModelPoolObj> poolObj) { poolList.push_back(std::move(poolObj)); }
  /// Hands them all back.
  void ClearPool();

  std::vector<std::shared_ptr<ModelPoolObj>> poolList;
};

}  // namespace velkor
