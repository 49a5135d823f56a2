// The actions that change who stands where: summons and jumps.

#include <algorithm>
#include <optional>

#include "fight/engine/actions/fight_effect_action.h"
#include "fight/engine/battle_composite.h"
#include "fight/engine/data/named_number.h"
#include "fight/engine/roles/fight_role.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

constexpr int kSummonRadius = 5;

std::optional<Hex> FirstFree(const BattleField& field, const std::vector<Hex>& cells) {
  const auto free = std::ranges::find_if(cells, [&](Hex cell) { return field.CheckMove(cell); });
  return free == cells.end() ? std::nullopt : std::optional(*free);
}

/// Reads "skill,level;skill,level".
std::vector<FightSkillData> ParseSkills(const std::string& text) {
  std::vector<FightSkillData> skills;
  if (text.empty()) return skills;

  for (const std::string& entry : Split(text, ';')) {
    const std::optional<NamedNumber> skill = NamedNumber::Parse(entry);
    if (!skill) throw BadEffectData("\"{}\" is not a skill and its level", entry);
    skills.push_back({skill->name, skill->number});
  }
  return skills;
}

/// Summons a fighter with a percentage of the role's attributes, on the nearest free cell. The keys
/// are its model and its skills.
struct FightEffectActionSummonRole : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const float scale = FromPercent(GetValue(0));
    for (int radius = 1; radius <= kSummonRadius; ++radius) {
      if (const auto cell = FirstFree(*Role().battleField, Role().position.GetRing(radius))) {
        return Role().Composite().SummonFighter(Role(), scale, *cell, ParseSkills(GetKey(1)),
                                                GetKey(0));
      }
    }
    return false;
  }
};

/// Kills the summons of the master with that role id; with an empty key, all summons.
struct FightEffectActionSummonClear : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    for (FightRole* summon : Role().battleField->GetSummons(GetKey(0))) {
      summon->Die();
    }
    return true;
  }
};

/// Jumps to the far side of the first target that has a free cell beside it.
struct FightEffectActionJumpBehindTarget : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    for (const FightRole* target : Targets()) {
      std::vector<Hex> cells = BattleField::GetAround(target->position, 1);
      std::ranges::stable_sort(cells, std::greater(),
                               [&](Hex cell) { return cell.Distance(Role().position); });
      if (const auto cell = FirstFree(*Role().battleField, cells)) {
        Role().JumpTo(*cell);
        return true;
      }
    }
    return false;
  }
};

/// Jumps to the mirror image of its cell across the centre line, or next to that.
struct FightEffectActionJumpSymmetricPosition : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const DoubledCoord from = DoubledCoord::RdoubledFromCube2(Role().position);
    const Hex mirrored = DoubledCoord{-from.col, from.row}.RdoubledToCube2();
    std::vector<Hex> cells = BattleField::GetAround(mirrored, 1);
    cells.insert(cells.begin(), mirrored);

    const std::optional<Hex> cell = FirstFree(*Role().battleField, cells);
    if (!cell) return false;
    Log::Info("JumpSymmetricPosition: {}", cell->ToString());
    Role().JumpTo(*cell);
    return true;
  }
};

}  // namespace

ActionKinds DeckActions() {
  using enum FightEffectActionType;
  return {
      ActionKind::Of<FightEffectActionSummonRole>(SummonRole),
      ActionKind::Of<FightEffectActionSummonClear>(SummonClear),
      ActionKind::Of<FightEffectActionJumpBehindTarget>(JumpBehindTarget),
      ActionKind::Of<FightEffectActionJumpSymmetricPosition>(JumpSymmetricPosition),
  };
}

}  // namespace velkor
