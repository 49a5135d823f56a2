#pragma once

#include <memory>
#include <string>

#include "fight/engine/data/fight_codes.h"
#include "fight/engine/data/fight_data.h"
#include "fight/engine/reports/fight_report.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace velkor {

/// The host of a fight: the one face that the presentation sees, whether the fight is live or a
/// recording. It takes the player's commands, tells the fight clock and delivers the reports.
class FightCompositeBehaviour : public Component {
 public:
  using ReportEvent = Event<const std::shared_ptr<FightReport>&>;
  using ReciveFightReportHandler = ReportEvent::Listener;

  static void Describe(TypeBuilder<FightCompositeBehaviour>& type);

  /// The newest host, for as long as it lives.
  /// Static, but a Ref: it goes empty with its object, and so with the world.
  static inline Ref<FightCompositeBehaviour> instance;

  virtual void InitFight(FightTypeCode fightType, const FightData& fightData);
  virtual void PrepareFight() {}
  virtual void StartBattle() {}
  virtual void PauseFight() {}
  virtual void PlayFight() {}

  /// Whether the fight clock runs, and its reading in seconds.
  virtual bool IsFight() const { return false; }
  virtual float GetTime() const { return 0; }

  virtual void SetAutoSkill(bool /*on*/) {}
  virtual void SymbolsAdd(const std::string& /*symbol*/) {}
  virtual void UseSkill(const std::string& /*roleId*/) {}
  virtual void EventCannonClear(const std::string& /*roleId*/, CannonEvent /*event*/) {}
  virtual void EventShipClear(const std::string& /*roleId*/, int /*index*/) {}

  /// The user id of the player's side; empty before `InitFight`.
  const std::string& OwerId() const { return owerId; }

  /// Hears every report once, at the next frame, in the order of their ids. Reports wait for the
  /// first listener.
  ReportEvent reciveEvent;

 protected:
  void OnWake() override { instance = this; }
  void OnFrame() override;
  void OnDestroy() override { reciveEvent.Clear(); }

  FightReports listReport;  ///< Waiting for delivery.

 private:
  std::string owerId;
};

}  // namespace velkor
