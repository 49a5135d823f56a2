/*
 * Walks a sailor between cabin and deck. `pos` remembers which of the two it is in, and decides
 * whether a walk starts at a door or from where the sailor stands. A job that begins with ReadyGo
 * marks the sailor busy and puts it on the fight layer; StandbyEnd undoes both.
 */
#include "fight/scene/ship/sailors/fight_sailor_base.h"

#include "fight/scene/ship/ship_items.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/type_builder.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

constexpr float kRunToDoorTime = 4;
constexpr float kRestBelowTime = 1;

std::shared_ptr<FightAttributionSailor> NewSailorRecord() {
  return std::make_shared<FightAttributionSailor>();
}

}  // namespace

void FightAttributionSailor::Describe(TypeBuilder<FightAttributionSailor>& type) {
  type.Constructor<NewSailorRecord>()
      .Field<&FightAttributionSailor::id>("id", Scripted)
      .Field<&FightAttributionSailor::type>("type", Scripted)
      .Field<&FightAttributionSailor::name>("name", Scripted)
      .Field<&FightAttributionSailor::skin>("skin", Scripted)
      .Field<&FightAttributionSailor::cabin>("cabin", Scripted)
      .Field<&FightAttributionSailor::skills>("skills", Scripted);
}

void FightSailorBase::Describe(TypeBuilder<FightSailorBase>& type) {
  type.Base<DeckHand>();
}

void FightSailorBase::OnStart() {
  if (!data || !skeleton) return;
  // Each letter picks the attachment of one slot: with the skin "13", Phiz gets "Phiz_1" and
  // Hairstyle gets "Hairstyle_3", while Coat and Pants keep what they had. Letters past the fourth
  // are ignored.
  for (size_t i = 0; i < std::min(DressName.size(), data->skin.size()); ++i) {
    const std::string slot = DressName[i];
    skeleton->SetAttachment(slot, slot + '_' + data->skin[i]);
  }
}

void FightSailorBase::SetAnimation(const std::string& name, bool loop) {
  if (skeleton) skeleton->SetAnimation(0, name, loop);
}

void FightSailorBase::MoveTo(Vector3 target, float time, Action callback) {
  // This has to read `pos` before the next line changes it. A target at x = 5 starts the sailor at
  // 12; x = 0 counts as left and starts it at -12.
  if (pos == Place::Cabin) GetTransform().SetLocalPosition(target.x > 0 ? Right : LEFT);
  pos = Place::Deck;
  MoveToImmediate(target, time, std::move(callback));
}

void FightSailorBase::MoveToImmediate(Vector3 target, float time, Action callback) {
  Walk(target, time, std::move(callback));
}

void FightSailorBase::Standby(float time) {
  SetAnimation("run", true);
  MoveTo(IsOnTheLeft() ? LEFT : Right, time, [this] { StandbyEnd(); });
}

void FightSailorBase::StandbyEnd() {
  isBusying = false;
  GoBelow();
}

void FightSailorBase::ReadyGo(float wait, Action callback) {
  isBusying = true;
  const Action comeOut = [this, callback = std::move(callback)] {
    Owner().SetLayer(Layers::Named(kFightLayer));
    if (callback) callback();
  };
  // A sailor still on deck first runs 4 seconds to a door and rests 1 second below, so with a
  // `wait` of 1 the callback comes after about 6 seconds instead of 1.
  if (pos == Place::Deck) {
    MoveCabin([this, wait, comeOut] { Wait(wait, comeOut); }, kRestBelowTime);
  } else {
    Wait(wait, comeOut);
  }
}

void FightSailorBase::MoveCabin(Action callback, float wait) {
  SetAnimation("run", true);
  MoveTo(NearerDoor(), kRunToDoorTime, [this, wait, callback = std::move(callback)] {
    GoBelow();
    Wait(wait, callback);
  });
}

Vector3 FightSailorBase::Beside(Vector3 place, float distance) {
  return place + Vector3{place.x > 0 ? distance : -distance, 0, 0};
}

void FightSailorBase::GoBelow() {
  pos = Place::Cabin;
  Owner().SetLayer(Layers::kDefault);
}

}  // namespace velkor
