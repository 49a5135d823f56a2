#pragma once

#include <string>
#include <vector>

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

class Camera;
class Map3dCameraDrag;
class MapTitle;
struct Gesture;

/// What scripts do on the 3-D world map. A tapped marker raises the script event "MapTitleClick"
/// with its id. See `Map3dCameraDrag` for the camera's angles and speeds.
class Map3D : public Component {
 public:
  static void Describe(TypeBuilder<Map3D>& type);

  /// Under the ship's child "shipMode", if it has one. None when it cannot be loaded.
  Ref<SceneObject> CreatShipMode(const std::string& objMoudule, const std::string& modeName);
  void SetShipPos(Vector3 pos);
  /// The markers are those that were active when the map started.
  Ref<MapTitle> GetTitle(int id) const;
  std::vector<Ref<MapTitle>> GetAllTitle() const { return allMapTitles; }

  void MoveToPosWithAngle(Vector3 pos, float angle, float speed, bool immediately);
  /// These two look at a ground point from the base height and angle. `duration` is a speed.
  void LookMapTitlePosWithAngle(Vector3 pos, float duration, bool immediately);
  void SetCameraDeviation(Vector3 pos, Vector3 deviation, float speed);
  void SetBaseAngleAndHeight(float angle, float height);
  /// Each of these also puts the camera at the lower limit: of its pitch, and of its height.
  void SetCamreaMinMaxAngle_X(float min, float max);
  void SetCameraDragAreaSize(Vector3 max, Vector3 min);

  Ref<Camera> mapCamera;
  Ref<Transform> boxMap;  ///< Holds the markers.
  Ref<Transform> ship;
  Ref<Transform> storyinfo;    ///< A panel with a canvas group, which fades as the camera rises.
  float storyHideHeight = 15;  ///< Where it is half gone.
  bool hidestoryForHeight = false;
  float baseCameraAngle = 45;
  float baseCameraHeight = 5;
  /// These two are for the scripts only.
  Ref<SceneObject> objMapSeaNode;
  Ref<SceneObject> rootUI;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnTap(const Gesture& gesture);
  Map3dCameraDrag& cameraDrag() const;

  std::vector<Ref<MapTitle>> allMapTitles;
};

}  // namespace velkor
