/*
 * Keeps effects by id. Both ways of adding end in Register, which refuses an id whose effect is
 * still alive, and DelEffect takes the entry out and destroys its object.
 */
#include "sea/map/registries/battle_map_effect_mgr.h"

#include "platform/core/log.h"
#include "sea/entities/collision_model.h"

namespace velkor {
namespace {

constexpr const char* kIdTaken = "唯一id已存在:";

}  // namespace

void BattleMapEffectMgr::AddEffectAtPoint(SceneObject& mode, const std::string& appointID,
                                          Vector3 position) {
  // Throws for a position that is not finite, before the object is moved or registered.
  Adopt(mode, position);
  mode.GetTransform().SetPosition(position);
  if (!Register(appointID, mode)) Log::Error("{}{}", kIdTaken, appointID);
}

void BattleMapEffectMgr::AddEffectAtUnit(SceneObject& mode, const std::string& appointID) {
  const std::string id = appointID.empty() ? GetOID() : appointID;
  if (!Register(id, mode)) Log::Info("{}{}", kIdTaken, id);
}

bool BattleMapEffectMgr::Register(const std::string& id, SceneObject& effect) {
  // Indexing makes an empty entry for a new id. The Ref of a destroyed effect also tests false, so
  // its id can be taken again.
  Ref<SceneObject>& entry = allEffect[id];
  if (entry) return false;
  entry = effect;
  return true;
}

void BattleMapEffectMgr::DelEffect(const std::string& appointID) {
  // An unknown id extracts an empty node, and nothing is destroyed.
  if (const auto entry = allEffect.extract(appointID)) Destroy(entry.mapped());
}

Ref<SceneObject> BattleMapEffectMgr::GetEffectFromId(const std::string& id) const {
  const auto found = allEffect.find(id);
  if (found == allEffect.end()) throw Error("not find  ID{}", id);
  return found->second;
}

std::string BattleMapEffectMgr::GetOID() {
  return CollisionModel::GetOID();
}

}  // namespace velkor
