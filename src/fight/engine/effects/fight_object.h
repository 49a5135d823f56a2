#pragma once

#include <string>

#include "fight/engine/data/fight_codes.h"
#include "fight/engine/hex/hex.h"

namespace velkor {

class BattleField;
class FightRole;

/// Something on a battlefield that is not a role. It is stepped until its state is Die.
class FightObject {
 public:
  virtual ~FightObject() = default;

  virtual void SetBattleField(BattleField& field);
  virtual void Update(float /*nowTime*/) {}

  BattleState state = BattleState::Fight;

 protected:
  float Time() const;

  BattleField* battleField = nullptr;
};

/// Hits its owner's enemies around a cell, after a delay.
class FightBombData : public FightObject {
 public:
  /// A `range` of 0 is the whole battlefield; `delay` is in seconds.
  FightBombData(FightRole& role, std::string damageId, int level, int range, Hex position,
                float delay);

  void SetBattleField(BattleField& field) override;
  void Update(float nowTime) override;

 private:
  FightRole& role;
  const std::string damageId;
  const int level;
  const int range;
  const Hex position;
  const float delay;
  float timePlaced = 0;
};

}  // namespace velkor
