// The actions that replace the effect's targets.

#include "fight/engine/actions/fight_effect_action.h"
#include "fight/engine/battle_composite.h"
#include "fight/engine/effects/fight_attack_data.h"
#include "fight/engine/roles/fight_role_ship.h"

namespace velkor {
namespace {

struct FinderAction : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  /// Takes what a search found, up to the cap in parameter 2 if there is one.
  bool TakeFound(std::vector<FightRole*> found) const {
    if (const int cap = GetValue(2); cap > 0) KeepFirst(found, cap);
    effect.ClearTargets();
    effect.AddTargets(found);
    return !Targets().empty();
  }

  /// A team is nobody's target.
  bool TakeOne(FightRole* role) const {
    effect.ClearTargets();
    if (role && role->type != RoleType::Team) effect.AddTarget(*role);
    return !Targets().empty();
  }

  /// The enemy's is null in a crew battle, where both sides share one.
  const BattleField* Field(bool ofEnemy) const {
    const BattleField* own = Role().battleField;
    return ofEnemy ? Role().Composite().GetOhterBattlefield(own->id) : own;
  }
};

/// Searches the battlefield.
struct FightEffectActionFindTarget : FinderAction {
  using FinderAction::FinderAction;

  bool Execute() override { return TakeFound(SearchTargets()); }
};

/// Searches for others than the present targets.
struct FightEffectActionFindTargetFilteCur : FinderAction {
  using FinderAction::FinderAction;

  bool Execute() override {
    std::vector<FightRole*> found = SearchTargets();
    for (FightRole* present : Targets()) {
      std::erase(found, present);
    }
    return TakeFound(std::move(found));
  }
};

/// The target (0) or the attacker of what triggered the effect, if that has the given source (0:
/// any).
struct FightEffectActionFindTargetFromAttackData : FinderAction {
  using FinderAction::FinderAction;

  bool Execute() override {
    const FightAttackDataBase* trigger = effect.triggerData;
    const int source = GetConstant(1);
    if (!trigger || (source != 0 && DamageSourceType{source} != trigger->damageSourceType)) {
      return false;
    }
    return TakeOne(GetConstant(0) == 0 ? &trigger->target : &trigger->attacker);
  }
};

/// The role itself (0) or the carrier of the skill or buff.
struct FightEffectActionFindTargetFromEffect : FinderAction {
  using FinderAction::FinderAction;

  bool Execute() override { return TakeOne(GetConstant(0) == 0 ? &Role() : effect.box.lodger); }
};

/// The enemy's ship (0) or the own. Passes even without one.
struct FightEffectActionFindTargetShip : FinderAction {
  using FinderAction::FinderAction;

  bool Execute() override {
    const BattleField* field = Field(/*ofEnemy=*/GetConstant(0) == 0);
    TakeOne(field ? field->GetShip() : nullptr);
    return true;
  }
};

/// Everybody on one of the battlefields.
struct FightEffectActionFindTargetCrew : FinderAction {
  using FinderAction::FinderAction;

  bool Execute() override {
    const Whom whom{GetConstant(0)};
    if (whom == Whom::Self) {
      Targets() = {&Role()};
      return true;
    }
    const BattleField* field = Field(/*ofEnemy=*/whom == Whom::Enemies);
    Targets() = field ? field->GetAllRoles() : std::vector<FightRole*>();
    if (whom == Whom::Others) std::erase(Targets(), &Role());
    return !Targets().empty();
  }

  enum class Whom { Enemies = 0, Own = 1, Others = 2, Self = 3 };
};

}  // namespace

ActionKinds FinderActions() {
  using enum FightEffectActionType;
  return {
      ActionKind::Of<FightEffectActionFindTarget>(FindTarget),
      ActionKind::Of<FightEffectActionFindTargetFilteCur>(FindTargetFilteCur),
      ActionKind::Of<FightEffectActionFindTargetFromAttackData>(FindTargetFromAttackData),
      ActionKind::Of<FightEffectActionFindTargetFromEffect>(FindTargetFromEffect),
      ActionKind::Of<FightEffectActionFindTargetShip>(FindTargetShip),
      ActionKind::Of<FightEffectActionFindTargetCrew>(FindTargetCrew),
  };
}

}  // namespace velkor
