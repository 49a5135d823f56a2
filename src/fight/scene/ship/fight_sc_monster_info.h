#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace velkor {

class Animator;

/// One gun of a ship model.
struct FightSCMonsterCannonInfo {
  static void Describe(TypeBuilder<FightSCMonsterCannonInfo>& type);

  Ref<Animator> animator;
  Ref<SceneObject> ballPrefab;
  Ref<SceneObject> hitPrefab;
};

/// Marks the places on a ship model that a fight needs.
class FightSCMonsterInfo : public Component {
 public:
  static void Describe(TypeBuilder<FightSCMonsterInfo>& type);

  /// On all its animators. An empty name plays nothing.
  void AnimatorPlay(const std::string& state) const;
  /// Puts a patch of foam under `ship` at each wave point.
  void AddWaves(SceneObject& ship) const;

  std::vector<Ref<Animator>> animators;
  Ref<Transform> rootFire;
  Ref<Transform> rootHit;
  Ref<Transform> rootMiss;
  Ref<Transform> rootWave;
  std::vector<FightSCMonsterCannonInfo> listCannon;
  float scale = 0;  ///< For the model in a fight; 0 leaves it as it is.

  /// The children that each root had when the model woke.
  std::vector<Ref<Transform>> listFire;
  std::vector<Ref<Transform>> listHit;
  std::vector<Ref<Transform>> listMiss;
  std::vector<Ref<Transform>> listWave;

 private:
  void OnWake() override;
};

}  // namespace velkor
