#pragma once

#include "platform/core/matrix.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace velkor {

class Material;
class RenderTexture;
class Texture;

/// Another fog of war, for the camera on its object: it paints what its viewers have seen into a
/// texture, and a projector darkens the rest.
class BattleMapFog : public Component {
 public:
  static void Describe(TypeBuilder<BattleMapFog>& type);

  static constexpr float kDefaultBrushSize = 0.4f;

  BattleMapFog();
  ~BattleMapFog() override;

  /// Makes whatever is still missing. `frequency` is that of the noise on the fog's edge.
  void CreatFog(float frequency);
  /// `brushSize` is its radius of sight, as a fraction of the fog's height.
  void AddViewTarget(Transform& target, std::optional<float> brushSize = {});
  /// `war` paints and `cast` projects. Call `CreatFog` afterwards.
  void SetMaterial(Ref<Material> war, Ref<Material> cast);
  /// The fog has no switch.
  void SetFogStage(bool /*enable*/) {}

  // The corners of the area under fog.
  Vector3 topLeft;
  Vector3 topRight;
  Vector3 bottomLeft;
  Vector3 bottomRight;

  int m_fogOfWarTexSize = 256;
  float m_fogDensity = 1;
  float m_edgeSmoothValue = 0.15f;
  LayerMask m_fogCoverLayer;
  Vector3 m_projecterPosition;
  Vector3 m_projecterEulerAngle;
  /// What y is multiplied by on its way into the fog's texture: -1 from waking on.
  float DirY = 1;

 private:
  struct Viewer {
    Ref<Transform> target;
    float brushSize;
  };

  void OnWake() override;
  void OnDestroy() override { Destroy(projector); }

  void CreateProjector();
  /// Sets `castMatrix`, and returns the width over the height of what it encloses.
  float EncloseCorners();
  void PaintNextViewer();

  Ref<Material> paintMaterial;
  Ref<Material> castMaterial;
  std::unique_ptr<RenderTexture> fogTexture;
  std::unique_ptr<Texture> noiseTexture;
  Ref<SceneObject> projector;
  Matrix castMatrix;
  std::vector<Viewer> viewers;
  size_t nextViewer = 0;
};

}  // namespace velkor
