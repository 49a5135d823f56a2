/*
 * Keeps a duel's roles in a vector and finds them by a linear search that Add and Get share. Add
 * refuses null, so Find can dereference every entry.
 */
#include "fight/engine/duel/duel_roster.h"

#include "fight/engine/duel/fight_composite_role.h"
#include "platform/core/error.h"

namespace velkor {

FightCompositeRole& DuelRoster::Add(std::shared_ptr<FightCompositeRole> role) {
  // This test comes first because the next line reads role->id.
  if (!role) throw Error("there is no role to add to the duel");
  if (Find(role->id)) throw Error("the duel already has a role \"{}\"", role->id);
  return *roles.emplace_back(std::move(role));
}

FightCompositeRole& DuelRoster::Get(const std::string& id) const {
  FightCompositeRole* role = Find(id);
  if (!role) throw Error("the duel has no role \"{}\"", id);
  return *role;
}

FightCompositeRole* DuelRoster::Find(const std::string& id) const {
  for (const auto& role : roles) {
    if (role->id == id) return role.get();
  }
  return nullptr;
}

}  // namespace velkor
