/*
 * Turns a rig, a skin and animation clips into textured quads. Each frame's pose starts from the
 * rig's set-up values, clips overwrite parts of it, and an old pose may be blended in. `Quads`
 * then chains the bones from parent to child and places each slot's attachment on its bone. What a
 * slot shows is a name, looked up through the skin and the atlases and cached until the name or
 * the skin changes.
 */
#include "platform/animation/skeleton/skeleton.h"

namespace velkor {
namespace {

/// Maps a bone's plane into its parent's.
struct Placement {
  static Placement Of(const BonePose& pose) {
    const float cosine = std::cos(pose.rotation * kDegToRad);
    const float sine = std::sin(pose.rotation * kDegToRad);
    // The axes carry both turn and scale: a rotation of 90 with a scale of (2, 1) gives an x axis
    // of (0, 2) and a y axis of (-1, 0).
    return {Vector2{cosine, sine} * pose.scale.x, Vector2{-sine, cosine} * pose.scale.y,
            pose.position};
  }

  Vector2 Turn(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vector2 Place(Vector2 point) const { return Turn(point) + origin; }
  // Applies `inner` first, then this one. Axes are directions, so they are turned but not shifted.
  Placement operator*(const Placement& inner) const {
    return {Turn(inner.xAxis), Turn(inner.yAxis), Place(inner.origin)};
  }

  Vector2 xAxis;
  Vector2 yAxis;
  Vector2 origin;
};

Skeleton::Quad MakeQuad(const Attachment& attachment, const Placement& bone, Color color) {
  constexpr std::array<Vector2, 4> kUnitCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  const Sprite& sprite = *attachment.sprite;
  const Placement placement = bone * Placement::Of(attachment.pose);
  const Vector2 size = attachment.size.value_or(sprite.rect.Size());
  const Rect uv = sprite.Uv();

  Skeleton::Quad quad{.texture = sprite.texture, .color = color};
  for (size_t index = 0; index < kUnitCorners.size(); ++index) {
    // The pivot is a fraction of the size and lands on the attachment's origin: a size of (4, 2)
    // with a pivot of (0.5, 0.5) spans (-2, -1) to (2, 1).
    quad.corners[index] = placement.Place(Scale(kUnitCorners[index] - attachment.pivot, size));
    quad.uv[index] = uv.Min() + Scale(kUnitCorners[index], uv.Size());
  }
  return quad;
}

}  // namespace

Skeleton::Skeleton(const SkeletonData& data)
    : rig(data.Rig()),
      atlases(data.atlases),
      pose{std::vector<BonePose>(rig->bones.size()), std::vector<Color>(rig->slots.size())},
      slots(rig->slots.size()) {
  const Skin* startSkin = rig->FindSkin(rig->startSkin);
  // Without a start skin the figure wears an empty one, and its lookups fall through to the rig's
  // default skin. This call also sizes `resolved`, which `Resolve` indexes unchecked.
  SetSkin(startSkin ? *startSkin : Skin{Skin::kDefault});
  ResetAttachments();
  ResetPose();
}

void Skeleton::SetSkin(Skin newSkin) {
  skin = std::move(newSkin);
  // The same name may mean another attachment in the new skin, so the whole cache goes.
  resolved.assign(slots.size(), {});
}

Attachment Skeleton::AttachmentOf(Sprite& sprite) const {
  // `Quads` multiplies by the rig's scale at the root, so it is divided out here. At a scale of
  // 0.01, a sprite 1 unit wide gets a size of 100.
  return {.sprite = sprite, .size = sprite.LocalRect().Size() / rig->scale, .pivot = sprite.pivot};
}

bool Skeleton::SetAttachment(const std::string& slot, const std::string& attachment) {
  const int index = rig->FindSlot(slot);
  if (index < 0 || (!attachment.empty() && !FindAttachment(slot, attachment))) return false;
  slots[index].chosen = attachment;
  return true;
}

std::string Skeleton::ShownAttachment(const std::string& slot) const {
  const int index = rig->FindSlot(slot);
  return index >= 0 && Resolve(index).sprite ? slots[index].Shown() : "";
}

void Skeleton::ResetAttachments() {
  for (size_t index = 0; index < slots.size(); ++index) {
    slots[index].chosen = rig->slots[index].attachment;
  }
}

void Skeleton::ResetPose() {
  for (size_t index = 0; index < pose.bones.size(); ++index) {
    pose.bones[index] = rig->bones[index].pose;
  }
  for (size_t index = 0; index < slots.size(); ++index) {
    pose.colors[index] = rig->slots[index].color;
    slots[index].keyed = nullptr;
  }
}

// The clip must come from this skeleton's rig: its bone and slot numbers are used unchecked, and
// `keyed` keeps pointing into it afterwards.
void Skeleton::Apply(const SkeletonClip& clip, float time) {
  for (const SkeletonClip::BoneKeys& keys : clip.bones) {
    const BonePose& setup = rig->bones[keys.bone].pose;
    BonePose& bone = pose.bones[keys.bone];
    // Keys are offsets from the set-up pose, not from the current one. A later clip thus replaces
    // what an earlier one did to the same property, and properties without keys are left alone.
    if (!keys.move.IsEmpty()) bone.position = setup.position + keys.move.At(time).AsVector2();
    if (!keys.rotate.IsEmpty()) bone.rotation = setup.rotation + keys.rotate.At(time).x;
    if (!keys.scale.IsEmpty()) bone.scale = Scale(setup.scale, keys.scale.At(time).AsVector2());
  }
  for (const SkeletonClip::SlotKeys& keys : clip.slots) {
    if (!keys.color.IsEmpty()) pose.colors[keys.slot] = keys.color.At(time).AsColor();
    for (const SkeletonClip::AttachmentKey& key : keys.attachments) {
      // The last key that is due wins. Before the first one, the slot keeps what it had.
      if (key.time <= time) slots[keys.slot].keyed = &key.attachment;
    }
  }
}

void Skeleton::BlendFrom(const Pose& old, float weightOfNew) {
  for (size_t index = 0; index < pose.bones.size(); ++index) {
    const BonePose& from = old.bones[index];
    BonePose& to = pose.bones[index];
    // Rotation takes the shorter way round: from 350 to 10 at half weight gives 350 + 20 * 0.5 =
    // 360, not 180. Attachments are not part of a pose, so they switch at once.
    to = {Lerp(from.position, to.position, weightOfNew),
          from.rotation + DeltaAngle(from.rotation, to.rotation) * weightOfNew,
          Lerp(from.scale, to.scale, weightOfNew)};
  }
  for (size_t index = 0; index < pose.colors.size(); ++index) {
    pose.colors[index] = Lerp(old.colors[index], pose.colors[index], weightOfNew);
  }
}

std::vector<Skeleton::Quad> Skeleton::Quads() const {
  const Placement root = Placement::Of({.scale = {rig->scale, rig->scale}});
  std::vector<Placement> bones;
  bones.reserve(pose.bones.size());
  for (size_t index = 0; index < pose.bones.size(); ++index) {
    const int parent = rig->bones[index].parent;
    bones.push_back((parent < 0 ? root : bones[parent]) * Placement::Of(pose.bones[index]));
  }

  std::vector<Quad> quads;
  quads.reserve(slots.size());
  for (size_t index = 0; index < slots.size(); ++index) {
    const Attachment& attachment = Resolve(index);
    if (!attachment.sprite || !attachment.sprite->texture || pose.colors[index].a <= 0) continue;
    quads.push_back(MakeQuad(attachment, bones[rig->slots[index].bone], pose.colors[index]));
  }
  return quads;
}

const Attachment* Skeleton::FindAttachment(const std::string& slot, const std::string& name) const {
  if (const Attachment* own = skin.Find(slot, name)) return own;
  const Skin* fallback = rig->FindSkin(Skin::kDefault);
  return fallback ? fallback->Find(slot, name) : nullptr;
}

const Attachment& Skeleton::Resolve(size_t slot) const {
  const std::string& name = slots[slot].Shown();
  Resolved& last = resolved[slot];
  // A failed lookup is cached too, as an attachment without a sprite, which `Quads` skips.
  if (last.name != name) {
    const Attachment* found = FindAttachment(rig->slots[slot].name, name);
    last = {name, found ? *found : Attachment()};
    if (found && !found->sprite) last.attachment.sprite = FindRegion(atlases, found->region);
  }
  return last.attachment;
}

}  // namespace velkor
