#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/keyframes.h"
#include "platform/render/sprite.h"

// What a skeleton file says. Lengths are skeleton units, and angles degrees counter-clockwise.

namespace velkor {

/// Where something sits on its parent bone.
struct BonePose {
  Vector2 position;
  float rotation = 0;
  Vector2 scale{1, 1};
};

struct BoneSetup {
  std::string name;
  int parent = -1;  ///< An earlier bone, or -1.
  BonePose pose;
};

struct SlotSetup {
  std::string name;
  int bone = 0;
  std::string attachment;
  Color color;
};

/// A picture that a slot can show.
struct Attachment {
  std::string region;           ///< Of the skeleton's atlases.
  Ref<Sprite> sprite;           ///< For one made at run time, in place of a region.
  std::optional<Vector2> size;  ///< The picture's pixels by default.
  Vector2 pivot{0.5f, 0.5f};
  BonePose pose;
};

/// A set of attachments, by slot and name.
struct Skin {
  static constexpr const char* kDefault = "default";

  void Add(const std::string& slot, const std::string& attachmentName, Attachment attachment) {
    attachments[{slot, attachmentName}] = std::move(attachment);
  }
  const Attachment* Find(const std::string& slot, const std::string& attachmentName) const;

  std::string name;
  std::map<std::pair<std::string, std::string>, Attachment> attachments;
};

/// One animation of a skeleton.
struct SkeletonClip {
  struct BoneKeys {
    int bone;
    Keyframes move;
    Keyframes rotate;
    Keyframes scale;
  };
  struct AttachmentKey {
    float time;
    std::string attachment;
  };
  struct SlotKeys {
    int slot;
    Keyframes color;
    std::vector<AttachmentKey> attachments;
  };

  std::string name;
  float duration = 0;
  std::vector<BoneKeys> bones;
  std::vector<SlotKeys> slots;
};

/// All lists are in the file's order.
struct SkeletonRig {
  static constexpr float kDefaultScale = 0.01f;

  /// Throws, naming the place, for whatever is wrong.
  static SkeletonRig Read(const Json& json);

  /// Each is null, or -1, for an unknown name.
  const SkeletonClip* FindClip(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  int FindSlot(std::string_view name) const;

  float scale = kDefaultScale;  ///< World units a skeleton unit.
  float mix = 0;                ///< Seconds that one animation takes to fade into the next.
  std::string startSkin;
  std::vector<BoneSetup> bones;
  std::vector<SlotSetup> slots;
  std::vector<Skin> skins;
  std::vector<SkeletonClip> clips;
};

}  // namespace velkor
