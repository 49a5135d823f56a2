/*
 * Runs a relief as a chain of timed steps, each started by the callback of the one before: come
 * out, run to the marker, treat, run back, report.
 */
#include "fight/scene/ship/sailors/fight_sailor_doctor.h"

#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

constexpr float kReadyTime = 1;
constexpr float kWalkShare = 0.4f;
constexpr float kTreatShare = 0.2f;
constexpr float kTreatDistance = 0.5f;

}  // namespace

void FightSailorDoctor::Describe(TypeBuilder<FightSailorDoctor>& type) {
  type.Base<FightSailorBase>();
}

void FightSailorDoctor::OnWake() {
  FightSailorBase::OnWake();
  direct = -1;
}

void FightSailorDoctor::DisasterRelief(Component& disaster, float time, Callback whenBack) {
  fightShipDisaster = disaster;
  fixTime = time;
  callback = std::move(whenBack);
  ReadyGo(kReadyTime, [this] { DisasterMoveToRelief(); });
}

void FightSailorDoctor::DisasterMoveToRelief() {
  // The marker may be gone by the time the doctor is out. The job then ends at once, and
  // `whenBack` still runs, with an empty Ref.
  if (!fightShipDisaster) return StandbyEnd();
  const Vector3 place = fightShipDisaster->GetTransform().LocalPosition();
  SetAnimation("run", true);
  // With a `time` of 10, the run takes 4 seconds, the treatment 2 and the way back 4.
  MoveTo(Beside(place, kTreatDistance), fixTime * kWalkShare, [this] { Treat(); });
}

void FightSailorDoctor::Treat() {
  SetAnimation("treat", true);
  Wait(fixTime * kTreatShare, [this] { Standby(fixTime * kWalkShare); });
}

void FightSailorDoctor::StandbyEnd() {
  FightSailorBase::StandbyEnd();
  const Ref<Component> disaster = std::exchange(fightShipDisaster, nullptr);
  // Emptied before the call, so that `whenBack` can order the next relief without its new callback
  // being wiped.
  if (callback) std::exchange(callback, nullptr)(disaster);
}

}  // namespace velkor
