/*
 * Tells the type system which members of these components are stored with them and which can be
 * called from outside, and gives UIBox its lookups by number. The three getters share one bounds
 * check, so a wrong index from a script ends in an Error that gives the index and the size of the
 * list.
 */
#include "ui/template_helpers.h"

#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/core/error.h"
#include "platform/core/type_builder.h"
#include "platform/scene/rect_transform.h"

namespace velkor {
namespace {

template <class T>
Ref<T> Entry(const std::vector<Ref<T>>& list, int index) {
  // std::ssize is signed, so the comparison with an int needs no unsigned conversion. In a list of
  // three, 2 passes while -1 and 3 throw; an empty list refuses every index.
  if (index < 0 || index >= std::ssize(list)) {
    throw Error("index {} is outside a list of {}", index, list.size());
  }
  return list[index];
}

}  // namespace

void UIBox::Describe(TypeBuilder<UIBox>& type) {
  type.Base<Component>()
      .Field<&UIBox::listText>("listText", Stored)
      .Field<&UIBox::listImage>("listImage", Stored)
      .Field<&UIBox::listRtf>("listRtf", Stored)
      .Method<&UIBox::GetText>("GetText", Scripted)
      .Method<&UIBox::GetImage>("GetImage", Scripted)
      .Method<&UIBox::GetRtf>("GetRtf", Scripted);
}

Ref<Text> UIBox::GetText(int index) const {
  return Entry(listText, index);
}

Ref<Image> UIBox::GetImage(int index) const {
  return Entry(listImage, index);
}

Ref<RectTransform> UIBox::GetRtf(int index) const {
  return Entry(listRtf, index);
}

void ToggleTriggerObject::Describe(TypeBuilder<ToggleTriggerObject>& type) {
  type.Base<Component>().Method<&ToggleTriggerObject::SetActiveN>("SetActiveN", Named);
}

void TextLayout::Describe(TypeBuilder<TextLayout>& type) {
  type.Base<Component>().Field<&TextLayout::text>("text", Stored);
}

void MeshPainter::Describe(TypeBuilder<MeshPainter>& type) {
  type.Base<Component>();
}

void InlineClick::Describe(TypeBuilder<InlineClick>& type) {
  type.Base<Component>();
}

}  // namespace velkor
