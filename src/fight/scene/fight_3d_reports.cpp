/*
 * Turns the engine's reports into calls on the scene's actors. `DicReportHandler` pairs each
 * report type with a handler, and `Dispatch` calls it through a wrapper that casts the record back
 * to its own class. Arrivals and summons register fighters in `dicSCObject` by role id, and later
 * reports look them up there, so the report that brings a role in must come before those about it.
 * Skills, damage, auras, buffs and shields come as ids, whose rows are read from the static
 * tables.
 */
#include "fight/engine/fight_store.h"
#include "fight/scene/crew/fight_sc_role_fighter.h"
#include "fight/scene/fight_3d.h"
#include "fight/scene/fight_bundles.h"
#include "fight/scene/fight_sc_battlefield.h"
#include "frame/load/load_tools.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

/// Only named in `decltype`: the record class that a handler takes.
template <class Report>
Report RecordOf(void (Fight3D::*)(const Report&));

/// The table's entry for a handler.
template <auto handler>
auto Entry() {
  using Report = decltype(RecordOf(handler));
  // It captures nothing, `handler` being a template argument, so the unary plus below can turn it
  // into the plain function pointer that `HandlerTable` stores. The cast to a reference throws
  // `std::bad_cast` if a record's class doesn't fit its type.
  const auto call = [](Fight3D& scene, const FightReport& report) {
    (scene.*handler)(dynamic_cast<const Report&>(report));
  };
  // The key comes from the record class that the handler takes, so that parameter alone decides
  // which reports reach it. Two handlers for one class would share a key, and the table would keep
  // only one.
  return std::pair(ReportTypeName(Report::kType), +call);
}

const StaticData& Tables() {
  return World::Get<FightStore>().tables;
}

}  // namespace

const Fight3D::HandlerTable& Fight3D::DicReportHandler() {
  // Built on the first call and shared by all scenes, which is why an entry gets its scene as an
  // argument. A new handler must be listed here, or `Dispatch` passes over its reports. The keys
  // are views, so the names from `ReportTypeName` have to outlive the table.
  static const HandlerTable table = {
      Entry<&Fight3D::DoReport_FightOnBattlefield>(),
      Entry<&Fight3D::DoReport_Summon>(),
      Entry<&Fight3D::DoReport_RoleMove>(),
      Entry<&Fight3D::DoReport_RoleDie>(),
      Entry<&Fight3D::DoReport_RoltAttack>(),
      Entry<&Fight3D::DoReport_RoleHurt>(),
      Entry<&Fight3D::DoReport_RoleCastSkill>(),
      Entry<&Fight3D::DoReport_RoleSkillDone>(),
      Entry<&Fight3D::DoReport_RoleState>(),
      Entry<&Fight3D::DoReport_RoleJump>(),
      Entry<&Fight3D::DoReport_RoleAuraAdd>(),
      Entry<&Fight3D::DoReport_RoleAuraRemove>(),
      Entry<&Fight3D::DoReport_RoleHpMp>(),
      Entry<&Fight3D::DoReport_RoleAttributeChange>(),
      Entry<&Fight3D::DoReport_BuffAdd>(),
      Entry<&Fight3D::DoReport_BuffRemove>(),
      Entry<&Fight3D::DoReport_CannonOnBattlefield>(),
      Entry<&Fight3D::DoReport_CannonEvent>(),
      Entry<&Fight3D::DoReport_CannonInfo>(),
      Entry<&Fight3D::DoReport_ShipEvent>(),
      Entry<&Fight3D::DoReport_ShipEventAttack>(),
      Entry<&Fight3D::DoReport_ShipEventRescue>(),
      Entry<&Fight3D::DoReport_ShipEventDone>(),
      Entry<&Fight3D::DoReport_ShieldAdd>(),
      Entry<&Fight3D::DoReport_ShieldRemove>(),
      Entry<&Fight3D::DoReport_TeamReady>(),
      Entry<&Fight3D::DoReport_GameOver>(),
  };
  return table;
}

