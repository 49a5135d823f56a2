#pragma once

#include "platform/canvas/layout/layout.h"

namespace velkor {

/// Gives its rectangle the size that its text, image or group prefers.
class ContentSizeFitter : public LayoutComponent {
 public:
  static void Describe(TypeBuilder<ContentSizeFitter>& type);

  bool FitsWidth() const { return fitWidth; }
  void SetFitWidth(bool value) { Change(fitWidth, value); }
  bool FitsHeight() const { return fitHeight; }
  void SetFitHeight(bool value) { Change(fitHeight, value); }

  void Fit(Axis axis);

 private:
  void OnRectChanged() override { SetDirty(); }

  bool fitWidth = false;
  bool fitHeight = false;
};

}  // namespace velkor
