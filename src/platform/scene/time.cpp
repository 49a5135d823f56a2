/*
 * Keeps the world's clocks and answers Time's static reads from them. BeginFrame adds a frame's
 * length; NextFixedStep is then called until it returns false, which also makes Now and Delta give
 * frame values again.
 */
#include "platform/scene/time.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

/// After a stall the game slows down rather than run a burst of fixed steps.
constexpr double kLongestFrame = 1.0 / 3;
constexpr float kMaxScale = 5;
constexpr double kStepSeconds = 0.02;
/// Frames whose lengths add up to a whole step must reach it despite rounding.
constexpr double kStepTolerance = 1e-6;

Clock& TheClock() {
  return World::Current().clock;
}

}  // namespace

void Clock::BeginFrame(double elapsed) {
  // A stall of 1 s adds 1 to `real` but 1/3 to `unscaled`.
  const double step = std::min(elapsed, kLongestFrame);
  ++frameCount;
  real += elapsed;
  unscaled += step;
  scaled += step * scale;
  unscaledDelta = static_cast<float>(step);
  delta = static_cast<float>(step * scale);
}

bool Clock::NextFixedStep() {
  // With 0.05 s of scaled time and no steps taken yet, 0.02 and 0.04 are reached and 0.06 is not:
  // two steps run, and 0.01 s is left for a later frame.
  isInFixedStep = (fixedSteps + 1) * kStepSeconds <= scaled + kStepTolerance;
  if (isInFixedStep) ++fixedSteps;
  return isInFixedStep;
}

double Clock::Now() const {
  return isInFixedStep ? fixedSteps * kStepSeconds : scaled;
}

float Time::Now() {
  return static_cast<float>(TheClock().Now());
}
float Time::Delta() {
  return TheClock().isInFixedStep ? kFixedStep : TheClock().delta;
}

float Time::SinceSceneLoad() {
  return static_cast<float>(TheClock().Now() - TheClock().sceneLoadedAt);
}

float Time::Unscaled() {
  return static_cast<float>(TheClock().unscaled);
}
float Time::UnscaledDelta() {
  return TheClock().unscaledDelta;
}

float Time::Real() {
  const World& world = World::Current();
  return static_cast<float>(world.realClock ? world.realClock() : world.clock.real);
}

int Time::FrameCount() {
  return TheClock().frameCount;
}
float Time::Scale() {
  return TheClock().scale;
}

void Time::SetScale(float scale) {
  // A negated range test, so that NaN is rejected too.
  if (!(scale >= 0 && scale <= kMaxScale)) {
    throw Error("the time scale must lie in 0..{}, got {}", kMaxScale, scale);
  }
  TheClock().scale = scale;
}

}  // namespace velkor
