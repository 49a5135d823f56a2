#pragma once

#include "platform/core/describe.h"

namespace velkor {

/// The world's clocks, in seconds. All but `Real` stand still within a frame.
class Time {
 public:
  static void Describe(TypeBuilder<Time>& type);

  static constexpr float kFixedStep = 0.02f;

  /// Engine time, which follows the time scale. In a fixed step these give that step's values.
  static float Now();
  static float Delta();
  static float SinceSceneLoad();

  static float Unscaled();
  static float UnscaledDelta();
  /// Also counts what a long frame loses to engine time. See `World::realClock`.
  static float Real();

  /// 1 in the first frame.
  static int FrameCount();

  /// Changes how many fixed steps run, never their length. Takes effect from the next frame.
  static float Scale();
  static void SetScale(float scale);
};

/// The state behind `Time`.
struct Clock {
  void BeginFrame(double elapsed);
  /// Enters the next fixed step if one is due, else leaves fixed time.
  bool NextFixedStep();
  double Now() const;

  double scaled = 0;
  double unscaled = 0;
  double real = 0;
  double sceneLoadedAt = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int frameCount = 0;
  long fixedSteps = 0;
  bool isInFixedStep = false;
};

}  // namespace velkor
