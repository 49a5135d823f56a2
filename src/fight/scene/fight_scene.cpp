/*
 * Sets up a fight from JSON or a recording and stands between scripts and the host that runs it.
 * `InitFight` comes first: it attaches a host, feeds it the data and subscribes to its reports,
 * and the commands then reach that host through `Host`. Reports come back through `ReportHandler`,
 * which passes on just the types named in `SetReportFunction`. The parsed `fightData` stays here
 * for lookups of ships and crew.
 */
#include "fight/scene/fight_scene.h"

#include <algorithm>

#include "fight/engine/host/fight_battle_composite_behaviour.h"
#include "fight/engine/host/fight_battle_reporter_behaviour.h"
#include "fight/engine/host/fight_tables.h"
#include "fight/scene/fight_bundles.h"
#include "frame/boot/app_boot.h"
#include "frame/load/load_tools.h"
#include "frame/utils/sound_moudule.h"
#include "platform/core/json_records.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "platform/scene/world.h"
#include "platform/tween/tweens.h"

namespace velkor {
namespace {

// `InitFight` casts the host to `FightBattleReporterBehaviour` for a tutorial, so that type must
// get the reporter here. Any unlisted number, such as 5, gets the live host.
Ref<FightCompositeBehaviour> AttachHost(SceneObject& object, CompositeTypeCode compositeType) {
  if (compositeType == CompositeTypeCode::Tutorial ||
      compositeType == CompositeTypeCode::EmptyReplay) {
    return object.AddComponent<FightBattleReporterBehaviour>();
  }
  return object.AddComponent<FightBattleCompositeBehaviour>();
}

/// Gives the JSON of the recorded fight's input.
std::string LoadRecording(FightBattleReporterBehaviour& host, const std::string& name) {
  const std::string text = LoadTools::LoadTxt(FightBundle::kRecordings, name);
  // An empty text counts as a missing recording, so the error names the recording instead of
  // coming from the parser.
  if (text.empty()) {
    throw Error("the bundle {} has no recording \"{}\"", FightBundle::kRecordings, name);
  }
  return host.InitReport(text);
}

}  // namespace

void FightScene::Describe(TypeBuilder<FightScene>& type) {
  type.Base<Component>()
      .Field<&FightScene::fightType>("fightType", Scripted)
      .Field<&FightScene::isReady>("isReady", Scripted)
      .Property<&FightScene::IsFight>("isFight", Scripted)
      .Method<&FightScene::InitFight>("InitFight", Scripted,
                                      {"compositeType", "fightType", "fightDataString"})
      .Method<&FightScene::SetReportFunction>("SetReportFunction", Scripted)
      .Method<&FightScene::StartFight>("StartFight", Scripted)
      .Method<&FightScene::PrepareFight>("PrepareFight", Scripted)
      .Method<&FightScene::PauseFight>("PauseFight", Scripted)
      .Method<&FightScene::PlayFight>("PlayFight", Scripted)
      .Method<&FightScene::UseSkill>("UseSkill", Scripted)
      .Method<&FightScene::SetAutoFight>("SetAutoFight", Scripted)
      .Method<&FightScene::SymbolsAdd>("SymbolsAdd", Scripted)
      .Method<&FightScene::GetTime>("GetTime", Scripted)
      .Method<&FightScene::Update>("Update", Scripted);
}

void FightScene::InitFight(CompositeTypeCode compositeType, FightTypeCode type,
                           const std::string& fightDataString) {
  LoadFightTables();
  // Without an `AppBoot` or its sound module, the switch keeps its earlier value.
  if (AppBoot::instance && AppBoot::instance->sound) {
    World::Get<FightSound>().enabled = AppBoot::instance->sound->EnableEffect();
  }

  // A host that fails to set up never was: the one that runs stays the newest.
  const Ref<FightCompositeBehaviour> running = FightCompositeBehaviour::instance;
  // The new host is attached while the old one is still in place, so that a failure can fall back
  // to it.
  const Ref<FightCompositeBehaviour> host = AttachHost(Owner(), compositeType);
  FightData data;
  try {
    // Only a tutorial's string is a name to load. For an empty replay it is already the JSON, as
    // for a live fight.
    const std::string input =
        compositeType == CompositeTypeCode::Tutorial
            ? LoadRecording(*host.As<FightBattleReporterBehaviour>(), fightDataString)
            : fightDataString;
    data = FromJson<FightData>(input, "fight data");
    host->InitFight(type, data);
  } catch (...) {
    // Nothing of this component has changed yet: `fightComposite`, `fightType` and `fightData`
    // still belong to the previous fight. Removing the new host and restoring `instance` therefore
    // brings back the state before the call, and the caller still gets the error.
    Destroy(host);
    FightCompositeBehaviour::instance = running;
    throw;
  }

  // `std::exchange` stores the new host and hands the previous one to `Destroy`. This waits until
  // setup has succeeded, because no step after it can fall back to the old host.
  Destroy(std::exchange(fightComposite, host));
  fightType = type;
  fightData = std::move(data);
  host->reciveEvent.Subscribe(*this, &FightScene::ReportHandler);
}

void FightScene::SetReportFunction(ReportFunction luaHurtFun, const std::string& listeners) {
  luaReportFun = std::move(luaHurtFun);
  // "a,b" gives the two names "a" and "b". They are compared whole, so a blank after the comma
  // would become part of the second name.
  arrListeners = Split(listeners, ',');
}

void FightScene::ReportHandler(const std::shared_ptr<FightReport>& report) {
  // Until a script has set a function, each report is dropped here.
  if (!luaReportFun || std::ranges::find(arrListeners, report->type) == arrListeners.end()) return;
  // A copy, since the listener may replace itself.
  Guarded([&, listener = luaReportFun] { listener(report); });
}

void FightScene::PauseFight() {
  // `Host` throws when there is no fight, so it comes first: the tweens are then left running.
  Host().PauseFight();
  Tweens::PauseAll();
}

void FightScene::PlayFight() {
  Host().PlayFight();
  Tweens::ResumeAll();
}

// A speed that the clock refuses leaves the auto switch as it was.
void FightScene::SetAutoFight(float speed, bool autoFight) {
  // Fetched before the speed is set, so that a call without a fight leaves the time scale alone.
  FightCompositeBehaviour& host = Host();
  Time::SetScale(speed);
  host.SetAutoSkill(autoFight);
}

void FightScene::EventCannonClear(const std::string& roleId, CannonEvent event) {
  Host().EventCannonClear(roleId, event);
}

void FightScene::EventShipClear(const std::string& roleId, int index) {
  Host().EventShipClear(roleId, index);
}

// The pointer leads into `fightData`, so it must not be kept across another `InitFight`, which
// replaces that data. The same holds for the two crew lookups.
FightShipData* FightScene::GetShipData(const std::string& playerId) {
  FightPlayerData* side = SideOf(playerId);
  return side && side->shipData ? &*side->shipData : nullptr;
}

FightSeamanData* FightScene::GetCrewDataByUID(const std::string& playerId,
                                              const std::string& crewUid) {
  return FindCrew(playerId, &FightSeamanData::uid, crewUid);
}

FightSeamanData* FightScene::GetCrewDataByRoleId(const std::string& playerId,
                                                 const std::string& roleId) {
  return FindCrew(playerId, &FightSeamanData::roleId, roleId);
}

void FightScene::OnDestroy() {
  // The time scale belongs to the whole application, so a speed of 2 from `SetAutoFight` would
  // otherwise outlast the fight.
  Time::SetScale(1);
}

FightCompositeBehaviour& FightScene::Host() const {
  if (!fightComposite) throw Error("there is no fight: call InitFight first");
  return *fightComposite;
}

FightPlayerData* FightScene::SideOf(const std::string& playerId) {
  auto& own = fightData.selfBattleData;
  // If the own side has id "7", then "7" gives that side and "8" the enemy. Without an own side,
  // every id leads to the enemy, and the result is null if that is missing too.
  auto& side = own && own->userData.userID == playerId ? own : fightData.enemyBattleData;
  return side ? &*side : nullptr;
}

FightSeamanData* FightScene::FindCrew(const std::string& playerId,
                                      std::string FightSeamanData::*key, const std::string& value) {
  FightPlayerData* side = SideOf(playerId);
  if (!side) return nullptr;
  // The member pointer serves as the projection, so one search covers both `uid` and `roleId`. The
  // first match in the list wins.
  const auto found = std::ranges::find(side->seamanData, value, key);
  return found == side->seamanData.end() ? nullptr : &*found;
}

}  // namespace velkor
