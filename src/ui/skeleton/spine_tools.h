#pragma once

#include <string>

#include "platform/core/describe.h"
#include "platform/core/object.h"

namespace velkor {

class Skeleton;
class SkeletonAnimation;
class SkeletonAtlas;
class Sprite;
struct Skin;

/// Dresses a skeleton's slot with any picture. The picture takes the place of the attachment of
/// that name, and every slot goes back to its set-up attachment. An unknown slot or a missing
/// picture is logged and changes nothing.
class SpineTools {
 public:
  static void Describe(TypeBuilder<SpineTools>& type);

  /// Both change a copy of the current skin, so that other skeletons keep their look.
  static void Dress(SkeletonAnimation& skeletonAnimation, const std::string& slotName,
                    const std::string& attachmentName, const std::string& atlasName,
                    const std::string& spriteName);
  static void Dress(SkeletonAnimation& skeletonAnimation, const std::string& slotName,
                    const std::string& attachmentName, Ref<Sprite> sprite);

  /// Both add the picture to `skin`, and put that on.
  static void DressUp(Skeleton& skeleton, Skin skin, Ref<Sprite> sprite,
                      const std::string& slotName, const std::string& attachmentName);
  static void DressUp(Skeleton& skeleton, Skin skin, const SkeletonAtlas& atlas,
                      const std::string& spriteName, const std::string& slotName,
                      const std::string& attachmentName);
};

}  // namespace velkor
