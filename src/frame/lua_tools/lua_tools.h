#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/describe.h"
#include "platform/core/object.h"
#include "platform/core/vector.h"
#include "platform/script/script_value.h"

namespace velkor {

class Button;
class Component;
class Image;
class RectTransform;
class SceneObject;
class SkeletonData;
class SkeletonGraphic;
class Text;
class Transform;
struct CompletedAnimation;

/// What the scripts cannot do themselves. Each theme has a source file, which also describes its
/// operations. Everything here, the callbacks included, runs on the main loop. An operation
/// throws when its object lacks the component it needs, unless it says "if any". Times are seconds.
class LuaTools {
 public:
  static void Describe(TypeBuilder<LuaTools>& type);

  // The app root's services: lua_tools_app.cpp.

  static void PlaySound(const std::string& name);
  static void PlayMusic(const std::string& name, bool loop);
  static bool GetEnableMusic();
  static void SetEnableMusic(bool v);
  static bool GetEnableEffect();
  static void SetEnableEffect(bool v);

  /// Makes `v` the language. If the bundle "Lang" has no text for it, it gets the default
  /// language's.
  static void InitLang(const std::string& v);
  /// The client's and the bundles', as "1.3:345".
  static std::string GetVersion();
  /// After `time` seconds of engine time.
  static void DelayCall(float time, std::function<void()> callback);

  // Interface objects: lua_tools_interface.cpp.

  /// A copy of the template under `root`, with no offsets from its anchors. None if it is missing.
  static Ref<SceneObject> LoadUI(const std::string& moudule, const std::string& name,
                                 Transform& root);
  /// Never calls back for a missing template.
  static void LoadUIAsync(const std::string& moudule, const std::string& name, Transform& root,
                          std::function<void(Ref<SceneObject>)> callback);
  /// Five copies scatter from `position` over `time1`, fly to `endPosition` over `time2`, and go.
  static void DropItem(const std::string& path, const std::string& name, Transform& root,
                       Vector3 position, Vector3 endPosition, float time1, float time2);
  /// The next click on it raises the script event "ClickEvent".
  static void AddClickEvent(SceneObject& obj);
  /// Sets the `callback` of its `YarlDrag`, if any.
  static void SetDragDropHandler(SceneObject& obj, std::function<void(std::string)> luaFunction);
  /// Rebuilds the mesh of its `InlineText`, if any.
  static void RefreshTextNow(SceneObject& go);
  /// Sets its text, if any.
  static void SetMeshProText(SceneObject& obj, const std::string& v);
  /// Shows the images and texts of the whole tree as usual, or for false in grey.
  static void RecursionObj(SceneObject& obj, bool v);
  static void GameObjectEnabled(SceneObject& obj, bool v) { RecursionObj(obj, v); }
  static void ButtonEnabled(Button& btn, bool v);

  // Skeletons: lua_tools_skeletons.cpp. A `Component` here is a world or a canvas skeleton. A dress
  // code has a character each for the face, the hair, the coat, the trousers and the arms.

  static void SetSpineSkin(SceneObject& obj, const std::string& skin);
  static void SpineGraphicChangeDress(SkeletonGraphic& skeletonGraphic, const std::string& dress);
  /// Also dresses each slot's two companions, such as "Coat1" and "Coat2".
  static void SkeletonChangeDress(Component& skeleton, const std::string& dress);
  /// As with the code "bbbbb".
  static void SkeletonChangeDressHuty(Component& skeleton);
  static void SetSpineGraphicMaterial(SkeletonGraphic& skeletonGraphic, const std::string& path,
                                      const std::string& name);
  static void SpineGraphicSetAnimation(SkeletonGraphic& skeletonGraphic, int trackIndex,
                                       const std::string& animationName, bool loop);
  static void SpineGraphicAddAnimation(SkeletonGraphic& skeletonGraphic, int trackIndex,
                                       const std::string& animationName, bool loop, int delay);
  /// Shows the attachment `skinName` in the slot `path`.
  static void SpineSetSkin(SkeletonGraphic& skeletonGraphic, const std::string& path,
                           const std::string& skinName);
  /// Rebuilds it with the data and the material of a template's world skeleton.
  static void SpineGraphicLoadAsset(SkeletonGraphic& skeletonGraphic, const std::string& path,
                                    const std::string& name);
  /// Until the skeleton is initialised anew.
  static void AddAnimationStateComplete(Component& animationState,
                                        std::function<void(const CompletedAnimation&)> callback);
  /// These three work track 0 of a world skeleton; the last two look below `obj` too.
  static void SkeletonPlay(SceneObject& obj, const std::string& name, bool loop);
  static void SkeletonInChildPlay(SceneObject& obj, const std::string& name, bool loop);
  static void SetEmptyAnimation(SceneObject& obj);
  static std::vector<std::string> FindSkeletonAnimationName(SkeletonData& skeletonData);

  // Tweens: lua_tools_tweens.cpp. They ease out, but for those that say "evenly".

