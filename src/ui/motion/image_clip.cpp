/*
 * Counts frames and steps the image to the next picture when enough have passed.
 */
#include "ui/motion/image_clip.h"

#include "platform/canvas/image.h"
#include "platform/core/type_builder.h"
#include "platform/render/sprite.h"

namespace velkor {

void ImageClip::Describe(TypeBuilder<ImageClip>& type) {
  type.Base<Component>()
      .Field<&ImageClip::frame>("frame", Stored)
      .Field<&ImageClip::sources>("sources", Stored);
}

void ImageClip::SetIndex(int v) {
  const int count = static_cast<int>(sources.size());
  // The remainder of a negative number is negative, hence the second step: of 4 pictures, -1
  // becomes -1 + 4 = 3.
  if (count > 0) index = (v % count + count) % count;
}

void ImageClip::OnStart() {
  if (!sources.empty()) GetComponent<Image>()->SetSprite(sources.front());
}

void ImageClip::OnFrame() {
  // A `frame` of 0 or 1 changes the picture in every frame.
  if (sources.empty() || ++framesShown < frame) return;
  framesShown = 0;
  SetIndex(index + 1);
  GetComponent<Image>()->SetSprite(sources[index]);
}

}  // namespace velkor
