#include "sea/entities/ships/npc_ship_info.h"

#include "frame/utils/tools.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "sea/map/battle_map.h"
#include "sea/map/fog/fow_system.h"

namespace velkor {
namespace {

constexpr int kFramesPerFogCheck = 5;

bool IsUnderFog(Vector3 point) {
  const auto fog = FOWSystem::instance();
  return fog->enableRender && !fog->IsVisible(ToFogPlane(point));
}

}  // namespace

void NpcShipInfo::Describe(TypeBuilder<NpcShipInfo>& type) {
  type.Base<Component>()
      .Field<&NpcShipInfo::imgAlert>("imgAlert", Stored | Scripted)
      .Field<&NpcShipInfo::obgAlert>("obgAlert", Stored | Scripted)
      .Field<&NpcShipInfo::lockAlertValue>("lockAlertValue", Stored)
      .Field<&NpcShipInfo::lockHide>("lockHide", Stored)
      .Field<&NpcShipInfo::height>("height", Stored)
      .Field<&NpcShipInfo::updateScale>("updateScale", Stored)
      .Field<&NpcShipInfo::rate>("rate", Stored);
}

void NpcShipInfo::SetData(SceneObject& ship, int) {
  target = ship.GetTransform();
  seaCamera = BattleMap::instance->cameraSea->GetTransform();
  Place();
}

void NpcShipInfo::TriggerStay(float fillAmount) {
  if (!lockAlertValue && imgAlert) imgAlert->SetFillAmount(fillAmount);
}

void NpcShipInfo::Hide(bool hide) {
  if (!lockHide) Owner().SetActive(hide);
}

void NpcShipInfo::OnStart() {
  if (obgAlert) obgAlert->SetActive(false);
  canvasGroup = GetComponent<CanvasGroup>();
}

void NpcShipInfo::OnFrame() {
  Place();
  if (canvasGroup && Time::FrameCount() % kFramesPerFogCheck == 0) {
    canvasGroup->SetAlpha(IsUnderFog(GetTransform().Position()) ? 0 : 1);
  }
}

void NpcShipInfo::Place() {
  if (!target || !seaCamera) return;
  Transform& panel = GetTransform();
  const float tilt = seaCamera->LocalEulerAngles().x;
  const Vector3 eye = seaCamera->Position();

  panel.SetLocalEulerAngles({tilt, 0, 0});
  if (updateScale) panel.SetLocalScale(kOne * rate * std::abs(eye.z / std::cos(tilt * kDegToRad)));

  // It glides there only in the game's very first second.
  const Vector3 place = Tools::CalculatePosOffest(target->Position(), eye, height);
  panel.SetPosition(Time::Now() >= 1 ? place : Slerp(panel.Position(), place, Time::Now()));
}

}  // namespace velkor