// Serves arrivals and summons alike: the two records need only have the fields read here, under
// the same names.
template <class Report>
Ref<FightSCRoleFighter> Fight3D::CreateFighter(const Report& report) {
  const Ref<FightSCBattlefield> field = GetFightSCBattlefield(report.battlefield);
  // An id that is already registered is refused, so a repeated report doesn't put a second fighter
  // on the field. The dead keep their ids too, so a new fighter needs a new one.
  if (!field || dicSCObject.contains(report.roleId)) return nullptr;

  const Hex position = Hex::FromArray(report.position);
  const Ref<SceneObject> object =
      LoadTools::LoadGameObject(FightBundle::kScene, "FightSCRole", field->rootRole->Owner());
  if (!object) return nullptr;

  // Relies on the `FightSCRole` template carrying this component.
  FightSCRoleFighter& fighter = *object->GetComponent<FightSCRoleFighter>();
  // Filled in before the battlefield receives the fighter, so that it gets one whose ids, side and
  // maxima are already known.
  fighter.teamId = report.playerId;
  fighter.roleId = report.roleId;
  fighter.isPlayer = report.playerId == OwerId();
  fighter.SetHpMax(report.hp);
  fighter.SetMpMax(report.mp);
  field->FightOnBattlefield(fighter, position, fighter.isPlayer);
  // From here `FindActor` finds it, and `TestReadyGate`, if it has yet to succeed, waits for its
  // model. The caller must therefore start `LoadNpc`.
  dicSCObject[report.roleId] = fighter;
  return fighter;
}

// The common part of casting and finishing a skill; `show` picks the actor's method for the one or
// the other.
template <class Report>
void Fight3D::ShowSkill(const Report& report,
                        void (FightSCRole::*show)(const FightSkillInfo&, const FightTargets&)) {
  const Ref<FightSCRole> actor = FindActor(report.roleId);
  const auto skill = Tables().dicSkillInfo.Find(report.skillId);
  if (!actor || !skill) return;

  const FightTargets targets = MakeTargets({});
  for (const std::string& targetId : report.targetIds) {
    // Targets that aren't registered are left out, so the list can be shorter than the report's,
    // or empty: of A, B and C with B unknown, the actor gets A and C, in that order.
    if (const Ref<FightSCRole> target = FindActor(targetId)) targets->push_back(target);
  }
  (*actor.*show)(*skill, targets);
  // Skipped along with the show when the skill has no row; the mp then stays as it was until
  // another report brings it.
  actor->SetMp(report.mp);
}

// `Row` is deduced from both the table row and the method, so pairing a buff's row with a shield's
// method doesn't compile.
template <class Row>
void Fight3D::ShowRow(const std::string& roleId, const std::shared_ptr<const Row>& row,
                      void (FightSCRole::*show)(const Row&)) {
  const Ref<FightSCRole> actor = FindActor(roleId);
  if (actor && row) (*actor.*show)(*row);
}

void Fight3D::DoReport_FightOnBattlefield(const FightReportFightOnBattlefield& report) {
  // A ship is bound to its battlefield instead of being created as a fighter. Roles of other types
  // are ignored here.
  if (report.roleType == RoleType::Ship) return BindShip(report);
  if (report.roleType != RoleType::Fighter) return;

  const Ref<FightSCRoleFighter> fighter = CreateFighter(report);
  FightSeamanData* crew = GetCrewDataByUID(report.playerId, report.crewUID);
  // Without a record it never gets a model, and so the scene never becomes ready.
  if (!fighter || !crew) return;
  // Written through the pointer into the crew data itself, which then tells which role this seaman
  // fights as.
  crew->roleId = report.roleId;
  fighter->LoadNpc(crew->Resource);
}

void Fight3D::DoReport_Summon(const FightReportSummon& report) {
  if (const Ref<FightSCRoleFighter> fighter = CreateFighter(report)) {
    fighter->LoadNpc(report.npcAsset.empty() ? FightBundle::kStandInModel : report.npcAsset);
  }
}

void Fight3D::DoReport_RoleMove(const FightReportRoleMove& report) {
  // Movement goes through the battlefield, which gets the role's id and the target hex; the actor
  // isn't looked up here.
  if (const Ref<FightSCBattlefield> field = GetFightSCBattlefield(report.battlefield)) {
    field->RoleMove(report.roleId, report.endTime, Hex::FromArray(report.position));
  }
}

void Fight3D::DoReport_RoleJump(const FightReportRoleJump& report) {
  if (const Ref<FightSCBattlefield> field = GetFightSCBattlefield(report.battlefield)) {
    field->RoleJump(report.roleId, report.endTime, Hex::FromArray(report.position));
  }
}

void Fight3D::DoReport_RoleDie(const FightReportRoleDie& report) {
  // In a crew fight the battlefield takes care of the death, otherwise the actor does so itself.
  // Neither way is the role taken out of `dicSCObject` here.
  if (fightType != FightTypeCode::Crew) {
    if (const Ref<FightSCRole> actor = FindActor(report.roleId)) actor->Die();
  } else if (const Ref<FightSCBattlefield> field = GetFightSCBattlefield(report.battlefield)) {
    field->RoleDie(report.roleId);
  }
}

