#pragma once

#include "platform/physics/contact_listener.h"
#include "sea/entities/ships/sea_npc.h"

namespace velkor {

/// The hostile ship. It only reports what the player does: the scripts decide when it gives chase.
class Monster : public SeaNpc, public ContactListener {
 public:
  static void Describe(TypeBuilder<Monster>& type);

  /// A distance whose crossing by the player is reported.
  struct AlertValueData {
    float dis = 0;
    std::string id;      ///< The key of its reports.
    bool state = false;  ///< The player was outside at the last check.
  };

  NpcType Kind() const override { return NpcType::Monster; }
  void Init() override;
  void SetPath(std::vector<Vector3> newPaths, bool findsItsWay, int newMoveType, int startIndex);
  /// Adds an alert distance, for good, and reports at once on which side the player is.
  void SetShipAlertValue(float alertValue, const std::string& id) override;

  /// The first attitude that is given for a ship stays.
  void ChangeEnemyList(const std::string& otherSoleID, int otherAttitude);
  /// 0 unless one was given.
  int JudgeEnemyRelation(const std::string& otherSoleID) const;
  void SetAttitudeForNpcToPlayer(int newAttitude) { attitude = newAttitude; }

  using SeaNpc::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;
  void ShipStayTrigger(PlayerShip& other, Collider2D& collider) override;
  void ShipExitTrigger(PlayerShip& other, Collider2D& collider) override;
  /// Killed, it sinks and is reported; otherwise it vanishes silently.
  void Death(bool beKilled) override;

  bool reverseMove = false;
  bool detectionDis = true;  ///< The player was outside the alert distance checked last.
  int hp = 0;                ///< Free for scripts, as is the next.
  int monsterType = 0;

 private:
  void OnStart() override;
  void OnFixedStep() override { CheckAlertDistances(); }
  void OnContactEnter(Collider2D& other) override { Touch(other); }
  void CheckAlertDistances();

  std::map<std::string, int> attitudeList;  ///< By the other ship's `soleID`.
  std::vector<AlertValueData> aertValueData;
};

}  // namespace velkor
