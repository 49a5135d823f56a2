#pragma once

#include <vector>

#include "platform/core/color.h"
#include "sea/entities/collision_model.h"

namespace velkor {

// Components that a sea scene may carry, and that do nothing by themselves.

/// Marks an effect as a sea object.
class BattleMapEffect : public CollisionModel {
 public:
  static void Describe(TypeBuilder<BattleMapEffect>& type);
};

/// A path that is laid out in the scene.
class BattleMapSeaPath : public Component {
 public:
  static void Describe(TypeBuilder<BattleMapSeaPath>& type);

  virtual std::vector<Vector3> GetPathPoints() const { return waypoints; }

  std::vector<Vector3> waypoints;

  // How an authoring tool should draw it; the game draws nothing.
  bool drawCurved = true;
  Color color1{1, 0, 1, 0.5f};                       ///< Of the cubes at its ends.
  Color color2{1, 0.92156863f, 0.015686275f, 0.5f};  ///< Of the spheres between.
  Vector3 size{0.7f, 0.7f, 0.7f};
  float radius = 0.4f;
  Ref<SceneObject> replaceObject;
};

/// Waves come from `BattleMap::CreatWave`; this makes none.
class BattleMapWaveMgr : public Component {
 public:
  static void Describe(TypeBuilder<BattleMapWaveMgr>& type);

  void CreatWave() {}

  int maxWaveNum = 10;
};

/// Marks a task arrow with its slot.
class TaskIndicate : public Component {
 public:
  static void Describe(TypeBuilder<TaskIndicate>& type);

  int type = 0;
};

/// Marks an island's name that stays where it is.
class IsLandName1 : public Component {
 public:
  static void Describe(TypeBuilder<IsLandName1>& type);
};

}  // namespace velkor
