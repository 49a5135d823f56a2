#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velkor {

class Sprite;

/// Cycles the image on its object through a list of pictures, by frames rather than by time.
class ImageClip : public Component {
 public:
  static void Describe(TypeBuilder<ImageClip>& type);

  /// The cycle goes on from picture `v`, wrapped; what is shown now stays until the next step.
  void SetIndex(int v);

  int frame = 0;  ///< Frames a picture.
  std::vector<Ref<Sprite>> sources;

 private:
  void OnStart() override;
  void OnFrame() override;

  int framesShown = 0;
  int index = 0;
};

}  // namespace velkor
