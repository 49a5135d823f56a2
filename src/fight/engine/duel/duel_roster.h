#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velkor {

class FightCompositeRole;

/// The roles of one duel, in the order they were added. They are shared with the actors that
/// built them.
class DuelRoster {
 public:
  /// Throws for no role, and for an id that is taken.
  FightCompositeRole& Add(std::shared_ptr<FightCompositeRole> role);
  /// Throws for an unknown id.
  FightCompositeRole& Get(const std::string& id) const;

  auto begin() const { return roles.begin(); }
  auto end() const { return roles.end(); }

 private:
  FightCompositeRole* Find(const std::string& id) const;

  std::vector<std::shared_ptr<FightCompositeRole>> roles;
};

}  // namespace velkor
