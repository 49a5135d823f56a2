#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fight/engine/host/fight_composite_behaviour.h"

namespace velkor {

/// Which host runs a fight. Any other number is a live fight too.
enum class CompositeTypeCode {
  Live = 0,
  EmptyReplay = 1,  ///< The replay host with nothing to play.
  Tutorial = 9,     ///< A recording from the bundle "Guide".
};

/// The stored switch of the sound effects, as it was at the last `FightScene::InitFight`.
struct FightSound {
  bool enabled = true;
};

/// The bridge between Lua and one fight: it attaches the host, passes commands on to it, and passes
/// its reports back. It shows nothing itself; see `Fight3D`. A command before `InitFight` throws.
class FightScene : public Component {
 public:
  using ReportFunction = std::function<void(std::shared_ptr<FightReport>)>;

  static void Describe(TypeBuilder<FightScene>& type);

  /// `fightDataString` is the JSON of a `FightData`, or the name of a tutorial's recording. Bad
  /// input throws and leaves no host behind.
  void InitFight(CompositeTypeCode compositeType, FightTypeCode type,
                 const std::string& fightDataString);
  /// `listeners` are report type names, joined by "," without blanks. Replaces an earlier call.
  void SetReportFunction(ReportFunction luaHurtFun, const std::string& listeners);

  /// Runs once a frame, and again whenever a script calls it.
  virtual void Update() {}
  virtual void ReportHandler(const std::shared_ptr<FightReport>& report);

  virtual void StartFight() { Host().StartBattle(); }
  virtual void PrepareFight() { Host().PrepareFight(); }
  /// These two also pause and resume every tween of the application.
  void PauseFight();
  void PlayFight();
  void UseSkill(const std::string& roleId) { Host().UseSkill(roleId); }
  /// `speed` is the application's time scale until this component is destroyed.
  void SetAutoFight(float speed, bool autoFight);
  void SymbolsAdd(const std::string& symbol) { Host().SymbolsAdd(symbol); }
  void EventCannonClear(const std::string& roleId, CannonEvent event);
  void EventShipClear(const std::string& roleId, int index);

  /// The fight clock in seconds; 0 without a host.
  float GetTime() const { return fightComposite ? fightComposite->GetTime() : 0; }
  bool IsFight() const { return Host().IsFight(); }
  /// The user id of the player's side.
  const std::string& OwerId() const { return Host().OwerId(); }

  /// These look at the enemy for any id but the player's, and give null for what is not there.
  FightShipData* GetShipData(const std::string& playerId);
  FightSeamanData* GetCrewDataByUID(const std::string& playerId, const std::string& crewUid);
  FightSeamanData* GetCrewDataByRoleId(const std::string& playerId, const std::string& roleId);

  Ref<FightCompositeBehaviour> fightComposite;
  FightData fightData;
  FightTypeCode fightType = FightTypeCode::Crew;
  bool isReady = false;  ///< Both teams stand on the battlefield, with their models.

 protected:
  void OnDestroy() override;

 private:
  void OnFrame() final { Update(); }

  FightCompositeBehaviour& Host() const;
  FightPlayerData* SideOf(const std::string& playerId);
  FightSeamanData* FindCrew(const std::string& playerId, std::string FightSeamanData::*key,
                            const std::string& value);

  ReportFunction luaReportFun;
  std::vector<std::string> arrListeners;
};

}  // namespace velkor
