#pragma once

#include <functional>
#include <initializer_list>

#include "fight/engine/duel/duel_roster.h"
#include "fight/engine/duel/i_fight_composite.h"
#include "net/pvp_msg.h"

namespace velkor {

/// A duel against another player, which the room server referees. It changes no role: it sends the
/// player's actions there, and hands out the reports that its owner queues.
class FightPvpComposite : public IFightComposite {
 public:
  /// `roomClock` gives the seconds on the room's clock, which the sea map keeps: see `RoomClock`.
  explicit FightPvpComposite(std::function<float()> roomClock) : roomClock(std::move(roomClock)) {}

  /// Leaves `mainPlayerId` to the owner, even for the main role.
  void AddPlayer(std::shared_ptr<FightCompositeRole> v, bool isMain);
  void AddReport(std::shared_ptr<FightReport> report);
  /// Takes the fields of a message, and throws unless they start with a code. No code makes a
  /// report.
  void AddReport(const std::vector<std::string>& msg);
  void GetReport(float deltaTime, FightReports& listReport) override;

  /// The room clock at the start of the duel.
  void SetServerTime(float v) { _startTime = v; }
  float GetTime() const override { return roomClock() - _startTime; }

  // Each sends one message, which is lost if the room's connection is not open.
  void StartFight() override;
  void UseCard(const std::string& skillId) override;
  void WeaponBallClick(int id) override;
  void WeaponRepairClick(int pos);
  void TouchDownDisaster(const std::string& type, int pos);
  void TouchUpDisaster(const std::string& type, int pos);
  void DisasterRelief(const std::string& type, int pos) override;

  std::string mainPlayerId;  ///< The first field of every message.
  DuelRoster dicPlayer;

 private:
  void Send(PvpMsg code, std::initializer_list<std::string> fields) const;

  std::function<float()> roomClock;
  FightReports _listReport;
  float _startTime = 0;
};

}  // namespace velkor
