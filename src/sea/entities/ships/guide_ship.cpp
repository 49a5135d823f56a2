/*
 * Adds a ghost material to the ship's renderer at start, fades it by age on each frame, and then
 * puts the old materials back and destroys only this component. Without a renderer it removes
 * itself on the first frame.
 */
#include "sea/entities/ships/guide_ship.h"

#include "platform/core/type_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr const char* kGhostShader = "Custom/GhostShader";
constexpr float kFadeFrom = 1;
constexpr float kGlowSeconds = 3;
/// The brightness falls by one a second, as if from this at the start.
constexpr float kFullBrightness = 4;

}  // namespace

void GuideShip::Describe(TypeBuilder<GuideShip>& type) {
  type.Base<Component>();
}

void GuideShip::OnWake() {
  meshRenderer = GetComponentInChildren<MeshRenderer>();
}

void GuideShip::OnStart() {
  if (!meshRenderer) return;
  // The list is copied before the ghost material is added, so that restoring it drops the glow.
  oldMaterial = meshRenderer->materials;
  material = meshRenderer->MakeMaterial(kGhostShader);
  meshRenderer->materials.push_back(material);
  startTime = Time::Now();
}

void GuideShip::OnFrame() {
  if (!meshRenderer) return Destroy(*this);
  const float age = Time::Now() - startTime;
  if (age > kGlowSeconds) {
    meshRenderer->materials = oldMaterial;
    Destroy(*this);
  } else if (age > kFadeFrom && material) {
    // The brightness is first set just after one second, at about 3; it is 2 at two seconds and
    // nears 1 before the glow is removed.
    material->SetFloat("_Brightness", kFullBrightness - age);
  }
}

}  // namespace velkor
