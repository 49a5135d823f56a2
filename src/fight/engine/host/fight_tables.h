#pragma once

namespace velkor {

/// Fills `StaticData` from the bundle "Fight3D"; the fight scene does so before every fight.
/// Throws when a table is missing or bad.
void LoadFightTables();

}  // namespace velkor
