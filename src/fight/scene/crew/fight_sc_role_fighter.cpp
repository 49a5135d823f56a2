/*
 * Ties a fighter's state to its model, its bar and the labels over its head. The bar hangs under
 * the fight's UI root and not under the fighter, so OnFrame carries it along, and OnEnable and
 * OnDisable show and hide it. Attribute changes pass through two queues: listAttrChange hands one
 * over on certain frames, and delayCalls then shows its label, a frame later at the earliest. Hurt
 * labels go straight to delayCalls. The bar may not exist yet when a report comes, so its users
 * check ui first.
 */
#include "fight/scene/crew/fight_sc_role_fighter.h"

#include "fight/scene/crew/fighter_labels.h"
#include "fight/scene/crew_model.h"
#include "fight/scene/fight_3d.h"
#include "fight/scene/fight_bundles.h"
#include "fight/scene/overlays/fight_sc_role_ui_info.h"
#include "frame/load/load_tools.h"
#include "platform/animation/animator/animator.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

/// The frames between two attribute labels, while the fight runs and while it does not.
constexpr int kAttributeFramesInFight = 10;
constexpr int kAttributeFramesAtRest = 30;

// The frame counter is shared, so fighters with changes waiting take them on the same frames. In a
// fight, three changes queued at frame 101 leave the queue at 110, 120 and 130.
bool IsAttributeFrame() {
  const bool isFighting = Fight3D::instance && Fight3D::instance->IsFight();
  return Time::FrameCount() % (isFighting ? kAttributeFramesInFight : kAttributeFramesAtRest) == 0;
}

}  // namespace

void FightSCRoleFighter::Describe(TypeBuilder<FightSCRoleFighter>& type) {
  type.Base<FightSCRole>()
      .Field<&FightSCRoleFighter::skeletonAnimator>("skeletonAnimator", Stored)
      .Field<&FightSCRoleFighter::animator>("animator", Stored)
      .Method<&FightSCRoleFighter::DoDestroy>("DoDestroy", Named)
      .Method<&FightSCRoleFighter::ResetHightShowwing>("ResetHightShowwing", Named);
}

void FightSCRoleFighter::LoadNpc(const std::string& npcAsset) {
  roleResource = npcAsset;
  LoadTools::LoadPrefabAsync(
      FightBundle::kCrew, npcAsset,
      [self = Ref<FightSCRoleFighter>(this), npcAsset](Ref<SceneObject> model) {
        // If A is asked for and then B, a late A finds B in roleResource and is dropped. The check
        // of self covers a fighter that has gone before its model came.
        if (self && self->roleResource == npcAsset) self->LoadNpc(model);
      });
}

void FightSCRoleFighter::LoadNpc(Ref<SceneObject> model) {
  loadNpcCompleted = true;
  // Done before the model is put on, so that a fighter whose model failed to load still gets its
  // bar.
  SetUpBar();

  if (!WearCrewModel(*skeletonAnimator, *animator, model, roleResource)) {
    return Log::Error("the fighter {} has no model \"{}\"", roleId, roleResource);
  }
  // A new controller starts afresh, which would raise the dead.
  if (isDie) animator->Play("die");
}

void FightSCRoleFighter::SetUpBar() {
  if (!ui && Fight3D::instance) {
    const Ref<SceneObject> bar = LoadTools::LoadGameObject(FightBundle::kScene, "FightSCRoleUIInfo",
                                                           Fight3D::instance->rootUI->Owner());
    if (bar) ui = bar->GetComponent<FightSCRoleUIInfo>();
  }
  if (!ui) return;
  ui->GetTransform().SetPosition(GetTransform().Position());
  ui->SetData(hpMax, mpMax, isPlayer);
}

void FightSCRoleFighter::ShowBar(bool shown) {
  if (ui) ui->Owner().SetActive(shown && !isDie);
}

void FightSCRoleFighter::OnEnable() {
  PlayAnimator("idle");
  ShowBar(true);
}

void FightSCRoleFighter::OnFrame() {
  if (ui) ui->GetTransform().SetPosition(GetTransform().Position());
  RunDueCalls();
  if (!listAttrChange.empty() && IsAttributeFrame()) {
    AttributeChangeShow(listAttrChange.front().first, listAttrChange.front().second);
    listAttrChange.pop_front();
  }
}

void FightSCRoleFighter::RunDueCalls() {
  // Walks backwards, so that an erased entry does not shift those still to be visited; the newest
  // due call runs first. The call is taken out before it runs, because an action that adds a call
  // may move the vector's storage. A call added that way waits for the next pass.
  for (size_t index = delayCalls.size(); index-- > 0;) {
    if (!delayCalls[index].IsDue(Time::Now())) continue;
    const DelayCall call = std::move(delayCalls[index]);
    delayCalls.erase(delayCalls.begin() + static_cast<ptrdiff_t>(index));
    Guarded(call.action);
  }
}

void FightSCRoleFighter::SetHp(int value) {
  FightSCRole::SetHp(value);
  if (ui) ui->ShowHp(value);
  // A miss is reported on the attacker, who may have died since.
  if (isDie) ShowBar(false);
}

void FightSCRoleFighter::SetMp(int value) {
  FightSCRole::SetMp(value);
  if (ui) ui->ShowMp(value);
}

void FightSCRoleFighter::PlayAnimator(const std::string& state) {
  // Because of this check Die has to play its state before it sets isDie, and LoadNpc goes to the
  // animator directly to play "die" on a new controller.
  if (!isDie) animator->Play(state);
}

void FightSCRoleFighter::BuffAdd(const FightBuffInfo& info) {
  FightSCRole::BuffAdd(info);
  if (ui) ui->BuffAdd(info);
}

void FightSCRoleFighter::BuffRemove(const FightBuffInfo& info) {
  FightSCRole::BuffRemove(info);
  if (ui) ui->BuffRemove(info);
}

void FightSCRoleFighter::ShowHurt(const FightReportRoleHurt& hurt) {
  if (hurt.damageType == FightDamageType::None) return;
  if (hurt.damageType == FightDamageType::Hp) {
    LoadTools::LoadGameObject(FightBundle::kEffects, "Skill_public_healing", Owner());
  }
  ShowNextFrame(HurtLabel(hurt));
}

void FightSCRoleFighter::AttributeChange(const std::string& attr, int value) {
  listAttrChange.emplace_back(attr, value);
}

void FightSCRoleFighter::AttributeChangeShow(const std::string& attr, int value) {
  // An attribute without a text gives no label, yet has used up its turn in the queue.
  if (const std::optional<FightLabel> label = AttributeLabel(attr, value)) ShowNextFrame(*label);
}

void FightSCRoleFighter::ShowNextFrame(FightLabel label) {
  const auto show = [this, label = std::move(label)] {
    // The position is read when the label is shown, not when it is queued.
    FightDamageLabel::Show(label, GetTransform().Position());
  };
  delayCalls.push_back({.action = show, .time = Time::Now()});
}

}  // namespace velkor
