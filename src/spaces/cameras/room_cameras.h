#pragma once

#include "spaces/cameras/momentum_drag.h"

namespace velkor {

/// Pans `myCamera` from side to side with the first finger, and stops it dead at either end.
class RoomCamera : public MomentumDrag {
 public:
  static void Describe(TypeBuilder<RoomCamera>& type);

  RoomCamera();

  /// Unless `immediate`, a camera outside the bounds only loses its momentum. False when inside.
  bool ConstrainToBounds(bool immediate);

  void On_DragStart(const Gesture& gesture);
  void On_Drag(const Gesture& gesture);
  void On_DragEnd(const Gesture& gesture);
  /// A tap leaves the camera as it is, gliding or not.
  void On_SimpleTap(const Gesture&) {}

  float minPos_x = 7;
  float maxPos_x = 17;
  Ref<Transform> scene;  ///< For content only.
  Ref<Camera> myCamera;

 private:
  void OnEnable() override;
  void OnStart() override { TakeCamera(*myCamera); }
  void OnFrame() override;
  void OnDisable() override;
  void OnDragStart(const Gesture& gesture) override { On_DragStart(gesture); }
  void OnDrag(const Gesture& gesture) override { On_Drag(gesture); }
  void OnDragEnd(const Gesture& gesture) override { On_DragEnd(gesture); }
  bool ConstrainDrag() override { return ConstrainToBounds(true); }
};

class PubSpace : public RoomCamera {
 public:
  static void Describe(TypeBuilder<PubSpace>& type);
};

enum class CampEnum { None, Navy, Pirate, Neutral };
void Describe(TypeBuilder<CampEnum>& type);

/// The home of a faction.
class Factions : public RoomCamera {
 public:
  static void Describe(TypeBuilder<Factions>& type);

  CampEnum camp = CampEnum::None;
};

class NavySpace : public Factions {
 public:
  static void Describe(TypeBuilder<NavySpace>& type);
};

class PirateSpace : public Factions {
 public:
  static void Describe(TypeBuilder<PirateSpace>& type);
};

}  // namespace velkor
