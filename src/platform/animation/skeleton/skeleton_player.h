#pragma once

#include "platform/animation/skeleton/animation_track.h"
#include "platform/animation/skeleton/skeleton.h"
#include "platform/core/event.h"

namespace velkor {

class SceneObject;

/// An animation that has come to its end, or to the end of a loop.
struct CompletedAnimation {
  static void Describe(TypeBuilder<CompletedAnimation>& type);

  std::string name;
  bool loop = false;
  int track = 0;
};

/// What `SkeletonAnimation` and `SkeletonGraphic` share: a skeleton and its tracks, of which a
/// higher one overrides a lower. It initialises itself at its first use with data. An unknown name
/// of an animation, skin, slot or attachment is logged and changes nothing.
class SkeletonPlayer {
 public:
  static constexpr int kMaxTracks = 16;

  /// The object's world skeleton, else its canvas skeleton, else null.
  static SkeletonPlayer* On(const SceneObject& object);

  /// Starts afresh from `skeletonData`, `skin`, `animation` and `loop`, without listeners.
  void Initialize();
  /// It has no bones while there is no data.
  Skeleton& GetSkeleton();

  /// At once, from its start, dropping the track's queue. One that does not loop stays on its last
  /// pose.
  void SetAnimation(int track, const std::string& name, bool looping);
  /// Behind the track's last entry: `delay` seconds after that starts, or, for a delay of zero or
  /// less, that much after it completes.
  void AddAnimation(int track, const std::string& name, bool looping, float delay);
  /// Fades the track out, over `mix` seconds.
  void SetEmptyAnimation(int track, float mix);
  /// Empty for none.
  std::string CurrentAnimation(int track);
  /// For animators: holds the track at this time of an animation. False for an unknown one.
  bool Drive(int track, const std::string& name, bool looping, double time);

  void SetSkin(const std::string& name);
  /// See `Skeleton::SetAttachment`.
  void SetAttachment(const std::string& slot, const std::string& attachment);

  /// The frame does this while the component runs.
  void Advance(float seconds);

  /// These four take effect at `Initialize`. Without a skin it wears the one that the data names.
  Ref<SkeletonData> skeletonData;
  std::string skin;
  std::string animation;
  bool loop = false;

  float timeScale = 1;  ///< 0 or more.
  /// A listener may set the next animation.
  Event<const CompletedAnimation&> completed;

 protected:
  ~SkeletonPlayer() = default;

  /// The skeleton was built anew.
  virtual void OnInitialized() {}
  /// The skeleton was posed for this frame.
  virtual void OnPosed() {}

  /// As it is, without initialising.
  const Skeleton& PosedSkeleton() const { return skeleton; }

 private:
  /// The pose that a change of animation is fading from.
  struct Fade {
    Skeleton::Pose from;
    float duration = 0;
    float elapsed = 0;
  };

  void Build();
  void Pose();
  void BeginFade(float seconds);
  AnimationTrack& Track(int index);
  void Start(int track, const AnimationTrack::Entry& entry, float mix);
  const SkeletonClip* FindClip(const std::string& name);
  void ReportMissing(const std::string& what) const;

  bool isBuilt = false;
  Skeleton skeleton;
  std::vector<AnimationTrack> tracks;
  Fade fade;
};

}  // namespace velkor
