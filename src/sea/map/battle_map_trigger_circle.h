#pragma once

#include "sea/entities/collision_model.h"

namespace velkor {

/// A round area that reports the ships that cross its rim. Its `ID` is the script's key for it.
class BattleMapTriggerCircle : public CollisionModel {
 public:
  static void Describe(TypeBuilder<BattleMapTriggerCircle>& type);

  void Init() override;
  using CollisionModel::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
  void TriggerExit(CollisionModel& other) override;
  void SeaNpcEnterTrigger(SeaNpc& other, Collider2D& collider) override;

  /// Shows a template at its centre, in place of any earlier one.
  void CreatMapUI(const std::string& path, const std::string& name);
  void RemoveMapUI() { Destroy(mapUI); }

  float raidu = 0;  ///< The radius, in world units.
  Ref<SceneObject> mapUI;
};

}  // namespace velkor
