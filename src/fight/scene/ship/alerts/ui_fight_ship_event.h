#pragma once

#include "fight/engine/reports/ship_reports.h"
#include "fight/scene/ship/alerts/fight_alert.h"

namespace velkor {

/// The alert over a fire or a leak. A tap asks for a rescue, whose progress it then shows. It lasts
/// until the rescue is over.
class UIFightShipEvent : public FightAlert {
 public:
  static void Describe(TypeBuilder<UIFightShipEvent>& type);

  void SetShipEvent(ShipEvent event, const std::string& team, const std::string& shipId,
                    int eventIndex);

  void OnPointerUp(const PointerEventData&) override;

  Ref<SceneObject> objStep1;  ///< Shown until the rescue starts.
  Ref<SceneObject> objStep2;  ///< Shown during the rescue.
  Ref<Image> icon2;           ///< The sign of the rescue.
  float runTime = 4;          ///< The ring waits this many seconds for the sailor to arrive.

 private:
  void OnWake() override;
  void OnFrame() override;
  void HearRescue(const FightReportShipEventRescue& report);
  void HearDone(const FightReportShipEventDone& report);
  void SetRescuing(bool on);

  ShipEvent type = {};
  int index = 0;
  bool run = false;
};

}  // namespace velkor
