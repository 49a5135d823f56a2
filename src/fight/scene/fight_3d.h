#pragma once

#include <string_view>
#include <unordered_map>

#include "fight/engine/reports/battle_reports.h"
#include "fight/engine/reports/role_reports.h"
#include "fight/engine/reports/ship_reports.h"
#include "fight/scene/fight_sc_role.h"
#include "fight/scene/fight_scene.h"
#include "platform/core/vector.h"

namespace velkor {

class Camera;
class FightSCBattlefield;
class FightSCRoleFighter;
class TestRenderImage;
class FightSCShip;

/// The controller of the fight scene: it keeps the actors, shows each report through the handler of
/// its type, and works the cameras. A report about something that the scene lacks is skipped.
class Fight3D : public FightScene {
 public:
  static void Describe(TypeBuilder<Fight3D>& type);

  /// Exists for as long as a fight scene does.
  /// Static, but a Ref: it goes empty with its object, and so with the world.
  static inline Ref<Fight3D> instance;
  /// The fight clock, for actors; 0 once the scene is gone.
  static float Now() { return instance ? instance->GetTime() : 0; }

  void Update() override;
  void ReportHandler(const std::shared_ptr<FightReport>& report) override;

  Ref<FightSCBattlefield> GetFightSCBattlefield(int battlefield) const;
  /// None unless that role is registered and is a T. The dead stay registered.
  template <class T = FightSCRole>
  Ref<T> FindActor(const std::string& roleId) const {
    const auto found = dicSCObject.find(roleId);
    return found == dicSCObject.end() ? nullptr : found->second.As<T>();
  }

  /// Completes a running shake first.
  void CameraShock(float duration, Vector3 strength, int vibrato);
  /// Shows the close-up camera until the engine time `time`, or until each open has had its close.
  void OpenSkillCamera(float time);
  void CloseSkillCamera();
  /// Widens the view on a screen narrower than 16:9, so that nothing is cut off at the sides.
  void CameraScale();
  /// Counts one more team as ready.
  void Ready() { ++readyNum; }

  Ref<Camera> cameraFight;
  Ref<Camera> cameraSkillRole;  ///< Draws a casting fighter over the rest. May be none.
  Ref<Transform> rootUI;        ///< A world-space canvas for bars, labels and alert icons.
  Ref<Transform> rootFight;     ///< The parent of effects that leave their owner.
  /// In a ship battle, the player's and then the enemy's.
  std::vector<Ref<FightSCBattlefield>> listBattlefield;
  std::vector<Ref<TestRenderImage>> listCameraBlack;  ///< Grey filters, switched off at set-up.

 private:
  using HandlerTable = std::unordered_map<std::string_view, void (*)(Fight3D&, const FightReport&)>;

  void OnWake() override;
  void OnDestroy() override;

  void TestReadyGate();
  void Dispatch();

  // fight_3d_reports.cpp

  static const HandlerTable& DicReportHandler();

  void DoReport_FightOnBattlefield(const FightReportFightOnBattlefield& report);
  void DoReport_Summon(const FightReportSummon& report);
  void DoReport_RoleMove(const FightReportRoleMove& report);
  void DoReport_RoleJump(const FightReportRoleJump& report);
  void DoReport_RoleDie(const FightReportRoleDie& report);
  void DoReport_RoltAttack(const FightReportRoleAttack& report);
  void DoReport_RoleHurt(const FightReportRoleHurt& report);
  void DoReport_RoleCastSkill(const FightReportRoleCastSkill& report);
  void DoReport_RoleSkillDone(const FightReportRoleSkillDone& report);
  void DoReport_RoleState(const FightReportRoleState& report);
  void DoReport_RoleHpMp(const FightReportRoleHpMp& report);
  void DoReport_RoleAttributeChange(const FightReportRoleAttributeChange& report);
  void DoReport_RoleAuraAdd(const FightReportRoleAuraAdd& report);
  void DoReport_RoleAuraRemove(const FightReportRoleAuraRemove& report);
  void DoReport_BuffAdd(const FightReportBuffAdd& report);
  void DoReport_BuffRemove(const FightReportBuffRemove& report);
  void DoReport_ShieldAdd(const FightReportShieldAdd& report);
  void DoReport_ShieldRemove(const FightReportShieldRemove& report);
  void DoReport_TeamReady(const FightReportTeamReady& report);
  void DoReport_GameOver(const FightReportGameOver& report);

  /// Places and registers it, still without a model. None when the report is skipped.
  template <class Report>
  Ref<FightSCRoleFighter> CreateFighter(const Report& report);
  template <class Report>
  void ShowSkill(const Report& report,
                 void (FightSCRole::*show)(const FightSkillInfo&, const FightTargets&));
  /// Does nothing without the actor or the row.
  template <class Row>
  void ShowRow(const std::string& roleId, const std::shared_ptr<const Row>& row,
               void (FightSCRole::*show)(const Row&));

  // fight_3d_ship_reports.cpp

  void DoReport_CannonOnBattlefield(const FightReportCannonOnBattlefield& report);
  void DoReport_CannonEvent(const FightReportCannonEvent& report);
  void DoReport_CannonInfo(const FightReportCannonInfo& report);
  void DoReport_ShipEvent(const FightReportShipEvent& report);
  void DoReport_ShipEventAttack(const FightReportShipEventAttack& report);
  void DoReport_ShipEventRescue(const FightReportShipEventRescue& report);
  void DoReport_ShipEventDone(const FightReportShipEventDone& report);

  void BindShip(const FightReportFightOnBattlefield& report);
  Ref<FightSCShip> ShipOfSide(const std::string& playerId) const;

  std::unordered_map<std::string, Ref<FightSCRole>> dicSCObject;  ///< By role id.
  FightReports listReport;                                        ///< Waiting for the next pass.
  int readyNum = 0;
  bool isLoadCompleted = false;
  float timeSkillCameraClose = 0;  ///< Engine time; 0 while it is closed.
  int numSkillCamera = 0;
};

}  // namespace velkor
