#pragma once

#include <string>

#include "fight/engine/reports/fight_report.h"

namespace velkor {

/// A ship duel as its owner sees it, whether it is worked out here or refereed by the room server.
class IFightComposite {
 public:
  virtual ~IFightComposite() = default;

  virtual void StartFight() = 0;
  /// One step of `deltaTime` seconds. Appends its reports to `listReport`.
  virtual void GetReport(float deltaTime, FightReports& listReport) = 0;

  // The player's actions, which come between steps.
  virtual void WeaponBallClick(int id) = 0;
  virtual void DisasterRelief(const std::string& type, int pos) = 0;
  virtual void UseCard(const std::string& skillId) = 0;

  /// Seconds since the start.
  virtual float GetTime() const = 0;
};

}  // namespace velkor
