#pragma once

#include "spaces/cameras/momentum_drag.h"

namespace velkor {

/// Pans the camera of its object along the port. Each visit starts where the last one ended.
class PortCameraDrag : public MomentumDrag {
 public:
  static void Describe(TypeBuilder<PortCameraDrag>& type);

  static constexpr float m_fXPort = 51.4f;  ///< Where the first visit starts.
  /// It comes to rest between these two,
  static constexpr float m_fXDock = 25.2f;
  static constexpr float m_fXSquare = 62;
  /// and a drag may pull it as far as these.
  static constexpr float minPos_x = 24;
  static constexpr float maxPos_x = 64;

  PortCameraDrag();

  /// Snaps it into the bounds of a drag, or eases it into those of rest. False when it was inside.
  bool ConstrainToBounds(bool immediate);

  void OnDragStart(const Gesture& gesture) override;
  void OnDrag(const Gesture& gesture) override;
  void OnDragEnd(const Gesture& gesture) override;

  bool cameraLock = false;  ///< No drag starts meanwhile.

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  bool ConstrainDrag() override { return ConstrainToBounds(true); }
};

}  // namespace velkor
