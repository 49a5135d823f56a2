#pragma once

#include "fight/engine/data/fight_codes.h"
#include "fight/engine/reports/fight_report.h"

// The reports of a ship battle's cannons, fires and leaks. Times are on the fight clock.

namespace velkor {

/// A cannon is ready: at the start, and after a reload or repair.
struct FightReportCannonInfo : FightReport {
  static constexpr ReportType kType = ReportType::CannonInfo;
  static void Describe(TypeBuilder<FightReportCannonInfo>& type);

  std::string roleId;
  float lastFireTime = 0;  ///< When it fires next.
  float fireCD = 0;
  int mp = 0;
};

/// A cannon is out of action until `endTime`, unless the player helps.
struct FightReportCannonEvent : FightReport {
  static constexpr ReportType kType = ReportType::CannonEvent;
  static void Describe(TypeBuilder<FightReportCannonEvent>& type);

  int battlefieldId = 0;
  std::string roleId;
  CannonEvent eventType = {};
  float endTime = 0;
};

/// The player has helped a cannon.
struct FightReportCannonEventDone : FightReport {
  static constexpr ReportType kType = ReportType::CannonEventDone;
  static void Describe(TypeBuilder<FightReportCannonEventDone>& type);

  std::string roleId;
  CannonEvent evtType = {};
};

/// A fire or leak has started, or a fire has grown.
struct FightReportShipEvent : FightReport {
  static constexpr ReportType kType = ReportType::ShipEvent;
  static void Describe(TypeBuilder<FightReportShipEvent>& type);

  int battlefieldId = 0;  ///< Always 0.
  std::string roleId;
  ShipEvent eventType = {};
  int eventIndex = 0;
  int eventLevel = 0;
};

/// The RoleHurt that follows comes from this fire or leak.
struct FightReportShipEventAttack : FightReport {
  static constexpr ReportType kType = ReportType::ShipEventAttack;
  static void Describe(TypeBuilder<FightReportShipEventAttack>& type);

  std::string roleId;
  int eventIndex = 0;
};

struct FightReportShipEventRescue : FightReport {
  static constexpr ReportType kType = ReportType::ShipEventRescue;
  static void Describe(TypeBuilder<FightReportShipEventRescue>& type);

  std::string roleId;
  int index = 0;
  float rescueTime = 0;  ///< When it will be over.
  ShipEvent eventType = {};
};

struct FightReportShipEventDone : FightReport {
  static constexpr ReportType kType = ReportType::ShipEventDone;
  static void Describe(TypeBuilder<FightReportShipEventDone>& type);

  std::string roleId;
  int index = 0;
};

}  // namespace velkor
