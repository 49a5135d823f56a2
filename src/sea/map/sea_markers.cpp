/*
 * Lists the stored fields of the scene's marker components for the type system, under the same
 * names as the members.
 */
#include "sea/map/sea_markers.h"

#include "platform/core/type_builder.h"

namespace velkor {

void BattleMapEffect::Describe(TypeBuilder<BattleMapEffect>& type) {
  // Builds on CollisionModel where the other markers build on Component, and adds no field of its
  // own.
  type.Base<CollisionModel>();
}

void BattleMapSeaPath::Describe(TypeBuilder<BattleMapSeaPath>& type) {
  type.Base<Component>()
      .Field<&BattleMapSeaPath::waypoints>("waypoints", Stored)
      .Field<&BattleMapSeaPath::drawCurved>("drawCurved", Stored)
      .Field<&BattleMapSeaPath::color1>("color1", Stored)
      .Field<&BattleMapSeaPath::color2>("color2", Stored)
      .Field<&BattleMapSeaPath::size>("size", Stored)
      .Field<&BattleMapSeaPath::radius>("radius", Stored)
      .Field<&BattleMapSeaPath::replaceObject>("replaceObject", Stored);
}

void BattleMapWaveMgr::Describe(TypeBuilder<BattleMapWaveMgr>& type) {
  // The limit is kept as data; CreatWave has an empty body and does not consult it.
  type.Base<Component>().Field<&BattleMapWaveMgr::maxWaveNum>("maxWaveNum", Stored);
}

void TaskIndicate::Describe(TypeBuilder<TaskIndicate>& type) {
  type.Base<Component>().Field<&TaskIndicate::type>("type", Stored);
}

void IsLandName1::Describe(TypeBuilder<IsLandName1>& type) {
  // No fields: the presence of the component is the whole mark.
  type.Base<Component>();
}

}  // namespace velkor
