#pragma once

#include "platform/scene/component.h"

namespace velkor {

/// A cell of the treasure grid. Its object carries a 2-D collider.
class SeaTreasureCell : public Component {
 public:
  static void Describe(TypeBuilder<SeaTreasureCell>& type);

  int index = 0;
};

/// Tells the scripts which cell of the treasure grid was tapped; what a cell holds is their
/// business. Its canvas needs an orthographic camera.
class UITreasure : public Component {
 public:
  static void Describe(TypeBuilder<UITreasure>& type);

  /// Raises the script event "TreasureCellClick" with the index of the cell under the pointer.
  void SeaTreasureCellClick();

  /// The cells that are active below it at the first frame are numbered from 0, depth first.
  Ref<RectTransform> cellNode;

 private:
  void OnStart() override;
};

}  // namespace velkor
