#pragma once

#include <map>

#include "fight/scene/ship/fight_sc_ship.h"

namespace velkor {

class FightSCCannonRole;

/// The player's own ship, seen from close by: it has a station for each cannon, shows its fires and
/// leaks, and sends a sailor to every trouble.
class FightSCShipDeck : public FightSCShip {
 public:
  static void Describe(TypeBuilder<FightSCShipDeck>& type);

  Vector3 GetHitPosition(bool isHit) override;
  void Hurt(Vector3 position, bool isHit) override;
  /// The damage of a fire or leak rises from it.
  Vector3 GetHurtPosition(DamageSourceType source) override;
  /// From the bundle "ShipDeckSkin".
  void LoadShip(const std::string& resources) override;

  Ref<FightSCCannon> AddRole(const std::string& cannonId, const std::string& resource) override;
  Ref<FightSCCannonRole> GetCannon(const std::string& cannonId) const;
  Vector3 Fire(const std::string& cannonId, float time, float attackCd) override;
  void CannonEvent(const std::string& cannonId, velkor::CannonEvent eventType,
                   float endTime) override;
  void CannonUpdateInfo(const std::string& cannonId, float lastFireTime, float fireCD) override;

  void ShipEvent(float time, int eventIndex, velkor::ShipEvent eventType, int eventLevel) override;
  void ShipEventAttack(float time, int eventIndex) override;
  void ShipEventRescue(int eventIndex, velkor::ShipEvent eventType, float endTime) override;
  void ShipEventDone(int eventIndex) override;

  Ref<SceneObject> shipModel;
  std::vector<Ref<Transform>> listHitPosition;
  std::vector<Ref<Transform>> listMissPosition;
  std::vector<Ref<Transform>> listAccidentPosition;  ///< One for each of the rules' 7 event slots.
  std::vector<Ref<FightSCCannonRole>> listCannon;    ///< Children of its object.

 private:
  /// None when the sailor's template is missing.
  template <class Sailor>
  Ref<Sailor> CallSailor();
  Ref<SceneObject> EventObject(int eventIndex) const;

  std::map<int, Ref<SceneObject>> dicShipEvent;  ///< The fires and leaks, by their index.
  std::queue<int> listEventHurtIndex;            ///< Those that wait for their damage number.
};

}  // namespace velkor
