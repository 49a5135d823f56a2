/*
 * Builds the small records of a duel and derives their labels, table rows, drawn amounts and ids.
 * A buff keeps only its id and level and looks its row up in the tables on each GetInfo call. A
 * state draws its random amount once, at construction, and a card takes its id from a counter on
 * the duel it is made for.
 */
#include "fight/engine/duel/duel_records.h"

#include "fight/engine/data/static_data.h"
#include "fight/engine/duel/fight_composite.h"
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"

namespace velkor {

FightCompositeSkill::FightCompositeSkill(std::string playerId, std::string skillId, int level,
                                         std::string equipId, float time)
    : playerId(std::move(playerId)),
      skillId(std::move(skillId)),
      skillLevel(level),
      equipId(std::move(equipId)),
      time(time) {}

std::string FightCompositeSkill::Label() const {
  return skillId + "_" + std::to_string(skillLevel);
}

FightCompositeBuff::FightCompositeBuff(float time, float endTime, int numMax, float effectValue,
                                       std::string attackerId, std::string playerId,
                                       std::string buffId, int buffLv)
    : attackerId(std::move(attackerId)),
      playerId(std::move(playerId)),
      buffId(std::move(buffId)),
      buffLv(buffLv),
      numMax(numMax),
      lastTime(time),
      startTime(time),
      endTime(endTime),
      effectValue(effectValue) {}

std::shared_ptr<const FightBuffInfo> FightCompositeBuff::GetInfo(const StaticData& tables) const {
  // For "burn" at level 2 this tries "burn_2" and then "burn_0". The bare id, which
  // StaticData::GetBuffInfo tries first, is not tried here.
  for (const int level : {buffLv, 0}) {
    if (auto row = tables.dicBuffInfo.Find(buffId + "_" + std::to_string(level))) return row;
  }
  throw Error("the buff {} has no row for level {} or 0", buffId, buffLv);
}

void FightAttributionBuff::Describe(TypeBuilder<FightAttributionBuff>& type) {
  using T = FightAttributionBuff;
  type.Field<&T::id>("id", Scripted)
      .Field<&T::cost>("cost", Scripted)
      .Field<&T::time>("time", Scripted)
      .Field<&T::timeStep>("timeStep", Scripted)
      .Field<&T::data1>("data1", Scripted)
      .Field<&T::data2>("data2", Scripted)
      .Field<&T::data3>("data3", Scripted);
}

FightCompositeState::FightCompositeState(int type, float time, FightAttributionBuff attr)
    : type(type), time(time), attr(std::move(attr)) {
  // The parameter hides the member of the same name and has been moved from, hence this->attr.
  // States of other types keep num at 0.
  if (type == kRandomAmount) num = Random::Range(this->attr.data1, this->attr.data2);
}

FightCardRole::FightCardRole(FightComposite& duel, FightSeamanData info)
    : id("card_" + std::to_string(duel.cardsMade++)), info(std::move(info)) {}

}  // namespace velkor
