#pragma once

namespace velkor {

/// Fills the tables of the world's `FightStore` (`World::Get<FightStore>()`), which the live host
/// hands to its battles, from the bundle "Fight3D"; the fight scene does so before every fight.
/// Throws when a table is missing or bad.
void LoadFightTables();

}  // namespace velkor
