#pragma once

#include "fight/engine/reports/ship_reports.h"
#include "fight/scene/ship/alerts/fight_alert.h"

namespace velkor {

/// The alert over a cannon that is empty or broken. Holding it swings the needle, and letting go
/// while that is on the mark puts the cannon back in action at once. It lasts as long as the fault.
class UIFightDanger : public FightAlert {
 public:
  static void Describe(TypeBuilder<UIFightDanger>& type);

  /// The fault lasts from `start` to `end` on the fight clock.
  void SetData(CannonEvent event, const std::string& team, const std::string& cannonId, float start,
               float end);
  /// Makes it a still sign for a fire or a leak.
  void SetShipEvent(ShipEvent event, const std::string& team, const std::string& shipId);

  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;

 private:
  void OnWake() override;
  void OnFrame() override;
  void Hear(const FightReportCannonEventDone& report);

  CannonEvent type = {};
  bool run = false;
  bool isShipEvent = false;
};

}  // namespace velkor
