#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velkor {

class Image;
class Text;

// Components that hold things for templates and scripts, and do nothing by themselves.

/// Hands a panel's parts to its script by number. An index outside its list throws.
class UIBox : public Component {
 public:
  static void Describe(TypeBuilder<UIBox>& type);

  Ref<Text> GetText(int index) const;
  Ref<Image> GetImage(int index) const;
  Ref<RectTransform> GetRtf(int index) const;

  std::vector<Ref<Text>> listText;
  std::vector<Ref<Image>> listImage;
  std::vector<Ref<RectTransform>> listRtf;
};

/// Lets a toggle hide an object while it is on.
class ToggleTriggerObject : public Component {
 public:
  static void Describe(TypeBuilder<ToggleTriggerObject>& type);

  void SetActiveN(bool v) { Owner().SetActive(!v); }
};

/// Names the text that a layout is built around.
class TextLayout : public Component {
 public:
  static void Describe(TypeBuilder<TextLayout>& type);

  Ref<Text> text;
};

/// Marks a mesh that was painted by hand.
class MeshPainter : public Component {
 public:
  static void Describe(TypeBuilder<MeshPainter>& type);
};

/// Marks a rich text as one that is clicked.
class InlineClick : public Component {
 public:
  static void Describe(TypeBuilder<InlineClick>& type);
};

}  // namespace velkor
