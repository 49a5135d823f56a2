/*
 * Works out the ring's fill from one known shot and an interval. Shots are taken to repeat at that
 * interval, so the ring starts over by itself without a call for each one.
 */
#include "fight/scene/ship/alerts/ui_fight_weapon.h"

#include "fight/scene/fight_3d.h"
#include "platform/canvas/image.h"
#include "platform/core/type_builder.h"

namespace velkor {

void UIFightWeapon::Describe(TypeBuilder<UIFightWeapon>& type) {
  type.Base<Component>()
      .Field<&UIFightWeapon::imgCd>("imgCd", Stored)
      .Field<&UIFightWeapon::objInfo>("objInfo", Stored);
}

void UIFightWeapon::OnWake() {
  objInfo->SetActive(true);
}

void UIFightWeapon::ShowFire(float lastFireTime, float interval) {
  lastTime = lastFireTime;
  cdTime = interval;
  objInfo->SetActive(true);
}

void UIFightWeapon::CannonEvent() {
  // Only the display goes. The times stay, so GetNextFireLeftTime goes on counting.
  objInfo->SetActive(false);
}

std::optional<float> UIFightWeapon::GetNextFireLeftTime() const {
  if (cdTime == 0) return std::nullopt;
  // The inner fmod is negative once the last shot is past, so adding `cdTime` and wrapping again
  // brings it into 0 up to `cdTime`. With a shot at 10, an interval of 4 and the clock at 13, it
  // goes from -3 to 1: one second is left.
  return std::fmod(cdTime + std::fmod(lastTime - Fight3D::Now(), cdTime), cdTime);
}

void UIFightWeapon::OnFrame() {
  if (const auto left = GetNextFireLeftTime()) imgCd->SetFillAmount(1 - *left / cdTime);
}

}  // namespace velkor
