#pragma once

#include <memory>
#include <string>

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

class FightCompositeRole;
struct FightAttributionShip;

/// A ship of a duel in the scene: where shots leave and land, how it sinks, and which role stands
/// for it in the rules. Positions are in world space.
class FightShip : public Component {
 public:
  static void Describe(TypeBuilder<FightShip>& type);

  virtual Vector3 GetWeaponPosition(int index) const;
  /// Where a ball hits it.
  virtual Vector3 GetBallPosition(int index) const;
  /// In the water, off one of its corners.
  virtual Vector3 GetRandomMissPosition() const;
  /// These two give a template, or none when that is missing.
  virtual Ref<SceneObject> GetHitPrefab() const;
  virtual Ref<SceneObject> GetMissPrefab() const;

  virtual void WeaponFire(int /*index*/) {}
  virtual void DisasterRemove(const std::string& /*disaster*/, int /*pos*/) {}
  /// It has lost, for good.
  virtual void Fail() {}
  virtual void Win() {}

  /// A monster's role, unless a kind of ship has another.
  virtual std::shared_ptr<FightCompositeRole> CreateComposite(const std::string& id,
                                                              const FightAttributionShip& attribute,
                                                              const std::string& targetId,
                                                              float hpBound);

  std::string playerId;  ///< The id of its role.

 protected:
  /// Stops the engine's clock and lets it pick up again, while the parent drifts by `drift`. Then
  /// it hides the parent's other children.
  void Sink(Vector3 drift, float seconds);

 private:
  void OnDestroy() override;
  void HideSiblings();
};

}  // namespace velkor
