#pragma once

#include "sea/entities/collision_model.h"
#include "sea/map/fog/i_fow_revealer.h"

namespace velkor {

class MeshRenderer;

/// A port. Once it is activated it clears the fog around itself for good.
class Haven : public CollisionModel, public IFOWRevealer {
 public:
  static void Describe(TypeBuilder<Haven>& type);

  void Init() override;
  /// Takes on the active look and starts clearing the fog.
  void Activate();
  /// Activates it during play, with an effect.
  void SetHavenStage();
  /// Gives the sign a material, if that can be loaded.
  void SetSikn(const std::string& materialPath, const std::string& materialName);

  using CollisionModel::ShipEnterTrigger;
  bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider) override;

  bool IsValid() const override { return true; }
  Vector3 GetPosition() const override;
  float GetRadius() const override { return viewSize; }

  bool activate = false;
  float viewSize = 0.5f;
  Ref<SceneObject> effect;              ///< Shown while it is active.
  Ref<SceneObject> circleBg;            ///< Shown while it is not.
  Ref<SceneObject> objDiffusionEffect;  ///< Shown by `SetHavenStage`.
  Ref<MeshRenderer> sikn;

 private:
  void OnStart() override;
  void ShowLook(bool isActive);

  bool isRevealing = false;
};

}  // namespace velkor
