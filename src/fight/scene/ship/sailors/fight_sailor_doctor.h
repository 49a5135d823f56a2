#pragma once

#include "fight/scene/ship/sailors/fight_sailor_base.h"

namespace velkor {

/// Treats the victim of a duel's disaster. No fight sends one yet.
class FightSailorDoctor : public FightSailorBase {
 public:
  using Callback = std::function<void(Ref<Component> disaster)>;

  static void Describe(TypeBuilder<FightSailorDoctor>& type);

  SailorProfession GetProfession() const override { return SailorProfession::Doctor; }

  /// `disaster` is its marker on the deck. The doctor comes out after a second, is back in a cabin
  /// `time` seconds later, and then calls `whenBack`.
  void DisasterRelief(Component& disaster, float time, Callback whenBack);

 private:
  void OnWake() override;
  void StandbyEnd() override;
  void DisasterMoveToRelief();
  void Treat();

  Ref<Component> fightShipDisaster;
  float fixTime = 0;
  Callback callback;
};

}  // namespace velkor
