#pragma once

#include "fight/engine/reports/ship_reports.h"
#include "fight/scene/ship/sailors/fight_sailor_base.h"

// The sailors whom the deck sends to a trouble. Places are in the deck's space, and times are
// seconds from now.

namespace velkor {

/// A sailor made for one job. It looks like any of the crew, is sent home early by the report that
/// its trouble is over, and is destroyed in the cabin.
class FightSailorOnJob : public FightSailorBase {
 public:
  static void Describe(TypeBuilder<FightSailorOnJob>& type);

  SailorProfession GetProfession() const override { return SailorProfession::Hand; }
  /// The job is finished, one way or another.
  void Home();

 protected:
  void OnStart() override;
  void StandbyEnd() override;

  /// Whose trouble it is: a cannon's or the ship's.
  void Serve(const std::string& team, const std::string& role);
  /// Drops the job, if it is for this role and not finished yet.
  void CallOff(const std::string& team, const std::string& role);

 private:
  virtual void LeaveDeck() = 0;

  std::string teamId;
  std::string roleId;
  bool done = false;
};

/// Carries a box of balls from the left cabin to a cannon that has run out, and runs on to the
/// right one.
class FightSailorCannonBoy : public FightSailorOnJob {
 public:
  static void Describe(TypeBuilder<FightSailorCannonBoy>& type);

  void ReloadTo(const std::string& team, const std::string& cannonId, Vector3 place, float time);

 private:
  void OnWake() override;
  void LeaveDeck() override;
  void Hear(const FightReportCannonEventDone& report) { CallOff(report.playerId, report.roleId); }

  float costTime = 0;
};

/// Mends a broken cannon.
class FightSailorCrew : public FightSailorOnJob {
 public:
  static void Describe(TypeBuilder<FightSailorCrew>& type);

  /// The walk and the work together take `time`.
  void SetEvent(const std::string& team, const std::string& cannonId, CannonEvent event,
                Vector3 place, float time);
  /// Sets out for the job that `SetEvent` gave it last.
  void DisasterMoveToRelief();

 private:
  void OnStart() override;
  void LeaveDeck() override;
  void Hear(const FightReportCannonEventDone& report) { CallOff(report.playerId, report.roleId); }
  void DisasterMoveToReliefEnd();
  void DisasterReliefEnd() { Home(); }

  CannonEvent evt = {};
  Vector3 endPos;
  float fixTime = 0;
};

/// Puts out a fire or stops a leak.
class FightSailorShipEvent : public FightSailorOnJob {
 public:
  static void Describe(TypeBuilder<FightSailorShipEvent>& type);

  void SetEvent(const std::string& team, const std::string& shipId, ShipEvent event, int eventIndex,
                Vector3 place);
  /// Sets out for the job that `SetEvent` gave it last.
  void DisasterMoveToRelief();

  /// Together they last as long as a rescue does in the rules.
  float runTime = 4;
  float fixTime = 5;

 private:
  void OnStart() override;
  void LeaveDeck() override;
  void Hear(const FightReportShipEventDone& report);
  void DisasterMoveToReliefEnd();
  void DisasterReliefEnd() { Home(); }

  ShipEvent evt = {};
  int evtIndex = 0;
  Vector3 endPos;
};

}  // namespace velkor
