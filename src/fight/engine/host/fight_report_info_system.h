#pragma once

#include "fight/engine/reports/fight_replay_text.h"
#include "frame/pools/singleton.h"
#include "platform/core/object.h"

namespace velkor {

class FightCompositeBehaviour;

/// Records a fight for the replay host. An authoring aid: the game itself never starts it.
class FightReportInfoSystem : public Singleton<FightReportInfoSystem>, public Object {
 public:
  /// Where `Save` writes, under the data folder.
  static std::string FilePath();

  /// Leaves the fight that it was recording for this one, whose input is `strPlayerJson`.
  void FightStart(FightCompositeBehaviour& fightComposite, std::string strPlayerJson);

  /// Runs by itself at the game over. Replaces an earlier recording.
  void Save() const;

 private:
  void ReciveHandler(const std::shared_ptr<FightReport>& report);

  Ref<FightCompositeBehaviour> host;
  FightReplayText recording;
};

}  // namespace velkor
