/*
 * Describes the animation assets, components and values to the type system, under the names that
 * scripts and stored data use. RegisterAnimationTypes hands the types to a registry. The free
 * functions at the top adapt calls whose C++ form does not suit a script, such as those with
 * optional layers or those that reach through a player to its skeleton.
 */
#include "platform/animation/animation_types.h"

#include "platform/animation/animator/animator.h"
#include "platform/animation/skeleton/bone_follower.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

// A free function, bound as an extension, lets scripts ask the player itself for something that
// its skeleton knows.
template <class T>
std::string ShownAttachment(T& player, const std::string& slot) {
  return player.GetSkeleton().ShownAttachment(slot);
}

template <class T>
std::string CurrentSkin(T& player) {
  return player.GetSkeleton().GetSkin().name;
}

// The two skeleton players have different bases but the same members, so one template keeps their
// scripted names and argument names alike. A member named here must exist in both classes. The
// fields marked Stored are the settings, while `completed` is for scripts alone.
template <class T>
void DescribePlayer(TypeBuilder<T>& type) {
  type.template Field<&T::skeletonData>("skeletonData", Stored | Scripted)
      .template Field<&T::skin>("skin", Stored | Scripted)
      .template Field<&T::animation>("animation", Stored | Scripted)
      .template Field<&T::loop>("loop", Stored | Scripted)
      .template Field<&T::timeScale>("timeScale", Stored | Scripted)
      .template Field<&T::completed>("completed", Scripted)
      .template Method<&T::Initialize>("Initialize", Scripted)
      .template Method<&T::SetAnimation>("SetAnimation", Scripted, {"track", "name", "looping"})
      .template Method<&T::AddAnimation>("AddAnimation", Scripted,
                                         {"track", "name", "looping", "delay"})
      .template Method<&T::SetEmptyAnimation>("SetEmptyAnimation", Scripted)
      .template Method<&T::CurrentAnimation>("CurrentAnimation", Scripted)
      .template Method<&T::SetSkin>("SetSkin", Scripted)
      .template Extension<&CurrentSkin<T>>("CurrentSkin", Scripted)
      .template Method<&T::SetAttachment>("SetAttachment", Scripted)
      .template Extension<&ShownAttachment<T>>("ShownAttachment", Scripted);
}

void Play(Animator& animator, const std::string& state, std::optional<int> layer,
          std::optional<float> from) {
  // Without a layer the search covers all layers, unlike the queries below, which then take layer
  // 0. An absent `from` is passed on as absent, because Animator::Play treats it differently from
  // 0: a loop that is already playing goes on instead of starting over.
  animator.Play(state, layer.value_or(Animator::kAnyLayer), from);
}

template <auto query>
auto OfLayer(Animator& animator, std::optional<int> layer) {
  // The query is a template argument, so one function serves both CurrentState, which gives text,
  // and CurrentLength, which gives seconds.
  return (animator.*query)(layer.value_or(0));
}

const TypeInfo* FindHookClass(std::string_view name) {
  // The registry is asked at the time of the lookup, so a hook class may be registered after this
  // description is made.
  return World::Get<TypeRegistry>().Find(name);
}

}  // namespace

void SkeletonAtlas::Describe(TypeBuilder<SkeletonAtlas>& type) {
  type.Base<Asset>()
      .LoadsFrom(".asset")
      .Property<&SkeletonAtlas::GetMaterial>("material", Scripted)
      .Method<&SkeletonAtlas::FindRegion>("FindRegion", Scripted);
}

void SkeletonData::Describe(TypeBuilder<SkeletonData>& type) {
  type.Base<Asset>()
      .LoadsFrom(".asset")
      .Field<&SkeletonData::atlases>("atlases", Scripted)
      .Property<&SkeletonData::AnimationNames>("animationNames", Scripted)
      .Property<&SkeletonData::SkinNames>("skinNames", Scripted);
}

void CompletedAnimation::Describe(TypeBuilder<CompletedAnimation>& type) {
  // It has no base: it is neither an asset nor a component.
  type.Field<&CompletedAnimation::name>("name", Scripted)
      .Field<&CompletedAnimation::loop>("loop", Scripted)
      .Field<&CompletedAnimation::track>("track", Scripted);
}

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& type) {
  // The colour is added here, since it is not among the members that DescribePlayer gives both
  // players.
  DescribePlayer(
      type.Base<Renderer>().Field<&SkeletonAnimation::color>("color", Stored | Scripted));
}

void SkeletonGraphic::Describe(TypeBuilder<SkeletonGraphic>& type) {
  DescribePlayer(type.Base<Graphic>());
}

void BoneFollower::Describe(TypeBuilder<BoneFollower>& type) {
  type.Base<Component>().Method<&BoneFollower::SpawnBones>("SpawnBones", Scripted);
}

void AnimatorHook::Describe(TypeBuilder<AnimatorHook>& type) {
  // A hook's actual class is chosen by name through the lookup above.
  type.ChooseClass(FindHookClass);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
  type.Base<Asset>().LoadsFrom(".controller");
}

void Animator::Describe(TypeBuilder<Animator>& type) {
  // The controller is a property with a setter, so that assigning it goes through SetController
  // and discards the visits of the old one. Play is written with its namespace because the plain
  // name would find the member Animator::Play inside this function.
  type.Base<Component>()
      .Property<&Animator::Controller, &Animator::SetController>("controller", Stored | Scripted)
      .Field<&Animator::speed>("speed", Stored | Scripted)
      .Extension<&velkor::Play>("Play", Scripted, {"state", "layer", "from"})
      .Extension<&OfLayer<&Animator::CurrentState>>("CurrentState", Scripted)
      .Extension<&OfLayer<&Animator::CurrentLength>>("CurrentLength", Scripted)
      .Method<&Animator::LengthOf>("LengthOf", Scripted)
      .Method<&Animator::GetInt>("GetInt", Scripted)
      .Method<&Animator::SetInt>("SetInt", Scripted)
      .Method<&Animator::GetBool>("GetBool", Scripted)
      .Method<&Animator::SetBool>("SetBool", Scripted);
}

void RegisterAnimationTypes(TypeRegistry& registry) {
  // A type added to this module must be listed here too if this call is to register it.
  registry.Add<SkeletonAtlas, SkeletonData, CompletedAnimation, SkeletonAnimation, SkeletonGraphic,
               BoneFollower, AnimatorController, Animator>();
}

}  // namespace velkor
