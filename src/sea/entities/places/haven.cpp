/*
 * Keeps a port dark until it is activated and then lets it lift the fog. The stored or scripted
 * flag is applied at start, while SetHavenStage turns the port on during play; both lead to
 * Activate, which swaps the look and registers the port as a revealer. The fog then works from the
 * position and radius that it gives through IFOWRevealer. A player ship that enters is reported
 * along with the port's state.
 */
#include "sea/entities/places/haven.h"

#include "frame/load/load_tools.h"
#include "platform/core/type_builder.h"
#include "platform/render/mesh_renderer.h"
#include "sea/map/fog/fow_system.h"

namespace velkor {
namespace {

constexpr int kInactivePort = 1;
constexpr int kActivePort = 2;

}  // namespace

void Haven::Describe(TypeBuilder<Haven>& type) {
  type.Base<CollisionModel>()
      .Field<&Haven::activate>("activate", Stored | Scripted)
      .Field<&Haven::viewSize>("viewSize", Stored)
      .Field<&Haven::effect>("effect", Stored)
      .Field<&Haven::circleBg>("circleBg", Stored)
      .Field<&Haven::objDiffusionEffect>("objDiffusionEffect", Stored)
      .Field<&Haven::sikn>("sikn", Stored);
}

void Haven::Init() {
  CollisionModel::Init();
  MoveToPosition();
}

void Haven::OnStart() {
  CollisionModel::OnStart();
  ShowLook(false);
  if (activate) Activate();
}

void Haven::Activate() {
  ShowLook(true);
  // Activate can run more than once, for instance when SetHavenStage is called before OnStart, so
  // the flag keeps the port from being registered twice.
  if (!std::exchange(isRevealing, true)) FOWSystem::AddRevealer(this);
}

void Haven::ShowLook(bool isActive) {
  if (effect) effect->SetActive(isActive);
  if (circleBg) circleBg->SetActive(!isActive);
}

void Haven::SetHavenStage() {
  if (objDiffusionEffect) objDiffusionEffect->SetActive(true);
  activate = true;
  Activate();
}

void Haven::SetSikn(const std::string& materialPath, const std::string& materialName) {
  if (materialPath.empty() || materialName.empty()) return;
  const Ref<Material> material = LoadTools::LoadMaterial(materialPath, materialName);
  if (material && sikn) sikn->SetMaterial(material);
}

bool Haven::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  CollisionModel::ShipEnterTrigger(other, collider);
  Report(SeaTriggerCode::EnterPort, activate ? kActivePort : kInactivePort);
  return true;
}

Vector3 Haven::GetPosition() const {
  return ToFogPlane(WorldPosition());
}

}  // namespace velkor
