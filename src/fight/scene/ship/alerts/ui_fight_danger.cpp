/*
 * Runs a game of timing over a cannon that is out of action. A press places the mark at random and
 * starts the needle, and the release compares their angles and, on a hit, asks the fight to clear
 * the fault. A hit does not remove the alert, which waits for the matching report or for its end
 * time.
 */
#include "fight/scene/ship/alerts/ui_fight_danger.h"

#include "fight/scene/ship/host_reports.h"
#include "frame/boot/app_boot.h"
#include "frame/utils/sound_moudule.h"
#include "platform/canvas/image.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"

namespace velkor {
namespace {

// Less than the needle's swing of 22 degrees, so the needle can reach every place the mark may
// take.
constexpr float kMarkSpreadDegrees = 15;
constexpr float kToleranceDegrees = 7;

}  // namespace

void UIFightDanger::Describe(TypeBuilder<UIFightDanger>& type) {
  type.Base<FightAlert>();
}

void UIFightDanger::OnWake() {
  FightAlert::OnWake();
  ListenToHost(*this, &UIFightDanger::Hear);
}

void UIFightDanger::SetData(CannonEvent event, const std::string& team, const std::string& cannonId,
                            float start, float end) {
  type = event;
  teamId = team;
  roleId = cannonId;
  startTime = start;
  endTime = end;
  if (type == CannonEvent::CannonBroken) ShowSign(*icon, "New_sign_ArtilleryFault");
  if (type == CannonEvent::CannonBall) ShowSign(*icon, "New_sign_loss");
}

void UIFightDanger::SetShipEvent(ShipEvent event, const std::string& team,
                                 const std::string& shipId) {
  isShipEvent = true;
  teamId = team;
  roleId = shipId;
  ShowSignOf(event);
}

void UIFightDanger::OnFrame() {
  // A ship event sets no times. With `endTime` still 0, the test below would destroy its sign as
  // soon as the clock had passed 0.
  if (isShipEvent) return;
  if (Fight3D::Now() > endTime) {
    Log::Info("UIFightDanger Destroy");
    Destroy(Owner());
    return;
  }
  ShowProgress(startTime);
  if (run) SwingNeedle();
}

void UIFightDanger::OnPointerDown(const PointerEventData&) {
  run = true;
  tfArea->SetLocalEulerAngles({0, 0, Random::Range(-kMarkSpreadDegrees, kMarkSpreadDegrees)});
  startOffset = Random::Range(0.0f, kPi);
  objZone->SetActive(true);
}

void UIFightDanger::OnPointerUp(const PointerEventData&) {
  run = false;
  objZone->SetActive(false);
  // DeltaAngle goes the shorter way round, so angles on both sides of 0 compare well: a needle at
  // 358 and a mark at 3 are 5 degrees apart, not 355, and that is a hit.
  const float miss = DeltaAngle(tfFinger->LocalEulerAngles().z, tfArea->LocalEulerAngles().z);
  if (std::abs(miss) >= kToleranceDegrees) return;
  AppBoot::instance->sound->PlaySound("SE_qtesuccess");
  Fight3D::instance->EventCannonClear(roleId, type);
}

void UIFightDanger::Hear(const FightReportCannonEventDone& report) {
  // The report may be about another cannon, so both team and id have to match.
  if (report.playerId == teamId && report.roleId == roleId) Destroy(Owner());
}

}  // namespace velkor
