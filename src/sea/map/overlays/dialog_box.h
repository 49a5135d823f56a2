#pragma once

#include "sea/map/overlays/sea_label.h"

namespace velkor {

class Image;
class Text;

/// A speech bubble over a ship or a sea point.
class DialogBox : public SeaLabel {
 public:
  static void Describe(TypeBuilder<DialogBox>& type);

  /// Shows `content` for `duration` seconds. `dir` 1 puts the tail on the left, others on the
  /// right.
  void SetData(const std::string& content, float duration, int dir, Vector3 pos);

  Ref<SceneObject> objtalkBg;
  Ref<Text> texContent;
  Ref<Image> bg;
  /// What it follows; set it before `SetData`. Without one it is neither tilted nor scaled.
  Ref<Transform> target;

 private:
  void OnFrame() override { Follow(); }
  void Follow();
};

}  // namespace velkor
