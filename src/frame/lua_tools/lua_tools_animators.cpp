/*
 * Lets scripts drive the `Animator` on an object. Each operation looks the component up afresh and
 * passes the request on, so nothing is kept here between calls. `GuideAnimator` adds the animator
 * itself, and relies on the app root's delayed calls to take it away again.
 */
#include "frame/boot/app_boot.h"
#include "frame/load/load_tools.h"
#include "frame/lua_tools/lua_tools.h"
#include "platform/animation/animator/animator.h"
#include "platform/animation/animator/animator_controller.h"
#include "platform/core/type_builder.h"

namespace velkor {

void LuaTools::DescribeAnimators(TypeBuilder<LuaTools>& type) {
  type.Method<&AnimatorPlay>("AnimatorPlay", Scripted)
      .Method<&AnimatorPlayWithLayer>("AnimatorPlayWithLayer", Scripted,
                                      {"obj", "stateName", "layer"})
      .Method<&AnimatorPlayWithParam>("AnimatorPlayWithParam", Scripted,
                                      {"obj", "stateName", "layer", "normalizedTime", "speed"})
      .Method<&AnimatorSetInteger>("AnimatorSetInteger", Scripted, {"obj", "key", "value"})
      .Method<&AnimatorGetInteger>("AnimatorGetInteger", Scripted)
      .Method<&GuideAnimator>("GuideAnimator", Scripted, {"obj", "animatorPath", "animatorName"});
}

void LuaTools::AnimatorPlay(SceneObject& obj, const std::string& stateName) {
  obj.GetComponent<Animator>()->Play(stateName);
}

void LuaTools::AnimatorPlayWithLayer(SceneObject& obj, const std::string& stateName, int layer) {
  obj.GetComponent<Animator>()->Play(stateName, layer, 0);
}

float LuaTools::AnimatorPlayWithParam(SceneObject& obj, const std::string& stateName, int layer,
                                      float normalizedTime, float speed) {
  Animator& animator = *obj.GetComponent<Animator>();
  // The speed belongs to the animator and not to the state, so it stays in force for whatever
  // plays next, until something sets it again.
  animator.speed = speed;
  animator.Play(stateName, layer, normalizedTime);
  return animator.LengthOf(stateName);
}

void LuaTools::AnimatorSetInteger(SceneObject& obj, const std::string& key, int value) {
  obj.GetComponent<Animator>()->SetInt(key, value);
}

int LuaTools::AnimatorGetInteger(SceneObject& obj, const std::string& key) {
  return obj.GetComponent<Animator>()->GetInt(key);
}

void LuaTools::GuideAnimator(SceneObject& obj, const std::string& animatorPath,
                             const std::string& animatorName) {
  const Ref<Animator> animator = obj.AddComponent<Animator>();
  // The controller has to be in place before the length is read below, since the length is that of
  // the state it starts in.
  animator->SetController(
      LoadTools::Load<AnimatorController>(animatorPath, animatorName + ".controller"));
  // The length is read once, here: a first state of 1.5 seconds sets the removal for 1.5 seconds
  // from now, whatever plays by then. Only the component goes, and the object stays.
  AppBoot::instance->AddDelayCall(animator->CurrentLength(), [animator] { Destroy(animator); });
}

}  // namespace velkor
