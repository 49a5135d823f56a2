#pragma once

/// The bundles that a fight takes its content from.
namespace velkor::FightBundle {

inline constexpr char kScene[] = "Fight3D";  ///< Actors, bars, labels and alert icons.
inline constexpr char kEffects[] = "FightEffects";
inline constexpr char kSounds[] = "FightSound";
inline constexpr char kCrew[] = "RoleNpc";
inline constexpr char kItems[] = "FightItems";  ///< Flashes, fires, leaks and foam.
inline constexpr char kShipModels[] = "ShipModel";
inline constexpr char kDeckSkins[] = "ShipDeckSkin";
inline constexpr char kAlertSigns[] = "AtlasCombat";
inline constexpr char kRecordings[] = "Guide";

/// The model of `kCrew` that stands in when a summon or gunner has none.
inline constexpr char kStandInModel[] = "luliya";

}  // namespace velkor::FightBundle
