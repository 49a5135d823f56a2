/*
 * Keeps a panel over a ship and hides it where the fog lies. SetData has to supply the target, as
 * Place does nothing without one; from then on each frame moves the panel and every fifth one
 * checks the fog. Scripts drive the gauge and the visibility, unless the two lock flags hold them.
 */
#include "sea/entities/ships/npc_ship_info.h"

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "sea/map/battle_map.h"
#include "sea/map/fog/fow_system.h"

namespace velkor {
namespace {

constexpr float kUsualHeight = 0.1f;
constexpr int kFramesPerFogCheck = 5;

bool IsUnderFog(Vector3 point) {
  const FOWSystem& fog = FOWSystem::instance();
  // When the fog is not being rendered nothing counts as covered, so the panels stay visible.
  return fog.enableRender && !fog.IsVisible(ToFogPlane(point));
}

}  // namespace

void NpcShipInfo::Describe(TypeBuilder<NpcShipInfo>& type) {
  type.Base<SeaLabel>()
      .Field<&NpcShipInfo::imgAlert>("imgAlert", Stored | Scripted)
      .Field<&NpcShipInfo::obgAlert>("obgAlert", Stored | Scripted)
      .Field<&NpcShipInfo::lockAlertValue>("lockAlertValue", Stored)
      .Field<&NpcShipInfo::lockHide>("lockHide", Stored);
}

NpcShipInfo::NpcShipInfo() {
  height = kUsualHeight;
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
  // The value goes straight to SetActive, so false is what hides the panel.
  if (!lockHide) Owner().SetActive(hide);
}

void NpcShipInfo::OnStart() {
  if (obgAlert) obgAlert->SetActive(false);
  _canvasGroup = GetComponent<CanvasGroup>();
}

void NpcShipInfo::OnFrame() {
  Place();
  if (_canvasGroup && Time::FrameCount() % kFramesPerFogCheck == 0) {
    _canvasGroup->SetAlpha(IsUnderFog(GetTransform().Position()) ? 0 : 1);
  }
}

void NpcShipInfo::Place() {
  if (!target) return;
  Transform& panel = GetTransform();
  // The old position is read before StandOver moves the panel, since the glide starts from it.
  const Vector3 before = panel.Position();
  // At 0.25 seconds the panel is put a quarter of the way from its old place to the new one.
  StandOver(target->Position());
  // It glides there only in the game's very first second.
  if (Time::Now() < 1) panel.SetPosition(Slerp(before, panel.Position(), Time::Now()));
}

}  // namespace velkor
