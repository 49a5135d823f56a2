#pragma once

#include <string>
#include <vector>

#include "fight/engine/hex/layout_hex.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/transform.h"

namespace velkor {

class FightSCRoleFighter;
class FightSCShip;

/// One hex battlefield of the scene, flat in its x-z plane: it knows where each cell lies and which
/// fighters stand on it. A command for any other role is ignored.
class FightSCBattlefield : public Component {
 public:
  static void Describe(TypeBuilder<FightSCBattlefield>& type);

  /// Local to `rootRole`.
  Vector3 GetPosition(Hex hex) const;
  Vector3 GetPosition(const std::vector<int>& hex) const {
    return GetPosition(Hex::FromArray(hex));
  }
  Vector3 GetWorldPosition(Hex hex) const { return GetTransform().Position() + GetPosition(hex); }

  /// Places and shows the fighter. The main side faces right.
  void FightOnBattlefield(FightSCRoleFighter& fighter, Hex position, bool isMain);
  /// End times are on the fight clock.
  void RoleMove(const std::string& roleId, float endTime, Hex position);
  void RoleJump(const std::string& roleId, float endTime, Hex position);
  void RoleDie(const std::string& roleId);
  /// The living fighters of one side.
  std::vector<Ref<FightSCRoleFighter>> GetRols(const std::string& teamId) const;

  /// None when it has no ship.
  Ref<FightSCShip> SetShip(const std::string& teamId, const std::string& roleId);
  /// Gives its ship that model, first making a ship if the scene has none.
  void LoadShip3D(const std::string& resources);

  int id = 0;               ///< As the reports know it: 1, and 2 for the enemy's ship.
  Ref<Transform> rootRole;  ///< The parent of the fighters and their effects.
  float sizeX = 1.5f;       ///< Neighbours along x are this times the root of 3 apart.
  float sizeY = 1.2f;       ///< Rows along z are 1.5 times this apart.
  int rotateNum = 0;        ///< Sixths of a turn to the right.
  Ref<FightSCShip> ship;

  /// Only for whoever builds the scene; nothing reads these.
  Ref<Transform> rootBack;
  Ref<SceneObject> rootShip3D;
  int col = 0;
  int row = 0;

 private:
  void OnWake() override { layoutHex.size = {sizeY, sizeX}; }

  Ref<FightSCRoleFighter> Find(const std::string& roleId) const;

  LayoutHex layoutHex;
  OrderedMap<std::string, Ref<FightSCRoleFighter>> dic;  ///< By role id.
};

}  // namespace velkor
