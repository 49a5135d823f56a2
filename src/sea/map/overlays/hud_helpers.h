#pragma once

#include "platform/scene/component.h"

namespace velkor {

class CanvasGroup;

/// Scales its object by its depth.
class HudScale : public Component {
 public:
  static void Describe(TypeBuilder<HudScale>& type);

  float rate = 1.47f;   ///< The depth at which the scale would be endless.
  bool update = false;  ///< In every frame, not just at the start.

 private:
  void OnStart() override { Rescale(); }
  void OnFrame() override;
  void Rescale();
};

/// Keeps its object's face to the sea camera.
class Billboard : public Component {
 public:
  static void Describe(TypeBuilder<Billboard>& type);

 private:
  void OnFrame() override;
};

/// Dims a task's bubble while it is high on the screen.
class TaskTalkAhpla : public Component {
 public:
  static void Describe(TypeBuilder<TaskTalkAhpla>& type);

  /// It reads its position itself.
  void PositionChange(float /*deal_x*/, float /*deal_y*/) {}

  Ref<CanvasGroup> canvas;

 private:
  void OnFrame() override;
};

}  // namespace velkor
