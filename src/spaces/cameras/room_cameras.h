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

  void OnDragStart(const Gesture& gesture) override;
  void OnDrag(const Gesture& gesture) override;
  void OnDragEnd(const Gesture& gesture) override;

  float minPos_x = 7;
  float maxPos_x = 17;
  Ref<Transform> scene;  ///< For content only.
  Ref<Camera> myCamera;

 private:
  void OnStart() override { TakeCamera(*myCamera); }
  void OnFrame() override;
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
