/*
 * Paints sight into a texture and projects that texture over the map. CreatFog makes the missing
 * pieces and computes `castMatrix`, which both halves share: the painter uses it to find a
 * viewer's spot in the texture, the projector's material to look the same spot up. From then on
 * each render of the camera paints one viewer. Until CreatFog has run, viewers can be added but
 * nothing is painted.
 */
#include "sea/map/fog/battle_map_fog.h"

#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/projector.h"
#include "platform/render/render_texture.h"
#include "sea/map/fog/value_noise.h"

namespace velkor {
namespace {

constexpr const char* kPaintShader = "Quenlobe/FogOfWar/FogOfWar";
constexpr const char* kCastShader = "Quenlobe/FogOfWar/FogOfWarCast";
constexpr float kProjectorReach = 100;

}  // namespace

void BattleMapFog::Describe(TypeBuilder<BattleMapFog>& type) {
  type.Base<Component>()
      .Field<&BattleMapFog::topLeft>("topLeft", Stored)
      .Field<&BattleMapFog::topRight>("topRight", Stored)
      .Field<&BattleMapFog::bottomLeft>("bottomLeft", Stored)
      .Field<&BattleMapFog::bottomRight>("bottomRight", Stored)
      .Field<&BattleMapFog::m_fogOfWarTexSize>("m_fogOfWarTexSize", Stored)
      .Field<&BattleMapFog::m_fogDensity>("m_fogDensity", Stored)
      .Field<&BattleMapFog::m_edgeSmoothValue>("m_edgeSmoothValue", Stored)
      .Field<&BattleMapFog::m_fogCoverLayer>("m_fogCoverLayer", Stored)
      .Field<&BattleMapFog::m_projecterPosition>("m_projecterPosition", Stored)
      .Field<&BattleMapFog::m_projecterEulerAngle>("m_projecterEulerAngle", Stored)
      .Method<&BattleMapFog::CreatFog>("CreatFog", Scripted)
      .Method<&BattleMapFog::AddViewTarget>("AddViewTarget", Scripted)
      .Method<&BattleMapFog::SetMaterial>("SetMaterial", Scripted)
      .Method<&BattleMapFog::SetFogStage>("SetFogStage", Scripted);
}

BattleMapFog::BattleMapFog() = default;
BattleMapFog::~BattleMapFog() = default;

void BattleMapFog::OnWake() {
  // EncloseCorners builds this into the matrix, so a later change shows only after another
  // CreatFog.
  DirY = -1;
  GetComponent<Camera>()->willRender.Subscribe(*this, &BattleMapFog::PaintNextViewer);
}

void BattleMapFog::SetMaterial(Ref<Material> war, Ref<Material> cast) {
  paintMaterial = war;
  castMaterial = cast;
}

void BattleMapFog::AddViewTarget(Transform& target, std::optional<float> brushSize) {
  // Nothing looks for duplicates: a target added twice gets two turns in each round.
  viewers.push_back({target, brushSize.value_or(kDefaultBrushSize)});
}

void BattleMapFog::CreatFog(float frequency) {
  // Materials handed in through SetMaterial are kept; only a missing one is created here.
  if (!paintMaterial) paintMaterial = Owner().Own(Material::Create(kPaintShader));
  if (!castMaterial) castMaterial = Owner().Own(Material::Create(kCastShader));
  if (!fogTexture) {
    fogTexture = std::make_unique<RenderTexture>(m_fogOfWarTexSize, m_fogOfWarTexSize);
    fogTexture->name = "Fog Of War RTT";
    fogTexture->wrap = TextureWrap::Clamp;
    // Blackened only when it is made, so calling CreatFog again keeps what has been painted.
    fogTexture->Clear(kBlack);
  }
  // Made once, so `frequency` has no effect on later calls.
  if (!noiseTexture) noiseTexture = MakeNoiseTexture(m_fogOfWarTexSize, frequency);
  if (!projector) CreateProjector();
  // Set on every call, so that a material changed by SetMaterial reaches a projector that already
  // exists.
  projector->GetComponent<Projector>()->material = castMaterial;

  // EncloseCorners needs the projector's rotation and sets `castMatrix`, so it has to come after
  // the projector is made and before the matrix is handed over below.
  paintMaterial->SetFloat("_BufferAspect", EncloseCorners());
  paintMaterial->SetTexture("_NoiseTex", noiseTexture.get());
  paintMaterial->SetFloat("_FogDensity", m_fogDensity);
  castMaterial->SetTexture("_FogOfWarTex", fogTexture.get());
  castMaterial->SetMatrix("_MatCastViewProj", castMatrix);
}

void BattleMapFog::CreateProjector() {
  projector = SceneObject::Create("FogOfWarCastProjector", GetTransform().Parent());
  projector->GetTransform().SetPosition(m_projecterPosition);
  projector->GetTransform().SetEulerAngles(m_projecterEulerAngle);

  Projector& beam = *projector->AddComponent<Projector>();
  beam.size = kProjectorReach;
  beam.nearPlane = -kProjectorReach;
  beam.farPlane = kProjectorReach;
  beam.layers = m_fogCoverLayer;
}

// Moves the corners into the projector's frame, leaving out its position, and fits an orthographic
// box around them. With no rotation and `DirY` at -1, (3, 4) becomes (3, -4); the bounds sort out
// the swapped top and bottom. An area 20 wide and 10 high returns 2.
float BattleMapFog::EncloseCorners() {
  // The flip is part of the one matrix, so that a place is looked up where it was painted.
  const Matrix view = Matrix::Compose({}, projector->GetTransform().Rotation().Inverse(), kOne) *
                      Matrix::Compose({}, {}, {1, DirY, 1});
  std::vector<Vector3> corners{topLeft, topRight, bottomLeft, bottomRight};
  for (Vector3& corner : corners) {
    corner = view.MultiplyPoint(corner);
  }

  const Bounds area = BoundsAround(corners);
  castMatrix = Matrix::Orthographic(area.min.x, area.max.x, area.min.y, area.max.y,
                                    -kProjectorReach, kProjectorReach) *
               view;
  return area.Size().x / area.Size().y;
}

void BattleMapFog::PaintNextViewer() {
  // Viewers whose target is gone are dropped before the test for an empty list, which keeps the
  // remainder below from dividing by zero.
  std::erase_if(viewers, [](const Viewer& viewer) { return !viewer.target; });
  if (!IsRunning() || !fogTexture || !paintMaterial || viewers.empty()) return;

  // One viewer a render keeps the cost flat; with 3 of them, each is repainted every third time.
  const Viewer& viewer = viewers[nextViewer++ % viewers.size()];
  const Vector2 clip = castMatrix.ProjectPoint(viewer.target->Position()).XY();
  // Clip space runs from -1 to 1 and the texture from 0 to 1, so 0.5 becomes 0.75.
  const Vector2 uv = (clip + Vector2{1, 1}) / 2;
  paintMaterial->SetVector("_ViewCenter", {uv.x, uv.y, viewer.brushSize, m_edgeSmoothValue});
  fogTexture->Blit(nullptr, paintMaterial);
}

}  // namespace velkor
