/*
 * Gives actors their effects and sounds. One-shot effects go through `PlayEffect`, which parents
 * the loaded object and then hands it to its attack component. Worn effects are kept by id in
 * `dicEffectObjects` from `EffectAdd` to `EffectRemove`. Both kinds load through
 * `LoadEffectGameobject`, so the actor or the need for the effect may be gone when the object
 * arrives.
 */
#include "fight/scene/fight_sc_role.h"

#include "fight/scene/attacks/fight_sc_attack.h"
#include "fight/scene/fight_bundles.h"
#include "fight/scene/fight_scene.h"
#include "fight/scene/overlays/fight_sc_buff.h"
#include "frame/load/load_tools.h"
#include "frame/pools/object_pool_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/type_builder.h"
#include "platform/scene/world.h"

namespace velkor {

void FightSCRole::Describe(TypeBuilder<FightSCRole>& type) {
  type.Base<Component>();
}

void FightSCRole::SkillDone(const FightSkillInfo& skillInfo, const FightTargets& targets) {
  PlayEffect(skillInfo.Resources, Owner(), targets);
}

void FightSCRole::SkillCast(const FightSkillInfo& skillInfo, const FightTargets& targets) {
  PlayEffect(skillInfo.MagicEffect, Owner(), targets);
}

void FightSCRole::LoadEffectGameobject(const std::string& asset,
                                       std::function<void(const EffectItem&)> onLoaded) {
  if (asset.empty()) return;
  ObjectPoolManager::instance().LoadObjectAsync<EffectPoolObj>(
      FightBundle::kEffects, asset,
      [self = Ref<FightSCRole>(this), onLoaded = std::move(onLoaded)](const EffectItem& item) {
        // The actor can be destroyed during the load. The item then goes straight back to its pool
        // and `onLoaded` never runs, which is why the callbacks below can capture a bare `this`.
        if (!self) return item->ReturnToPool();
        onLoaded(item);
      });
}

void FightSCRole::StartPlayer(const EffectItem& item, const FightTargets& targets, float dieTime) {
  if (const Ref<FightSCAttack> player = item->itemObj->GetComponent<FightSCAttack>()) {
    player->SetData(item, *this, targets, dieTime, 1);
  }
}

void FightSCRole::PlayEffect(const std::string& asset, SceneObject& parent,
                             const FightTargets& targets, float dieTime) {
  LoadEffectGameobject(
      asset, [this, parent = Ref<SceneObject>(parent), targets, dieTime](const EffectItem& item) {
        LoadTools::SetParent(item->itemObj, parent);
        StartPlayer(item, targets, dieTime);
      });
}

void FightSCRole::EffectAdd(const std::string& id, const std::string& asset) {
  // The null entry made here marks the id as wanted while the effect loads. It also makes a second
  // add with the same id stop at once.
  if (asset.empty() || !dicEffectObjects.try_emplace(id).second) return;
  LoadEffectGameobject(asset, [this, id](const EffectItem& item) { WearEffect(id, item); });
}

void FightSCRole::WearEffect(const std::string& id, const EffectItem& item) {
  const auto held = dicEffectObjects.find(id);
  // A missing entry means the effect was removed while loading. A filled one can follow add,
  // remove and add again before any load ends: two loads are then under way, the first to arrive
  // takes the slot, and the other goes back.
  if (held == dicEffectObjects.end() || held->second) return item->ReturnToPool();

  held->second = item;
  LoadTools::SetParent(item->itemObj, Owner());
  if (const Ref<FightSCBuff> buff = item->itemObj->GetComponent<FightSCBuff>()) {
    buff->SetData(item, *this);
  }
}

void FightSCRole::EffectRemove(const std::string& id) {
  // Taking the entry out first also cancels a load that is still running, since `WearEffect` will
  // no longer find the id.
  const auto held = dicEffectObjects.extract(id);
  if (!held || !held.mapped() || !held.mapped()->itemObj) return;

  EffectPoolObj& item = *held.mapped();
  if (const Ref<FightSCBuff> buff = item.itemObj->GetComponent<FightSCBuff>()) {
    // A buff component is told to die and ends the effect itself; `SetData` gave it the item.
    // Without one, the item is returned here.
    buff->Die();
  } else {
    item.ReturnToPool();
  }
}

void FightSCRole::PlayAudioClip(const std::string& name, float volume) {
  if (!World::Get<FightSound>().enabled || name.empty()) return;
  if (const Ref<AudioClip> clip = LoadTools::LoadAudioClip(FightBundle::kSounds, name)) {
    clip->PlayOnce(volume);
  }
}

}  // namespace velkor
