#pragma once

#include <queue>

#include "fight/scene/fight_sc_role.h"
#include "platform/core/vector.h"

namespace velkor {

class FightSCCannon;

/// A side's ship, which carries its cannons and takes the other side's fire. Positions are in world
/// space, and times on the fight clock.
class FightSCShip : public FightSCRole {
 public:
  static void Describe(TypeBuilder<FightSCShip>& type);

  void ShowHurt(const FightReportRoleHurt& hurt) override;

  /// Where a shot at this ship lands, or falls into the sea.
  virtual Vector3 GetHitPosition(bool isHit);
  /// Where one of its own shots starts.
  virtual Vector3 GetFirePosition();
  /// A ball has landed.
  virtual void Hurt(Vector3 position, bool isHit);
  /// None when it has no room for a cannon.
  virtual Ref<FightSCCannon> AddRole(const std::string& /*cannonId*/,
                                     const std::string& /*resource*/) {
    return {};
  }
  /// Shows a cannon firing, and answers where the shot starts.
  virtual Vector3 Fire(const std::string& cannonId, float time, float attackCd);
  /// Where the next damage number starts. Those of cannon shots take the hit points in turn.
  virtual Vector3 GetHurtPosition(DamageSourceType source);

  virtual void CannonEvent(const std::string& /*cannonId*/, velkor::CannonEvent /*eventType*/,
                           float /*endTime*/) {}
  virtual void CannonUpdateInfo(const std::string& /*cannonId*/, float /*lastFireTime*/,
                                float /*fireCD*/) {}
  virtual void ShipEvent(float /*time*/, int /*eventIndex*/, velkor::ShipEvent /*eventType*/,
                         int /*eventLevel*/) {}
  virtual void ShipEventAttack(float /*time*/, int /*eventIndex*/) {}
  virtual void ShipEventRescue(int /*eventIndex*/, velkor::ShipEvent /*eventType*/,
                               float /*endTime*/) {}
  virtual void ShipEventDone(int /*eventIndex*/) {}
  virtual void LoadShip(const std::string& /*resources*/) {}

 protected:
  using Points = std::vector<Ref<Transform>>;

  /// One of the points, by chance. This and the next give its own position when there is none.
  Vector3 AnyOf(const Points& points) const;
  /// Steps `index` on to the next of the points, and shows a muzzle flash there.
  Vector3 FlashAtNext(const Points& points, size_t& index);

 private:
  std::queue<Vector3> listHurtPosition;  ///< Hits that wait for their damage number.
};

}  // namespace velkor
