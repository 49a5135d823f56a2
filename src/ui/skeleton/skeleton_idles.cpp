/*
 * Offers three ways to follow a completed animation: a looped idle broken by a random extra once a
 * wait is over, an idle counted up to a limit before one of two extras, and a weighted draw
 * between two animations. The first two start playing when they are reset; the last only listens,
 * so it needs an animation already running.
 */
#include "ui/skeleton/skeleton_idles.h"

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr float kShortestWaitShare = 0.6f;
constexpr char kCrewIdle[] = "idle";
constexpr int kCrewIdlesInARow = 8;
constexpr float kUsualAdvertShare = 0.8f;

}  // namespace

void SkeletonRandomIdle::Describe(TypeBuilder<SkeletonRandomIdle>& type) {
  type.Base<SkeletonDirector>()
      .Field<&SkeletonRandomIdle::idle>("idle", Stored)
      .Field<&SkeletonRandomIdle::listAnimation>("listAnimation", Stored)
      .Field<&SkeletonRandomIdle::delay>("delay", Stored);
}

void SkeletonRandomIdle::Reset() {
  Listen();
  Idle();
}

void SkeletonRandomIdle::OnCompleted(const std::string& animation) {
  // The end of an extra leads back to the idle, which also draws the next wait.
  if (animation != idle) return Idle();
  if (Time::Now() <= nextTime) return;
  if (listAnimation.empty()) {
    Log::Error("{} has no animations to choose from", Owner().Path());
    // The endless wait keeps the error from being logged again at every round of the idle.
    nextTime = kInfinity;
    return;
  }
  Play(listAnimation[Random::Range(0, static_cast<int>(listAnimation.size()))]);
}

void SkeletonRandomIdle::Idle() {
  Play(idle, true);
  // With a delay of 10 the wait is between 6 and 10 seconds.
  nextTime = Time::Now() + Random::Range(kShortestWaitShare * delay, delay);
}

void SkeletonAnimationRandom::Describe(TypeBuilder<SkeletonAnimationRandom>& type) {
  type.Base<SkeletonRandomIdle>();
}

void SkeletonGraphicAnimationRandom::Describe(TypeBuilder<SkeletonGraphicAnimationRandom>& type) {
  type.Base<SkeletonRandomIdle>();
}

void SkeletonGraphicCrewRandomIdle::Describe(TypeBuilder<SkeletonGraphicCrewRandomIdle>& type) {
  type.Base<SkeletonDirector>().Method<&SkeletonGraphicCrewRandomIdle::ResetIdle>("ResetIdle",
                                                                                  Scripted);
}

void SkeletonGraphicCrewRandomIdle::ResetIdle() {
  nIdelNum = 0;
  Listen();
  Idle();
}

void SkeletonGraphicCrewRandomIdle::OnCompleted(const std::string& animation) {
  if (animation != kCrewIdle) nIdelNum = 0;
  // Idle counts a play as it starts, so the count is 8 when the eighth ends, and an extra follows.
  // The extra's end sets it to 0, and the next idle makes it 1.
  if (nIdelNum < kCrewIdlesInARow) return Idle();
  Play(Random::Value() >= 0.5f ? "idle1" : "idle2");
}

void SkeletonGraphicCrewRandomIdle::Idle() {
  ++nIdelNum;
  // Not looped, so that each play is started, and counted, by Idle.
  Play(kCrewIdle);
}

void UISpineAnimation::Describe(TypeBuilder<UISpineAnimation>& type) {
  type.Base<SkeletonDirector>();
}

void UISpineAnimation::OnCompleted(const std::string&) {
  Play(Random::Value() >= kUsualAdvertShare ? "animation01" : "animation00");
}

}  // namespace velkor
