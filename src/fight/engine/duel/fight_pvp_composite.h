#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "fight/engine/duel/duel_roster.h"
#include "fight/engine/duel/i_fight_composite.h"

namespace velkor {

/// What a refereed duel tells the room.
enum class DuelAction {
  StartFight,
  UseCard,
  WeaponBallClick,
  WeaponRepairClick,
  TouchDownDisaster,
  TouchUpDisaster,
  DisasterRelief,
};

/// A duel against another player, which the room server referees. It changes no role: it sends the
/// player's actions there, and hands out the reports that its owner queues.
class FightPvpComposite : public IFightComposite {
 public:
  /// Sends one action to the room; the first field is `mainPlayerId`.
  using Sender = std::function<void(DuelAction action, const std::vector<std::string>& fields)>;

  /// `roomClock` gives the seconds on the room's clock, which the sea map keeps, and `send` takes
  /// the actions there: see `RoomClock` and `SendToRoom`.
  FightPvpComposite(std::function<float()> roomClock, Sender send)
      : roomClock(std::move(roomClock)), send(std::move(send)) {}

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

  // Each sends one action.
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
  void Send(DuelAction action, std::initializer_list<std::string> fields) const;

  std::function<float()> roomClock;
  Sender send;
  FightReports _listReport;
  float _startTime = 0;
};

}  // namespace velkor
