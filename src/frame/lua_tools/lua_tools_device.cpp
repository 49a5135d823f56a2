/*
 * Gives scripts the scene, movie, pointer, gesture and date functions of the platform, mostly by
 * passing a call straight on. Where a lookup can fail, the result is turned into something a
 * script can test: a null object or a fixed far-off point.
 */
#include "frame/lua_tools/date_time.h"
#include "frame/lua_tools/lua_tools.h"
#include "platform/assets/scenes.h"
#include "platform/canvas/screen_points.h"
#include "platform/core/type_builder.h"
#include "platform/gesture/gestures.h"
#include "platform/host/movie.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"

namespace velkor {
namespace {

// Stands for "no point", because the script gets a plain vector: it has to compare with these
// numbers, not test for nil.
constexpr Vector2 kNowhere{99999, 99999};

}  // namespace

void LuaTools::DescribeDevice(TypeBuilder<LuaTools>& type) {
  type.Method<&LoadScene>("LoadScene", Scripted)
      .Method<&PlayFullScreenMovie>("PlayFullScreenMovie", Scripted)
      .Method<&IsEditor>("IsEditor", Scripted)
      .Method<&GetSpaceCamera>("GetSpaceCamera", Scripted)
      .Method<&GetMousePosition>("GetMousePosition", Scripted)
      .Method<&MousePositionToLocalPoint>("MousePositionToLocalPoint", Scripted)
      .Method<&EasyTouchEnable>("EasyTouchEnable", Scripted)
      .Method<&ToUnixTime>("ToUnixTime", Scripted);
}

void LuaTools::LoadScene(const std::string& v) {
  Scenes::Load(v, SceneMode::Single);
}

void LuaTools::PlayFullScreenMovie(const std::string& path) {
  Movie::Play(path, Movie::Skipping::OnTouch);
}

Ref<SceneObject> LuaTools::GetSpaceCamera() {
  const Ref<SceneObject> space = SceneObject::Find("Space3D");
  // A missing "Space3D" and one without a camera end alike, in null.
  const Ref<Camera> camera = space ? space->GetComponentInChildren<Camera>() : nullptr;
  return camera ? &camera->Owner() : nullptr;
}

Vector2 LuaTools::GetMousePosition() {
  return Input::PointerPosition();
}

Vector2 LuaTools::MousePositionToLocalPoint(RectTransform& rectTransform) {
  // The camera must be the one that goes with this rectangle's object, as the pointer's ray
  // depends on it.
  const Ref<Camera> camera = ScreenPoints::CameraOf(rectTransform.Owner());
  return ScreenPoints::ToLocal(rectTransform, GetMousePosition(), camera).value_or(kNowhere);
}

void LuaTools::EasyTouchEnable(bool v) {
  Gestures::Get().enabled = v;
}

// Midnight UTC on 2 January 1970 gives 86400000. The exception for text that is no date passes
// through to the caller.
int64_t LuaTools::ToUnixTime(const std::string& timeString) {
  return ParseDateTime(timeString).count();
}

}  // namespace velkor
