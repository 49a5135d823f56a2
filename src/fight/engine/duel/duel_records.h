#pragma once

#include <memory>
#include <string>

#include "fight/engine/data/fight_data.h"
#include "fight/engine/data/spare_rows.h"

// The small records of the ship duel. Times are in seconds.

namespace velkor {

class FightComposite;
class StaticData;

/// A skill card.
struct FightCompositeSkill {
  enum class State { InHand, Cast };

  FightCompositeSkill(std::string playerId, std::string skillId, int level, std::string equipId,
                      float time);

  /// "id_level".
  std::string Label() const;

  std::string playerId;
  std::string skillId;
  int skillLevel;
  std::string equipId;
  State state = State::InHand;
  float time;  ///< Once it is cast, the fight clock at that moment.
};

/// An effect that waits for its occasion.
struct FightCompositeTrigger {
  explicit FightCompositeTrigger(FightTriggerInfo info) : info(std::move(info)) {}

  FightTriggerInfo info;
  int num = 0;  ///< How often it has fired.
};

struct FightCompositeBuff {
  FightCompositeBuff(float time, float endTime, int numMax, float effectValue,
                     std::string attackerId, std::string playerId, std::string buffId, int buffLv);

  /// The row of its level, else that of level 0. Throws when there is neither.
  std::shared_ptr<const FightBuffInfo> GetInfo(const StaticData& tables) const;

  std::string attackerId;
  std::string playerId;
  std::string buffId;
  int buffLv;
  int num = 0;
  int numMax;
  int count = 0;
  float lastTime;
  float startTime;
  float endTime;
  float effectValue;
};

/// The numbers of a state. Scripts can make one.
struct FightAttributionBuff {
  static void Describe(TypeBuilder<FightAttributionBuff>& type);

  std::string id;
  int cost = 0;
  float time = 0;
  float timeStep = 0;
  float data1 = 0;
  float data2 = 0;
  float data3 = 0;
};

struct FightCompositeState {
  /// The type whose `num` is drawn between `attr.data1` and `attr.data2`.
  static constexpr int kRandomAmount = 1;

  FightCompositeState(int type, float time, FightAttributionBuff attr);

  int type;
  float time;
  float lastTime = 0;
  FightAttributionBuff attr;
  float num = 0;
};

enum class CardState { Battle, Wait };

/// A crew member as a card. Its id counts the cards made for its duel.
struct FightCardRole {
  FightCardRole(FightComposite& duel, FightSeamanData info);

  float DieEnd() const { return 0; }

  std::string id;
  FightSeamanData info;
  int Loadtime = 0;
  int MoveSpeed = 0;
  int SendTime = 0;
  float DeadTime = 0;
  std::string roleId;
  CardState state = CardState::Wait;
};

}  // namespace velkor