  static void TweenFillImage(SceneObject& obj, float value, float time);
  static void TweenImageFillAmount(Image& image, float value, float time);
  /// Evenly.
  static void TweenSlider(SceneObject& obj, float value, float time);
  /// Evenly, at `speed` canvas units a second.
  static void TweenLayout(SceneObject& obj, float w, float h, float speed);
  static void TweenSize(RectTransform& rectTransform, Vector2 size, float time);
  static void TweenScale(Transform& transform, Vector3 scale, float time, float delay);
  static void TweenSclae(SceneObject& obj, Vector3 vet3, float t);
  static void TweenLocalMove(SceneObject& obj, Vector3 vet3, float t, bool completeDestroy);
  /// Both evenly, in world space.
  static void TweenMove(SceneObject& obj, Vector3 vet3, float t) { TweenMove2(obj, vet3, t, {}); }
  static void TweenMove2(SceneObject& obj, Vector3 vet3, float t, std::function<void()> callBack);
  static void TweenAnchorPos(RectTransform& rectf, Vector2 vet3, float t);
  /// Of its canvas group, if any.
  static void CanvasGroupTweenDOFade(SceneObject& obj, float v, float t);
  /// Evenly and all the way round, `loop` times; -1 is for ever.
  static void TweenRotate(SceneObject& obj, Vector3 vet3, float t, int loop);
  /// The shortest way.
  static void TweenRotateWithDelay(SceneObject& obj, Vector3 vet3, float t, float delay,
                                   std::function<void()> callback);
  /// Types it out.
  static void TweenText(Text& txt, const std::string& s, float t);
  /// Counts from the number that all its digits make together, in the place of each run of them.
  /// Without such a number it types `s` out.
  static void TweenTextNumber(Text& txt, int s, float t);
  static void TweenInt(int min, int max, float t, std::function<void(int)> callback);
  /// Takes the alpha of the material colour `p` to `e` over `time`, and back.
  static void MaterDOFadeYoyo(SceneObject& obj, const std::string& p, float e, float time);

  // Animators: lua_tools_animators.cpp.

  static void AnimatorPlay(SceneObject& obj, const std::string& stateName);
  /// From its start, even if it is playing.
  static void AnimatorPlayWithLayer(SceneObject& obj, const std::string& stateName, int layer);
  /// Answers the state's length, or 0.
  static float AnimatorPlayWithParam(SceneObject& obj, const std::string& stateName, int layer,
                                     float normalizedTime, float speed);
  static void AnimatorSetInteger(SceneObject& obj, const std::string& key, int value);
  static int AnimatorGetInteger(SceneObject& obj, const std::string& key);
  /// Adds an animator with this controller, and removes it when its first state has played.
  static void GuideAnimator(SceneObject& obj, const std::string& animatorPath,
                            const std::string& animatorName);

  // Materials and layers: lua_tools_looks.cpp. A world skeleton counts as a mesh renderer.

  static void SetMaterialShader(SceneObject& obj, const std::string& shaderName);
  /// An empty name takes the material away.
  static void SetMaterial(SceneObject& obj, const std::string& path, const std::string& name);
  /// For every active mesh renderer at and below `tf`.
  static void GrayCity(Transform& tf, const std::string& path, const std::string& name);
  /// As its second and last.
  static void AddMaterial(Transform& tf, const std::string& path, const std::string& name);
  /// See the component `ChangeLayer`, which it adds if need be.
  static void SetRenderQueue(SceneObject& obj, int queue);
  /// Of everything below `tf`, but not of `tf` itself.
  static void ChangeLayer(Transform& tf, int layer);
  static void ChangeParticleSpeed(SceneObject& obj, float speed);

  // The scene and the device: lua_tools_device.cpp.

  /// Replaces the open scenes, past the load queue.
  static void LoadScene(const std::string& v);
  /// A touch ends it.
  static void PlayFullScreenMovie(const std::string& path);
  static bool IsEditor() { return false; }
  /// The object of the first camera in "Space3D", if any.
  static Ref<SceneObject> GetSpaceCamera();
  /// Pixels from the lower left.
  static Vector2 GetMousePosition();
  /// (99999, 99999) when the pointer's ray misses the rectangle's plane.
  static Vector2 MousePositionToLocalPoint(RectTransform& rectTransform);
  /// Switches the gestures on the world on or off.
  static void EasyTouchEnable(bool v);
  /// Milliseconds since 1970; see `ParseDateTime`.
  static int64_t ToUnixTime(const std::string& timeString);

  // Network: lua_tools_network.cpp. See docs/network.md.

  /// Gets the body of a 200 answer, and nil for any other status below 400.
  using HttpCallback = std::function<void(std::optional<std::string> text)>;

  /// Opens the game-server connection, closing an earlier one.
  static void SocketConnet(const std::string& ip, int port);
  /// Dropped unless connected.
  static void SendMessage(const std::string& v);

  static void PvpConnectSocket(const std::string& host, int port);
  /// `msg` is the code, "|" and the value.
  static void PvpSendMessage(const std::string& msg);
  static void PvpCloseSocket();

  /// Posts `data` to a path of the game server. `timeout` is in milliseconds. A failure goes to
  /// `Net.Error` instead of the callback.
  static void HttpServer(const std::string& path, const std::string& data, int timeout,
                         HttpCallback callback);
  /// The same for any address.
  static void Http(const std::string& url, const std::string& data, int timeout,
                   HttpCallback callback);
  /// Queues a post of the table's pairs. On success `callback` gets `self`, if given, and the text.
  static void Http2(const std::string& url, ScriptValue dic, std::optional<ScriptValue> callback,
                    std::optional<ScriptValue> self);

 private:
  static void DescribeApp(TypeBuilder<LuaTools>& type);
  static void DescribeInterface(TypeBuilder<LuaTools>& type);
  static void DescribeSkeletons(TypeBuilder<LuaTools>& type);
  static void DescribeTweens(TypeBuilder<LuaTools>& type);
  static void DescribeAnimators(TypeBuilder<LuaTools>& type);
  static void DescribeLooks(TypeBuilder<LuaTools>& type);
  static void DescribeDevice(TypeBuilder<LuaTools>& type);
  static void DescribeNetwork(TypeBuilder<LuaTools>& type);
};

void RegisterLuaToolsTypes(TypeRegistry& registry);

}  // namespace velkor
