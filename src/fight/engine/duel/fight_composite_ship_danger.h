#pragma once

#include <string>

namespace velkor {

/// The kinds of disaster. They are texts because the room server and content name them too; any
/// other text is a disaster of the hull.
namespace DangerType {

// Of a cannon, which is out of action meanwhile.
inline constexpr char kWeapon[] = "weapon";              ///< Broken.
inline constexpr char kWeaponReload[] = "weaponReload";  ///< Out of balls.
inline constexpr char kDrunken[] = "drunken";

// Of a gunner, who is slower meanwhile.
inline constexpr char kSailor[] = "sailor";

// Of the hull.
inline constexpr char kFire[] = "fire";
inline constexpr char kLeaking[] = "leaking";
inline constexpr char kSpecialBallFall[] = "specialBallFall";

}  // namespace DangerType

/// One disaster on a duelling ship.
struct FightCompositeShipDanger {
  std::string type;
  int pos = 0;  ///< A cannon's slot, a place on the hull, or the id of the falling ball.
  float startTime = 0;
  float endTime = 0;
  float lastTime = 0;
  float damage = 0;
};

}  // namespace velkor
