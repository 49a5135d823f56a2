/*
 * Plays clips on numbered tracks and turns them into one skeleton pose per frame. A name is looked
 * up in the rig, its clip becomes an entry on a track, Advance moves the tracks on, and Pose
 * applies their clips to a reset skeleton and blends in the running fade. GetSkeleton builds on
 * first use, so callers need not call Initialize first.
 */
#include "platform/animation/skeleton/skeleton_player.h"

#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/core/error.h"

namespace velkor {

SkeletonPlayer* SkeletonPlayer::On(const SceneObject& object) {
  if (const auto inWorld = object.GetComponent<SkeletonAnimation>()) return inWorld.Get();
  return object.GetComponent<SkeletonGraphic>().Get();
}

void SkeletonPlayer::Initialize() {
  // Listeners are dropped here but not in Build, so those added before the first use outlast the
  // build that GetSkeleton starts.
  completed.Clear();
  Build();
}

Skeleton& SkeletonPlayer::GetSkeleton() {
  if (!isBuilt && skeletonData) Build();
  return skeleton;
}

void SkeletonPlayer::SetAnimation(int track, const std::string& name, bool looping) {
  if (const SkeletonClip* clip = FindClip(name)) Start(track, {clip, looping}, skeleton.Rig().mix);
}

void SkeletonPlayer::AddAnimation(int track, const std::string& name, bool looping, float delay) {
  if (const SkeletonClip* clip = FindClip(name)) Track(track).Queue(*clip, looping, delay);
}

void SkeletonPlayer::SetEmptyAnimation(int track, float mix) {
  Start(track, {}, mix);
}

std::string SkeletonPlayer::CurrentAnimation(int track) {
  const SkeletonClip* clip = Track(track).Current().clip;
  return clip ? clip->name : "";
}

bool SkeletonPlayer::Drive(int track, const std::string& name, bool looping, double time) {
  const SkeletonClip* clip = GetSkeleton().Rig().FindClip(name);
  // While there is no data a name cannot be called unknown, so this reports success.
  if (!clip) return !isBuilt;

  const AnimationTrack::Entry entry{clip, looping, time, true};
  // The same clip is only moved to its new time; through Start, repeated calls would each begin a
  // fade.
  if (Track(track).Current().clip == clip) {
    Track(track).Set(entry);
  } else {
    Start(track, entry, skeleton.Rig().mix);
  }
  return true;
}

void SkeletonPlayer::SetSkin(const std::string& name) {
  const Skin* found = GetSkeleton().Rig().FindSkin(name);
  if (!found) return ReportMissing(fmt::format("skin \"{}\"", name));
  skeleton.SetSkin(*found);
}

void SkeletonPlayer::SetAttachment(const std::string& slot, const std::string& attachment) {
  if (GetSkeleton().SetAttachment(slot, attachment)) return;
  ReportMissing(fmt::format("attachment \"{}\" for a slot \"{}\"", attachment, slot));
}

void SkeletonPlayer::Advance(float seconds) {
  GetSkeleton();
  const float scaled = seconds * timeScale;
  // A negative, infinite or NaN step counts as 0: 0.02 seconds at a timeScale of -1 moves nothing,
  // yet the skeleton is posed again.
  const float delta = std::isfinite(scaled) && scaled > 0 ? scaled : 0;
  fade.elapsed += delta;

  std::vector<CompletedAnimation> ended;
  for (size_t index = 0; index < tracks.size(); ++index) {
    AnimationTrack& track = tracks[index];
    if (track.Advance(delta)) {
      ended.push_back({track.Current().clip->name, track.Current().loop, static_cast<int>(index)});
    }
    // StartNext may replace the entry, so this is noted first. A track that was empty starts its
    // queue without a fade.
    const bool wasPlaying = track.Current().clip != nullptr;
    if (track.StartNext(delta) && wasPlaying) BeginFade(skeleton.Rig().mix);
  }
  // Listeners may change or rebuild the tracks, so they come after the walk and before the pose.
  for (const CompletedAnimation& end : ended)
    completed(end);
  Pose();
}

void SkeletonPlayer::Build() {
  // Set first, because SetSkin and SetAnimation below come back through GetSkeleton, which would
  // otherwise build again without end.
  isBuilt = bool(skeletonData);
  skeleton = isBuilt ? Skeleton(*skeletonData) : Skeleton();
  tracks.clear();
  fade = {};
  if (!skin.empty()) SetSkin(skin);
  if (!animation.empty()) SetAnimation(0, animation, loop);
  OnInitialized();
  Pose();
}

void SkeletonPlayer::Pose() {
  skeleton.ResetPose();
  for (const AnimationTrack& track : tracks) {
    if (track.Current().clip) skeleton.Apply(*track.Current().clip, track.ClipTime());
  }
  // The test also keeps a duration of 0 from being divided by. At 0.05 of 0.2 seconds the share is
  // 0.25.
  if (fade.elapsed < fade.duration) skeleton.BlendFrom(fade.from, fade.elapsed / fade.duration);
  OnPosed();
}

// The whole skeleton has one fade: a new one, from whichever track, replaces the last and sets out
// from the current pose.
void SkeletonPlayer::BeginFade(float seconds) {
  fade = {skeleton.GetPose(), seconds};
}

AnimationTrack& SkeletonPlayer::Track(int index) {
  if (index < 0 || index >= kMaxTracks) throw Error("a skeleton has no track {}", index);
  // Building clears the tracks, so it must come before the list grows. Growing can move the list,
  // so don't hold a returned reference across another call.
  GetSkeleton();
  if (index >= std::ssize(tracks)) tracks.resize(index + 1);
  return tracks[index];
}

void SkeletonPlayer::Start(int track, const AnimationTrack::Entry& entry, float mix) {
  // What has not played yet, such as the template's animation, is not worth fading from.
  const AnimationTrack::Entry& current = Track(track).Current();
  if (current.clip && current.time > 0) BeginFade(mix);
  Track(track).Set(entry);
}

const SkeletonClip* SkeletonPlayer::FindClip(const std::string& name) {
  const SkeletonClip* clip = GetSkeleton().Rig().FindClip(name);
  if (!clip) ReportMissing(fmt::format("animation \"{}\"", name));
  return clip;
}

void SkeletonPlayer::ReportMissing(const std::string& what) const {
  // Missing data has had its own log line, where it failed to load.
  if (skeletonData) Log::Error("the skeleton {} has no {}", skeletonData->name, what);
}

}  // namespace velkor
