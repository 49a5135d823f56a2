/*
 * Walks through a list once, each completion starting the next animation, and stops listening when
 * the list is used up. An empty list stops it at once.
 */
#include "ui/skeleton/skeleton_sequences.h"

#include "platform/core/type_builder.h"

namespace velkor {

void SkeletonSequence::Describe(TypeBuilder<SkeletonSequence>& type) {
  type.Base<SkeletonDirector>()
      .Field<&SkeletonSequence::listAnimation>("listAnimation", Stored)
      .Field<&SkeletonSequence::lastLoop>("lastLoop", Stored);
}

void SkeletonSequence::Begin() {
  Listen();
  PlayNext();
}

void SkeletonSequence::PlayNext() {
  if (next >= listAnimation.size()) return StopListening();
  const std::string& animation = listAnimation[next++];
  // The index has already moved on, so it equals the size just when the last entry starts.
  Play(animation, lastLoop && next == listAnimation.size());
}

void SkeletonAnimationSequence::Describe(TypeBuilder<SkeletonAnimationSequence>& type) {
  type.Base<SkeletonSequence>();
}

void SkeletonGraphicAnimation::Describe(TypeBuilder<SkeletonGraphicAnimation>& type) {
  type.Base<SkeletonSequence>();
}

}  // namespace velkor
