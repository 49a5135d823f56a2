/*
 * Follows a fire or a leak in two steps: a sign that sends a request when tapped, then a ring and
 * needle timed by the report that the rescue has begun. The tap itself changes nothing on screen.
 * The alert goes when the event is reported done or the rescue's end time passes, whichever comes
 * first.
 */
#include "fight/scene/ship/alerts/ui_fight_ship_event.h"

#include "fight/scene/ship/host_reports.h"
#include "platform/canvas/image.h"
#include "platform/core/type_builder.h"

namespace velkor {

void UIFightShipEvent::Describe(TypeBuilder<UIFightShipEvent>& type) {
  type.Base<FightAlert>()
      .Field<&UIFightShipEvent::objStep1>("objStep1", Stored)
      .Field<&UIFightShipEvent::objStep2>("objStep2", Stored)
      .Field<&UIFightShipEvent::icon2>("icon2", Stored)
      .Field<&UIFightShipEvent::runTime>("runTime", Stored);
}

void UIFightShipEvent::OnWake() {
  FightAlert::OnWake();
  ListenToHost(*this, &UIFightShipEvent::HearRescue);
  ListenToHost(*this, &UIFightShipEvent::HearDone);
  SetRescuing(false);
}

void UIFightShipEvent::SetShipEvent(ShipEvent event, const std::string& team,
                                    const std::string& shipId, int eventIndex) {
  type = event;
  teamId = team;
  roleId = shipId;
  index = eventIndex;
  ShowSignOf(event);
}

void UIFightShipEvent::OnPointerUp(const PointerEventData&) {
  // `run` turns true with the report and not with the tap, so further taps before it send the
  // request again.
  if (!run) Fight3D::instance->EventShipClear(roleId, index);
}

void UIFightShipEvent::HearRescue(const FightReportShipEventRescue& report) {
  if (report.playerId != teamId || report.index != index) return;
  startTime = report.time;
  endTime = report.rescueTime;
  img->Owner().SetActive(true);
  if (type == ShipEvent::Fire) ShowSign(*icon2, "New_sign_Outfire");
  if (type == ShipEvent::Leak) ShowSign(*icon2, "New_sign_Repair");
  SetRescuing(true);
}

void UIFightShipEvent::HearDone(const FightReportShipEventDone& report) {
  if (report.playerId == teamId && report.index == index) Destroy(Owner());
}

void UIFightShipEvent::SetRescuing(bool on) {
  run = on;
  objStep1->SetActive(!on);
  objStep2->SetActive(on);
}

void UIFightShipEvent::OnFrame() {
  // Before a rescue `endTime` is still 0, and the next test would end the alert too early.
  if (!run) return;
  if (Fight3D::Now() > endTime) return Destroy(Owner());
  // For a rescue from 10 to 20 with a `runTime` of 4, the ring stays hidden until 14 and is half
  // full at 17.
  const float workStart = startTime + runTime;
  img->Owner().SetActive(Fight3D::Now() >= workStart);
  ShowProgress(workStart);
  SwingNeedle();
}

}  // namespace velkor
