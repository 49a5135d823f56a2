/*
 * Runs the fight scene frame by frame. Reports are queued as they arrive, and `Update` shows them
 * through the handler for their type, after it has tested whether the fighters are loaded and
 * closed a close-up whose time is up. Waking publishes the object as `instance` and fits the
 * cameras to the screen; destruction clears the pools and `instance`, unless another scene has
 * taken its place.
 */
#include "fight/scene/fight_3d.h"

#include <algorithm>

#include "fight/scene/crew/fight_sc_role_fighter.h"
#include "fight/scene/fight_sc_battlefield.h"
#include "frame/pools/object_pool_manager.h"
#include "platform/core/type_builder.h"
#include "platform/gesture/gestures.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "ui/look/test_render_image.h"

namespace velkor {
namespace {

constexpr int kTeams = 2;
/// The shape of screen that fight scenes are composed for.
constexpr float kDesignAspect = 1920.0f / 1080.0f;

}  // namespace

void Fight3D::Describe(TypeBuilder<Fight3D>& type) {
  type.Base<FightScene>()
      .Field<&Fight3D::cameraFight>("cameraFight", Stored)
      .Field<&Fight3D::cameraSkillRole>("cameraSkillRole", Stored)
      .Field<&Fight3D::rootUI>("rootUI", Stored)
      .Field<&Fight3D::rootFight>("rootFight", Stored)
      .Field<&Fight3D::listBattlefield>("listBattlefield", Stored)
      .Field<&Fight3D::listCameraBlack>("listCameraBlack", Stored);
}

void Fight3D::OnWake() {
  instance = this;
  for (const Ref<TestRenderImage> filter : listCameraBlack) {
    if (filter) filter->SetEnabled(false);
  }
  // No close-up is open yet: the count goes from 0 to -1, is put back to 0, and the camera is
  // switched off.
  CloseSkillCamera();
  if (cameraFight) Gestures::Get().AddCamera(*cameraFight);
  CameraScale();
}

void Fight3D::OnDestroy() {
  FightScene::OnDestroy();
  Gestures::Get().RemoveCamera(cameraFight);
  // The next fight's scene may be there already, and then the pools are its own.
  if (instance && instance.Get() != this) return;
  ObjectPoolManager::instance().ClearPool();
  instance = nullptr;
}

void Fight3D::ReportHandler(const std::shared_ptr<FightReport>& report) {
  FightScene::ReportHandler(report);
  listReport.push_back(report);
}

void Fight3D::Update() {
  // Repeated each frame until it succeeds, and not again after that, so a fighter summoned later
  // doesn't take the readiness back.
  if (!isLoadCompleted && readyNum >= kTeams) TestReadyGate();
  if (timeSkillCameraClose > 0 && Time::Now() > timeSkillCameraClose) {
    // Drops the opens that had no close. With 3 still counted, the close below would only go down
    // to 2 and leave the camera on.
    numSkillCamera = 0;
    CloseSkillCamera();
  }
  Dispatch();
}

void Fight3D::TestReadyGate() {
  isLoadCompleted = std::ranges::all_of(dicSCObject, [](const auto& entry) {
    // Only fighters load a model that counts here; ships and cannons pass at once, and so does an
    // empty scene.
    const Ref<FightSCRoleFighter> fighter = entry.second.template As<FightSCRoleFighter>();
    return !fighter || fighter->loadNpcCompleted;
  });
  isReady = isLoadCompleted;
}

void Fight3D::Dispatch() {
  const HandlerTable& handlers = DicReportHandler();
  // The queue is emptied before the handlers run, so a report that arrives during one waits for
  // the next frame and can't disturb this loop.
  for (const std::shared_ptr<FightReport>& report : std::exchange(listReport, {})) {
    const auto handler = handlers.find(report->type);
    if (handler != handlers.end()) Guarded([&] { handler->second(*this, *report); });
  }
}

Ref<FightSCBattlefield> Fight3D::GetFightSCBattlefield(int battlefield) const {
  for (const Ref<FightSCBattlefield> field : listBattlefield) {
    if (field && field->id == battlefield) return field;
  }
  return nullptr;
}

void Fight3D::CameraShock(float duration, Vector3 strength, int vibrato) {
  if (!cameraFight) return;
  // Ends the old shake at its resting place, so that the new one doesn't start from a displaced
  // camera.
  Tweens::Complete(cameraFight->GetTransform());
  Tweens::ShakePosition(cameraFight->GetTransform(), strength, vibrato, duration);
}

void Fight3D::OpenSkillCamera(float time) {
  // The latest call sets the deadline for all opens, even when its time is the earlier one.
  timeSkillCameraClose = time;
  ++numSkillCamera;
  if (cameraSkillRole) cameraSkillRole->Owner().SetActive(true);
}

void Fight3D::CloseSkillCamera() {
  // After two opens, the first close goes from 2 to 1 and leaves the camera on; the second reaches
  // 0 and hides it.
  if (--numSkillCamera > 0) return;
  numSkillCamera = 0;
  timeSkillCameraClose = 0;
  if (cameraSkillRole) cameraSkillRole->Owner().SetActive(false);
}

void Fight3D::CameraScale() {
  if (!cameraFight) return;
  const float aspect = cameraFight->Aspect();
  if (aspect < kDesignAspect) {
    const float halfHeight = std::tan(cameraFight->fieldOfView / 2 * kDegToRad);
    // Keeps the width of the 16:9 view by making it taller. On a 4:3 screen, a field of view of 60
    // degrees has a half height of 0.577, which grows by 1.333 to 0.770 and gives about 75
    // degrees.
    cameraFight->fieldOfView = 2 * std::atan(halfHeight * kDesignAspect / aspect) * kRadToDeg;
  }
  if (cameraSkillRole) cameraSkillRole->fieldOfView = cameraFight->fieldOfView;
}

}  // namespace velkor
