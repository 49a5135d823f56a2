/*
 * Describes the tween types to the type system: the names, parameter names and flags under which
 * scripts and stored settings reach them. Where a C++ function cannot be listed as it stands,
 * because it is a template or relies on a default argument, a small function in the unnamed
 * namespace is listed in its place. `RegisterTweenTypes` adds the types to the registry, among
 * them `Ease`, whose description is in ease.cpp.
 */
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"
#include "platform/render/material.h"
#include "platform/tween/animated_field.h"
#include "platform/tween/tween_player.h"
#include "platform/tween/tweens.h"

namespace velkor {
namespace {

using Callback = std::function<void()>;

// Default arguments are not part of a function's type, so a pointer to `Tween::Loops` would demand
// a style. Here a missing one becomes `Restart`, the same default as in C++.
Tween Loops(const Tween& tween, int count, std::optional<LoopStyle> style) {
  return tween.Loops(count, style.value_or(LoopStyle::Restart));
}

// `shake` is either `ShakePosition` or `ShakeScale`. The randomness is fixed at the usual 90
// degrees, so callers pass four arguments instead of five.
template <auto shake>
Tween Shake(Transform& target, Vector3 strength, int vibrato, float seconds) {
  return shake(target, strength, vibrato, seconds, Tweens::kUsualRandomness);
}

// Pins the template `Tweens::Value` to floats, as a template has no single address to register.
Tween Number(Ref<Object> owner, float from, float to, float seconds,
             std::function<void(float)> set) {
  // Checked here because an empty function would otherwise fail only when first called, in a later
  // frame, far from the mistake that caused it.
  if (!set) throw Error("a function is needed to take the values");
  return Tweens::Value(owner, from, to, seconds, std::move(set));
}

/// Any field by its name, to one number for each of the field's.
Tween Field(Object& target, const std::string& name, const std::vector<float>& to, float seconds) {
  // Looked up at once, so a wrong name or an unsuitable type throws in the starting call and not
  // in a later frame. Both lambdas keep a copy of the field, which holds its own reference to the
  // target, and therefore ignore the object they are given.
  const AnimatedField field(target, name);
  return Tweens::Property(
      target, [field](Object&) { return field.Get(); },
      [field](Object&, Channels value) { field.Set(value); }, Channels::Of(to), seconds);
}

}  // namespace

void Describe(TypeBuilder<LoopStyle>& type) {
  type.Value("Restart", LoopStyle::Restart).Value("Yoyo", LoopStyle::Yoyo);
}

void Describe(TypeBuilder<Tweens::Axis>& type) {
  using enum Tweens::Axis;
  // Registered as `TweenAxis`, as the bare name `Axis` would not tell that it belongs to tweens.
  type.Name("TweenAxis").Value("X", X).Value("Y", Y).Value("Z", Z);
}

// The casts to `Hook` pick the overloads that take only a callback, since the ones with an owner
// are templates. `velkor::Loops` must be qualified: inside this member function a plain `Loops`
// would find `Tween::Loops` first.
void Tween::Describe(TypeBuilder<Tween>& type) {
  using Hook = Tween (Tween::*)(Callback) const;
  type.Method<&Tween::Eased>("Eased", Scripted)
      .Method<&Tween::Delayed>("Delayed", Scripted)
      .Extension<&velkor::Loops>("Loops", Scripted)
      .Method<&Tween::Unscaled>("Unscaled", Scripted)
      .Method<static_cast<Hook>(&Tween::OnComplete)>("OnComplete", Scripted)
      .Method<static_cast<Hook>(&Tween::OnKill)>("OnKill", Scripted)
      .Property<&Tween::IsActive>("isActive", Scripted)
      .Method<&Tween::Kill>("Kill", Scripted)
      .Method<&Tween::Complete>("Complete", Scripted)
      .Method<&Tween::Pause>("Pause", Scripted)
      .Method<&Tween::Resume>("Resume", Scripted);
}

// Parameter names follow the order of the C++ parameters and must change along with them. The
// three `Fade` overloads share one name, and `Overload` selects each by its parameter types.
// `Property` and `Run` are not listed; `Field` covers the first for named fields, and `Number`
// appears under the name `Value`.
void Tweens::Describe(TypeBuilder<Tweens>& type) {
  type.Method<&Move>("Move", Scripted, {"target", "to", "seconds"})
      .Method<&MoveBy>("MoveBy", Scripted, {"target", "offset", "seconds"})
      .Method<&MoveAxis>("MoveAxis", Scripted, {"target", "axis", "to", "seconds"})
      .Method<&LocalMove>("LocalMove", Scripted, {"target", "to", "seconds"})
      .Method<&LocalMoveBy>("LocalMoveBy", Scripted, {"target", "offset", "seconds"})
      .Method<&LocalMoveAxis>("LocalMoveAxis", Scripted, {"target", "axis", "to", "seconds"})
      .Method<&AnchoredMove>("AnchoredMove", Scripted, {"target", "to", "seconds"})
      .Method<&Scale>("Scale", Scripted, {"target", "to", "seconds"})
      .Method<&Resize>("Resize", Scripted, {"target", "to", "seconds"})
      .Method<&Rotate>("Rotate", Scripted, {"target", "degrees", "seconds"})
      .Method<&Spin>("Spin", Scripted, {"target", "degrees", "seconds"})
      .Method<&RotateBy>("RotateBy", Scripted, {"target", "degrees", "seconds"})
      .Method<&Shake<&ShakePosition>>("ShakePosition", Scripted,
                                      {"target", "strength", "vibrato", "seconds"})
      .Method<&Shake<&ShakeScale>>("ShakeScale", Scripted,
                                   {"target", "strength", "vibrato", "seconds"})
      .Method<Overload<CanvasGroup&, float, float>(&Fade)>("Fade", Scripted,
                                                           {"target", "to", "seconds"})
      .Method<Overload<Graphic&, float, float>(&Fade)>("Fade", Scripted,
                                                       {"target", "to", "seconds"})
      .Method<Overload<Material&, const std::string&, float, float>(&Fade)>(
          "Fade", Scripted, {"target", "colorName", "to", "seconds"})
      .Method<&Tint>("Tint", Scripted, {"target", "to", "seconds"})
      .Method<&Fill>("Fill", Scripted, {"target", "to", "seconds"})
      .Method<&Type>("Type", Scripted, {"target", "text", "seconds"})
      .Method<&Field>("Field", Scripted, {"target", "name", "to", "seconds"})
      .Method<&Number>("Value", Scripted, {"owner", "from", "to", "seconds", "set"})
      .Method<&Wait>("Wait", Scripted)
      .Method<&Sequence>("Sequence", Scripted)
      .Method<&Kill>("Kill", Scripted)
      .Method<&Complete>("Complete", Scripted)
      .Method<&PauseAll>("PauseAll", Scripted)
      .Method<&ResumeAll>("ResumeAll", Scripted);
}

void TweenPlayer::Describe(TypeBuilder<TweenPlayer>& type) {
  // Settings are both stored and open to scripts. `isPlaying` and the methods are only scripted,
  // because they concern the running tween, which is not stored.
  constexpr MemberFlags kSetting = Stored | Scripted;
  type.Base<Component>()
      .Field<&TweenPlayer::target>("target", kSetting)
      .Field<&TweenPlayer::field>("field", kSetting)
      .Field<&TweenPlayer::from>("from", kSetting)
      .Field<&TweenPlayer::to>("to", kSetting)
      .Field<&TweenPlayer::duration>("duration", kSetting)
      .Field<&TweenPlayer::delay>("delay", kSetting)
      .Field<&TweenPlayer::ease>("ease", kSetting)
      .Field<&TweenPlayer::loops>("loops", kSetting)
      .Field<&TweenPlayer::loopStyle>("loopStyle", kSetting)
      .Field<&TweenPlayer::unscaled>("unscaled", kSetting)
      .Field<&TweenPlayer::playOnStart>("playOnStart", kSetting)
      .Property<&TweenPlayer::IsPlaying>("isPlaying", Scripted)
      .Method<&TweenPlayer::Restart>("Restart", Scripted)
      .Method<&TweenPlayer::Stop>("Stop", Scripted);
}

void RegisterTweenTypes(TypeRegistry& registry) {
  registry.Add<Ease, LoopStyle, Tweens::Axis, Tween, Tweens, TweenPlayer>();
}

}  // namespace velkor
