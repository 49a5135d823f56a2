#pragma once

#include <vector>

#include "minigames/squirrel/shell.h"
#include "minigames/squirrel/squirrel.h"

namespace velkor {

class Image;
class Text;
class TweenPlayer;

/// The squirrel shooter: a sliding cannon fires at squirrels that cross on runways, and each miss
/// costs a life. It runs from its first frame until it is destroyed; scripts poll `lose` and
/// `score`. Speeds and the height of a hit are world units, so its canvas needs about one of those
/// to a canvas unit.
class UISquirrel : public Component {
 public:
  static void Describe(TypeBuilder<UISquirrel>& type);

  enum class FireStage { Charging, Ready, Firing };

  /// Does nothing unless the cannon is ready and the game is not lost.
  void Fire();

  /// Both count on the last shell that was fired, whichever shell calls them. A panel should
  /// therefore keep a flight shorter than the recharge.
  void HitSquirrel(const Squirrel& squirrel);
  void ShellDisappear();

  /// Set at the first frame.
  /// Static, but a Ref: it goes empty with its object, and so with the world.
  static inline Ref<UISquirrel> instance;

  bool pauseGame = false;  ///< Stops the cannon. Squirrels and shells go on.
  bool lose = false;
  int life = 5;
  int score = 0;

  // The field.
  Ref<Transform> bottomNode;  ///< The parent of runways and shells.
  Ref<SceneObject> objRunway;
  std::vector<float> squirrelPosY;  ///< The height of each runway, the front one first.
  float min_y = 0;                  ///< The height at which a squirrel has its full size.
  float max_y = 0;                  ///< And half of it.

  // The squirrels.
  Ref<SceneObject> objSquirrel;
  std::vector<float> squirrelSpeed;  ///< By speed type.
  float min_x = 0;                   ///< Where one starts that runs right.
  float max_x = 0;                   ///< And one that runs left.
  float squirreSpan = 0;             ///< Seconds between two new ones.
  int startMinNum = 0;
  int startMaxNum = 0;

  // The cannon.
  Ref<SkeletonGraphic> skeBattery;  ///< Slides. Its anchored position is one of `bottomNode`.
  Ref<SkeletonGraphic> skeCannon;   ///< The barrel, which points up.
  float cannonMoveSpeed = 1;
  float minSkeBattery_x = 0;
  float maxSkeBattery_x = 0;
  float angle = 0;  ///< The barrel's tilt in degrees when the battery is 10 `width` off centre.
  float width = 100;
  float cannonOffest = 140;  ///< From the battery to the muzzle.
  float fireSpan = 1;        ///< Seconds to recharge.
  Ref<Image> fireBar;
  Ref<Transform> fireBarNode;
  bool actoHideFireBar = false;  ///< Hides the bar while it is full.
  Ref<TweenPlayer> fireEffectTween;

  // The shells.
  Ref<SkeletonGraphic> skeShell;  ///< The template.
  float shellSpeed = 1;           ///< Canvas units a second.
  float shellDisappear_y = 650;   ///< How far above the battery a flight ends.

  // The score. An index beyond a table's end gets its last entry.
  std::vector<int> runWayScore;
  std::vector<int> speedScore;
  std::vector<int> doubleHitScore;  ///< Index 1 is for a shell's first kill.
  Ref<Text> texScore;
  Ref<SkeletonGraphic> skeDoubleHit;
  std::vector<Ref<Image>> starBg;  ///< One for each life.
  std::vector<Ref<Image>> star;

  // For an editor's guide lines; the game does not read them.
  float field = 1;
  Vector3 tempPos;

  FireStage canfireStage = FireStage::Charging;
  std::vector<Ref<Squirrel>> moveSquirrelList;
  std::vector<Ref<Shell>> moveShellList;

 private:
  // ui_squirrel.cpp: the field, the score and the lives.
  void OnStart() override;
  void OnFrame() override;
  void BuildRunways();
  void ShowLives();
  Routine SpawnSquirrels();
  void RefreshSquirrel();
  void CollectSpent();
  void SetDepth(const Shell& shell) const;
  void ShowMultiHit(int kills);

  // ui_squirrel_cannon.cpp
  void MoveCannon();
  void Charge();
  void OnCannonAnimationCompleted(const CompletedAnimation& animation);
  void LaunchShell();
  void BeginCharging();

  std::vector<Ref<RectTransform>> runways;
  std::vector<Ref<Squirrel>> idleSquirrelList;
  std::vector<Ref<Shell>> idleShellList;
  Ref<Shell> curryShell;  ///< The last one fired, until it ends.
  float fireFillAmount = 0;
  float cannonSpeed = 0;
  int cannonMoveDir = 1;
};

}  // namespace velkor