void Fight3D::DoReport_RoltAttack(const FightReportRoleAttack& report) {
  const Ref<FightSCRole> actor = FindActor(report.roleId);
  const Ref<FightSCRole> target = FindActor(report.targetId);
  const auto damage = Tables().GetDamageInfo(report.damageId);
  // A damage row without resources has nothing to show. Skipping it costs no hp, since that comes
  // with the reports of hurt.
  if (!actor || !target || !damage || damage->Resources.empty()) return;
  actor->AttackShow(*damage, report.time, report.timeExecute, report.isHit, *target);
}

void Fight3D::DoReport_RoleHurt(const FightReportRoleHurt& report) {
  const Ref<FightSCRole> actor = FindActor(report.roleId);
  if (!actor) return;
  // Shown before the new hp is set, so the actor still has its old value at this point. The report
  // carries totals, not differences: an hp of 65 means 65 left.
  actor->ShowHurt(report);
  actor->SetHp(report.hp);
  actor->SetMp(report.mp);
}

void Fight3D::DoReport_RoleCastSkill(const FightReportRoleCastSkill& report) {
  ShowSkill(report, &FightSCRole::SkillCast);
}

void Fight3D::DoReport_RoleSkillDone(const FightReportRoleSkillDone& report) {
  ShowSkill(report, &FightSCRole::SkillDone);
}

void Fight3D::DoReport_RoleState(const FightReportRoleState& report) {
  const Ref<FightSCRole> actor = FindActor(report.roleId);
  if (!actor) return;
  // In a crew fight a state also has a number to show, which only fighters can do, so for another
  // actor the report is dropped whole. Other fights just set the state.
  if (fightType == FightTypeCode::Crew) {
    const Ref<FightSCRoleFighter> fighter = actor.As<FightSCRoleFighter>();
    if (!fighter) return;
    fighter->StatusShow(report.state, report.stateNum);
  }
  actor->StatusSet(report.state, true);
}

void Fight3D::DoReport_RoleHpMp(const FightReportRoleHpMp& report) {
  const Ref<FightSCRole> actor = FindActor(report.roleId);
  if (!actor) return;
  actor->SetHp(report.hp);
  actor->SetMp(report.mp);
}

void Fight3D::DoReport_RoleAttributeChange(const FightReportRoleAttributeChange& report) {
  if (const Ref<FightSCRole> actor = FindActor(report.roleId)) {
    actor->AttributeChange(report.attr, report.value);
  }
}

void Fight3D::DoReport_RoleAuraAdd(const FightReportRoleAuraAdd& report) {
  ShowRow(report.roleId, Tables().GetAruaInfo(report.auraId), &FightSCRole::AuraAdd);
}

// Removal finds the row again by its id, so the scene needn't remember what it has added. Buffs
// and shields work the same way.
void Fight3D::DoReport_RoleAuraRemove(const FightReportRoleAuraRemove& report) {
  ShowRow(report.roleId, Tables().GetAruaInfo(report.auraId), &FightSCRole::AuraRemove);
}

void Fight3D::DoReport_BuffAdd(const FightReportBuffAdd& report) {
  ShowRow(report.roleId, Tables().dicBuffInfo.Find(report.buffId), &FightSCRole::BuffAdd);
}

void Fight3D::DoReport_BuffRemove(const FightReportBuffRemove& report) {
  ShowRow(report.roleId, Tables().dicBuffInfo.Find(report.buffId), &FightSCRole::BuffRemove);
}

void Fight3D::DoReport_ShieldAdd(const FightReportShieldAdd& report) {
  ShowRow(report.roleId, Tables().dicShieldInfo.Find(report.shieldId), &FightSCRole::ShieldAdd);
}

void Fight3D::DoReport_ShieldRemove(const FightReportShieldRemove& report) {
  const auto shield = Tables().dicShieldInfo.Find(report.shieldId);
  ShowRow(report.roleId, shield, &FightSCRole::ShieldRemove);
}

void Fight3D::DoReport_TeamReady(const FightReportTeamReady& /*report*/) {
  // Each report counts one, whichever team it names; from the second on, `Update` tests the
  // loading.
  Ready();
}

void Fight3D::DoReport_GameOver(const FightReportGameOver& report) {
  for (const auto& [roleId, actor] : dicSCObject) {
    // `playerId` names the side that celebrates; actors of the other side get no animation from
    // here. An entry whose object is gone is empty and is passed over.
    if (actor && actor->teamId == report.playerId) actor->PlayAnimator("win");
  }
}

}  // namespace velkor
