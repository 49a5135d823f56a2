#pragma once

#include "platform/core/describe.h"

namespace velkor {

/// Seconds. Frame times that add up to a length may fall this rounding error short of it.
inline constexpr double kTimeTolerance = 1e-6;

/// How a change is paced: `In` starts gently, `Out` ends gently. After the first two they come in
/// threes, in the order of the table in ease.cpp.
enum class Ease {
  Linear,
  Hold,  ///< Stays at the start, and jumps at the very end.
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

void Describe(TypeBuilder<Ease>& type);

/// Clamps `t` to 0..1, and is exact at both ends. In between, Back and Elastic overshoot.
float Evaluate(Ease ease, float t);

}  // namespace velkor
