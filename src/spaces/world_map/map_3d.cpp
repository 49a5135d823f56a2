/*
 * Connects scripts, taps and the story panel to the world map's camera. Camera requests are
 * forwarded to the Map3dCameraDrag on mapCamera, with the base height and angle filled in for the
 * two that look at a ground point. On start it gathers the markers that GetTitle later searches
 * and begins listening for taps, while each frame can refresh the story panel's fade from the
 * camera's height.
 */
#include "spaces/world_map/map_3d.h"

#include "platform/canvas/canvas_group.h"
#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "spaces/space_tools.h"
#include "spaces/world_map/map_3d_camera_drag.h"
#include "spaces/world_map/map_title.h"

namespace velkor {
namespace {

/// The rise of the camera over which the story fades out.
constexpr float kStoryFadeSpan = 5;
constexpr float kHalfFaded = 0.5f;

}  // namespace

void Map3D::Describe(TypeBuilder<Map3D>& type) {
  type.Base<Component>()
      .Field<&Map3D::mapCamera>("mapCamera", Stored)
      .Field<&Map3D::boxMap>("boxMap", Stored)
      .Field<&Map3D::ship>("ship", Stored | Scripted)
      .Field<&Map3D::storyinfo>("storyinfo", Stored | Scripted)
      .Field<&Map3D::storyHideHeight>("storyHideHeight", Stored | Scripted)
      .Field<&Map3D::hidestoryForHeight>("hidestoryForHeight", Stored | Scripted)
      .Field<&Map3D::baseCameraAngle>("baseCameraAngle", Stored)
      .Field<&Map3D::baseCameraHeight>("baseCameraHeight", Stored)
      .Field<&Map3D::objMapSeaNode>("objMapSeaNode", Stored | Scripted)
      .Field<&Map3D::rootUI>("rootUI", Stored | Scripted)
      .Method<&Map3D::CreatShipMode>("CreatShipMode", Scripted)
      .Method<&Map3D::SetShipPos>("SetShipPos", Scripted)
      .Method<&Map3D::GetTitle>("GetTitle", Scripted)
      .Method<&Map3D::GetAllTitle>("GetAllTitle", Scripted)
      .Method<&Map3D::MoveToPosWithAngle>("MoveToPosWithAngle", Scripted,
                                          {"pos", "angle", "speed", "immediately"})
      .Method<&Map3D::LookMapTitlePosWithAngle>("LookMapTitlePosWithAngle", Scripted,
                                                {"pos", "duration", "immediately"})
      .Method<&Map3D::SetCameraDeviation>("SetCameraDeviation", Scripted,
                                          {"pos", "deviation", "speed"})
      .Method<&Map3D::SetBaseAngleAndHeight>("SetBaseAngleAndHeight", Scripted)
      .Method<&Map3D::SetCamreaMinMaxAngle_X>("SetCamreaMinMaxAngle_X", Scripted)
      .Method<&Map3D::SetCameraDragAreaSize>("SetCameraDragAreaSize", Scripted);
}

void Map3D::OnStart() {
  Gestures::Get().onTap.Subscribe(*this, &Map3D::OnTap);
  // The list is taken once, so a marker added under boxMap later is not found by GetTitle.
  allMapTitles = boxMap->GetComponentsInChildren<MapTitle>();
}

void Map3D::OnFrame() {
  // Switching the fade off leaves the panel at its last alpha.
  if (!hidestoryForHeight || !storyinfo) return;
  CanvasGroup& story = *storyinfo->GetComponent<CanvasGroup>();
  const float height = mapCamera->GetTransform().Position().y;
  // With storyHideHeight at 15 the formula gives 1 at a height of 12.5, 0.5 at 15 and 0 at 17.5.
  story.SetAlpha((storyHideHeight - height) / kStoryFadeSpan + kHalfFaded);
  // A panel that is exactly half faded no longer blocks raycasts.
  story.blocksRaycasts = story.Alpha() > kHalfFaded;
}

void Map3D::OnTap(const Gesture& gesture) {
  // A tap may hit nothing, or an object that is no marker; both end without an event.
  const Ref<MapTitle> title = gesture.picked ? gesture.picked->GetComponent<MapTitle>() : nullptr;
  if (title) SendSpaceEvent("MapTitleClick", std::to_string(title->id));
}

Ref<SceneObject> Map3D::CreatShipMode(const std::string& objMoudule, const std::string& modeName) {
  const Ref<Transform> holder = ship->Find("shipMode");
  return LoadShipModel(objMoudule, modeName, (holder ? holder : ship)->Owner());
}

void Map3D::SetShipPos(Vector3 pos) {
  ship->SetPosition(pos);
}

Ref<MapTitle> Map3D::GetTitle(int id) const {
  for (const Ref<MapTitle> title : allMapTitles) {
    // A marker destroyed since the start leaves an empty reference, which is skipped. Among equal
    // ids the first in the list wins.
    if (title && title->id == id) return title;
  }
  return nullptr;
}

void Map3D::MoveToPosWithAngle(Vector3 pos, float angle, float speed, bool immediately) {
  // Here pos is the camera's own destination, not a ground point to look at.
  cameraDrag().MoveToPosWithAngle(pos, angle, speed, immediately);
}

void Map3D::LookMapTitlePosWithAngle(Vector3 pos, float duration, bool immediately) {
  cameraDrag().LookPosWithAngle(pos, baseCameraHeight, baseCameraAngle, duration, immediately);
}

void Map3D::SetCameraDeviation(Vector3 pos, Vector3 deviation, float speed) {
  cameraDrag().LookPosWithDeviation(pos, deviation, baseCameraHeight, baseCameraAngle, speed,
                                    false);
}

void Map3D::SetBaseAngleAndHeight(float angle, float height) {
  // Both values are just stored: the camera stays put until the next look uses them.
  baseCameraAngle = angle;
  baseCameraHeight = height;
}

void Map3D::SetCamreaMinMaxAngle_X(float min, float max) {
  cameraDrag().minAngle_x = min;
  cameraDrag().maxAngle_x = max;
  cameraDrag().SetPitch(min);
}

void Map3D::SetCameraDragAreaSize(Vector3 max, Vector3 min) {
  Transform& eye = mapCamera->GetTransform();
  eye.SetPosition({eye.Position().x, min.y, eye.Position().z});
  cameraDrag().SetAreaSize(max, min);
}

Map3dCameraDrag& Map3D::cameraDrag() const {
  // The object of mapCamera must carry a Map3dCameraDrag; the camera requests above depend on it.
  return *mapCamera->GetComponent<Map3dCameraDrag>();
}

}  // namespace velkor
