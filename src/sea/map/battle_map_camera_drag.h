#pragma once

#include <functional>

#include "frame/utils/momentum.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"
#include "sea/entities/freeze_locks.h"

namespace velkor {

struct Gesture;

/// Moves the sea camera, which is on the same object: it pans with momentum, follows, flies and
/// zooms. The camera stands at negative z and is tilted up the sea, so working depths and tilts are
/// negative. Drags are taken only while nothing else moves it.
class BattleMapCameraDrag : public Component {
 public:
  static void Describe(TypeBuilder<BattleMapCameraDrag>& type);

  /// Works out `minPox` and `maxPox` from `dragArea`, the depth and the tilt.
  void SetMinMaxPos();
  void SetMinMaxPos(float depthZ);
  void SetDragArea(Rect area) { dragArea = area; }
  /// The nearest camera position within the bounds, at the present depth.
  Vector3 GetCamClampPos(float x, float y) const;
  /// The same for the position from which the sea point (x, y) is in the centre.
  Vector3 GetClampVector(float x, float y) const;
  /// Centres a sea point at once, whatever the bounds.
  void SetCamreaPos(Vector2 pos);

  /// Flies to a sea point in `speed` seconds, untilted. Refused while `isMoveing`.
  void MoveToPos(Vector3 wantToPos, float speed, std::function<void()> callback = nullptr);
  /// Flies to exactly this position in `speed` seconds, in place of any other flight.
  void MoveToPosFree(Vector3 wantToPos, float speed, std::function<void()> callback = nullptr);
  /// Runs at the end of a flight, and calls its callback.
  void MoveComplete();
  void StopTween();
  /// A glide that goes on would end any flight.
  void StopGlide() { mMomentum.Stop(); }

  /// Glides onto the unit in `speed` seconds. From more than a unit away it settles a unit short.
  void CameraFollow(Ref<SceneObject> unit, float speed);
  void StopFollow();

  /// `speed` is in zooms a second. Each does nothing unless the other has finished.
  void CameraZoomIn(float speed);
  void CameraZoomOut(float speed);
  /// Goes back at once to where the last zoom began.
  void Recover();

  /// `stage` true takes the freeze lock, and so disables dragging.
  void SetDragEnable(bool stage, int lockStage);

  /// One step of a glide: lets `velocity` decay, and returns the way that it covers meanwhile.
  static Vector2 SpringDampen(Vector2& velocity, float strength, float deltaTime);

  Ref<SceneObject> viewTarget;  ///< What a drag must start on.
  bool isDragMask = false;      ///< Whether it may start on layer 9 as well.
  Rect dragArea;                ///< The part of the sea that may be seen.
  Vector2 scale{0.02f, 0};      ///< World units for a pixel of drag.
  float momentumAmount = 35;
  float overstepDis = 1;        ///< How far a drag may push past the bounds.
  bool smoothDragStart = true;  ///< Skips the very first drag sample.
  float offsetY = 0;            ///< Lowers both vertical bounds.

  float zDepth = 3.5f;     ///< The depth that the bounds are for.
  float minzDepth = 3;     ///< Of the normal view.
  float maxzDepth = 5;     ///< Zoomed in.
  float fieldView = 0;     ///< The tilt that the bounds are for, in degrees.
  float minFieldView = 0;  ///< The tilt when zoomed in.
  float maxFieldView = 0;  ///< That of the normal view.

  bool smoothFollow = false;  ///< Follows on a spring of `smoothTime` seconds.
  float smoothTime = 0.04f;

  bool isMoveing = false;  ///< Flying, following or zooming.
  Vector3 minPox;
  Vector3 maxPox;

 private:
  enum class Zoom { Normal, GoingIn, In, GoingOut };

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnDragStart(const Gesture& gesture);
  void OnDrag(const Gesture& gesture);
  void OnDragEnd(const Gesture& gesture);
  bool DragEnable() const { return !allFreezeStage.IsFrozen(); }
  /// Brings the camera back to within `overstep` of the bounds; false when it was there.
  bool ConstrainToBounds(bool immediate, float overstep);
  Vector3 PositionCentring(Vector2 seaPoint) const;
  void Shift(Vector3 offset);

  void FollowStep();

  // Not a routine, which hiding the view would end half-way.
  void BeginZoom(Zoom stage, Vector2 focus, float speed);
  void ZoomStep();
  void FinishZoom(Zoom stage);

  FreezeLocks allFreezeStage;
  bool beginDrag = false;
  bool mDragStarted = false;
  Momentum mMomentum;

  Tween moveToPos;
  Tween returnToBounds;
  std::function<void()> moveCompleteCallback;

  Ref<SceneObject> followTarget;
  /// Set while a follow lasts, so that one whose unit is destroyed can be told from none.
  bool isFollowing = false;
  Vector2 followTargetOffset;
  float followTargetMoveTime = 0;  ///< How much of the offset is gone, 0..1.
  float followTargetTime = 0;      ///< How much goes in a second.
  Vector3 velocity;

  Zoom zoomInOutStage = Zoom::Normal;
  Vector2 zoomFocus;  ///< The sea point that stays in the centre.
  float zoomProgress = 0;
  float zoomSpeed = 0;
  std::optional<Vector3> camZoonInPos;
};

}  // namespace velkor
