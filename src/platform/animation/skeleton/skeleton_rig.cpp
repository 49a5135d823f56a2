/*
 * Turns a skeleton's JSON into a SkeletonRig and looks things up in it. Read fills one rig with
 * bones, slots, skins and then animations, and hands the half-filled rig to the readers, which
 * check names against the lists already there. Clips, slots and bones refer to one another by
 * index into those lists, so neither the order of the steps nor that of the entries may change.
 */
#include "platform/animation/skeleton/skeleton_rig.h"

#include <algorithm>

#include "platform/animation/reading.h"

namespace velkor {
namespace {

BonePose ReadPose(const Json& json) {
  const BonePose plain;
  return {ReadOr(json["position"], plain.position), ReadOr(json["rotation"], plain.rotation),
          ReadOr(json["scale"], plain.scale)};
}

BoneSetup ReadBone(const std::string& name, const Json& json, const SkeletonRig& rig) {
  // ReadOr lets a missing member pass as its default, so this list is what catches a misspelt one.
  json.AllowOnly({"parent", "position", "rotation", "scale"});
  const Json parent = json["parent"];
  // Only earlier bones are in the rig yet, so a parent's index is below its child's and no cycle
  // can arise: the third bone can have -1, 0 or 1.
  return {name,
          parent.IsNull() ? -1 : RequireName(rig.bones, parent.AsText(), "earlier bone", parent),
          ReadPose(json)};
}

SlotSetup ReadSlot(const std::string& name, const Json& json, const SkeletonRig& rig) {
  json.AllowOnly({"bone", "attachment", "color"});
  return {name, RequireName(rig.bones, json["bone"].AsText(), "bone", json["bone"]),
          ReadOr<std::string>(json["attachment"], ""), ReadOr(json["color"], kWhite)};
}

Attachment ReadAttachment(const std::string& name, const Json& json) {
  json.AllowOnly({"region", "size", "pivot", "position", "rotation", "scale"});
  // An empty object named "hat" thus shows the region "hat", and its size stays unset.
  return {.region = ReadOr(json["region"], name),
          .size = ReadOr(json["size"], Attachment().size),
          .pivot = ReadOr(json["pivot"], Attachment().pivot),
          .pose = ReadPose(json)};
}

Skin ReadSkin(const std::string& name, const Json& json, const SkeletonRig& rig) {
  Skin skin{name};
  for (const auto& [slot, attachments] : json.Members()) {
    // Called just for its check, as a skin is keyed by the slot's name and not its index.
    RequireName(rig.slots, slot, "slot", attachments);
    for (const auto& [attachmentName, attachment] : attachments.Members()) {
      skin.Add(slot, attachmentName, ReadAttachment(attachmentName, attachment));
    }
  }
  return skin;
}

std::vector<SkeletonClip::AttachmentKey> ReadAttachmentKeys(const Json& json) {
  std::vector<SkeletonClip::AttachmentKey> keys;
  for (const Json& key : ElementsOf(json)) {
    const std::vector<Json> parts = key.Elements();
    if (parts.size() != 2) key.Fail("expected a time and an attachment");
    // Each time is read against the one before, or 0 for the first; TimeOfLastKey counts on the
    // last key being the latest.
    keys.push_back({ReadSeconds(parts[0], keys.empty() ? 0 : keys.back().time), parts[1].AsText()});
  }
  return keys;
}

// With moves ending at 0.8 and a swap at 1.2 this gives 1.2; a clip without keys gives 0.
float TimeOfLastKey(const SkeletonClip& clip) {
  float last = 0;
  for (const SkeletonClip::BoneKeys& keys : clip.bones) {
    last = std::max({last, keys.move.End(), keys.rotate.End(), keys.scale.End()});
  }
  for (const SkeletonClip::SlotKeys& keys : clip.slots) {
    const float lastSwap = keys.attachments.empty() ? 0 : keys.attachments.back().time;
    last = std::max({last, keys.color.End(), lastSwap});
  }
  return last;
}

SkeletonClip ReadClip(const std::string& name, const Json& json, const SkeletonRig& rig) {
  json.AllowOnly({"duration", "ease", "bones", "slots"});
  const Ease ease = ReadOr(json["ease"], Ease::Linear);
  SkeletonClip clip{name};
  for (const auto& [bone, keys] : MembersOf(json["bones"])) {
    keys.AllowOnly({"move", "rotate", "scale"});
    clip.bones.push_back({RequireName(rig.bones, bone, "bone", keys),
                          {keys["move"], ease},
                          {keys["rotate"], ease},
                          {keys["scale"], ease}});
  }
  for (const auto& [slot, keys] : MembersOf(json["slots"])) {
    keys.AllowOnly({"color", "attachment"});
    clip.slots.push_back({RequireName(rig.slots, slot, "slot", keys),
                          {keys["color"], ease},
                          ReadAttachmentKeys(keys["attachment"])});
  }
  // A duration given in the file wins over the keys, whether it is shorter or longer.
  clip.duration = json["duration"].IsNull() ? TimeOfLastKey(clip) : ReadSeconds(json["duration"]);
  return clip;
}

/// The animation that an entry is, or that it names.
Json FollowAliases(Json entry, const Json& animations) {
  // Eight names in a row may be followed. The limit also ends a circle: with "a" naming "b" and
  // "b" naming "a", the ninth pass fails.
  constexpr int kLongestChain = 8;
  for (int count = 0; entry.IsText(); ++count) {
    const Json named = animations[entry.AsText()];
    if (named.IsNull() || count == kLongestChain) {
      entry.Fail(fmt::format("\"{}\" leads to no animation", entry.AsText()));
    }
    entry = named;
  }
  return entry;
}

// The result points into the list, so it lasts no longer than the rig that owns it.
template <class T>
const T* FindByName(const std::vector<T>& list, std::string_view name) {
  const int index = IndexOfName(list, name);
  return index < 0 ? nullptr : &list[index];
}

}  // namespace

// Both names must match exactly; there is no turning to the default skin here.
const Attachment* Skin::Find(const std::string& slot, const std::string& attachmentName) const {
  const auto found = attachments.find({slot, attachmentName});
  return found == attachments.end() ? nullptr : &found->second;
}

SkeletonRig SkeletonRig::Read(const Json& json) {
  SkeletonRig rig;
  rig.scale = ReadOr(json["scale"], kDefaultScale);
  rig.mix = ReadSeconds(json["mix"]);
  for (const auto& [name, bone] : MembersOf(json["bones"])) {
    rig.bones.push_back(ReadBone(name, bone, rig));
  }
  for (const auto& [name, slot] : MembersOf(json["slots"])) {
    rig.slots.push_back(ReadSlot(name, slot, rig));
  }
  for (const auto& [name, skin] : MembersOf(json["skins"])) {
    rig.skins.push_back(ReadSkin(name, skin, rig));
  }
  for (const auto& [name, clip] : MembersOf(json["animations"])) {
    // An alias becomes a full clip of its own: "run" naming "walk" gets walk's keys under the name
    // "run".
    rig.clips.push_back(ReadClip(name, FollowAliases(clip, json["animations"]), rig));
  }
  rig.startSkin = ReadOr<std::string>(json["skin"], "");
  if (!rig.startSkin.empty()) RequireName(rig.skins, rig.startSkin, "skin", json["skin"]);
  return rig;
}

const SkeletonClip* SkeletonRig::FindClip(std::string_view name) const {
  return FindByName(clips, name);
}

const Skin* SkeletonRig::FindSkin(std::string_view name) const {
  return FindByName(skins, name);
}

int SkeletonRig::FindSlot(std::string_view name) const {
  return IndexOfName(slots, name);
}

}  // namespace velkor
