#pragma once

#include "sea/entities/flotage/flotage.h"

namespace velkor {

/// A pickup of a room. The server says who has taken it.
class PvpFlotage : public Flotage {
 public:
  static void Describe(TypeBuilder<PvpFlotage>& type);

  using Flotage::ShipEnterTrigger;
  /// The own ship and robots switch its circle off.
  bool ShipEnterTrigger(PlayerPvpShip& other, Collider2D& collider) override;

  std::string pvpFlotageKind;
};

/// Leaves an effect behind when its object is destroyed, unless the whole scene is going.
class PvpFlotageDestroyCreateEffect : public Component {
 public:
  static void Describe(TypeBuilder<PvpFlotageDestroyCreateEffect>& type);

  std::string path;  ///< The effect's bundle.
  std::string prefabName;
  bool canceled = false;

 private:
  void OnDestroy() override;
};

}  // namespace velkor
