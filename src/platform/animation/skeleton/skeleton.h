#pragma once

#include <array>

#include "platform/animation/skeleton/skeleton_data.h"

namespace velkor {

/// One posed figure: its bones, its skin and what its slots show.
class Skeleton {
 public:
  /// The pose that animations change, bone by bone and slot by slot.
  struct Pose {
    std::vector<BonePose> bones;
    std::vector<Color> colors;
  };

  /// One attachment as it is drawn. The corners start at the lower left and run clockwise.
  struct Quad {
    bool operator==(const Quad&) const = default;

    Ref<Texture> texture;
    std::array<Vector2, 4> corners;  ///< World units from the object's origin.
    std::array<Vector2, 4> uv;
    Color color;
  };

  /// Without bones.
  Skeleton() : Skeleton(SkeletonData()) {}
  explicit Skeleton(const SkeletonData& data);

  const SkeletonRig& Rig() const { return *rig; }

  /// What it lacks comes from the default skin. To dress a figure, change a copy and set that.
  const Skin& GetSkin() const { return skin; }
  void SetSkin(Skin newSkin);
  /// An attachment for a skin that shows a sprite at its own size in the world.
  Attachment AttachmentOf(Sprite& sprite) const;

  /// Holds until it is set again, but for while an animation has keys for the slot. An empty name
  /// hides the slot. False, with no change, for an unknown slot or attachment.
  bool SetAttachment(const std::string& slot, const std::string& attachment);
  /// What the slot is showing; empty for nothing.
  std::string ShownAttachment(const std::string& slot) const;
  /// Undoes every `SetAttachment`.
  void ResetAttachments();

  const Pose& GetPose() const { return pose; }
  /// The three steps of posing: start afresh, lay animations over it, then fade in from an old
  /// pose.
  void ResetPose();
  void Apply(const SkeletonClip& clip, float time);
  void BlendFrom(const Pose& old, float weightOfNew);

  /// Back to front.
  std::vector<Quad> Quads() const;

 private:
  struct Slot {
    const std::string& Shown() const { return keyed ? *keyed : chosen; }

    std::string chosen;
    const std::string* keyed = nullptr;  ///< In the rig.
  };

  /// The last lookup of a slot's attachment, which seldom changes between frames.
  struct Resolved {
    std::string name;
    Attachment attachment;
  };

  const Attachment* FindAttachment(const std::string& slot, const std::string& name) const;
  const Attachment& Resolve(size_t slot) const;

  std::shared_ptr<const SkeletonRig> rig;
  std::vector<Ref<SkeletonAtlas>> atlases;
  Skin skin;
  Pose pose;
  std::vector<Slot> slots;
  mutable std::vector<Resolved> resolved;
};

}  // namespace velkor
