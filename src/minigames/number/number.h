#pragma once

#include "platform/canvas/pointer/pointer_handlers.h"
#include "platform/scene/component.h"

namespace velkor {

class Image;
class Text;

/// A cell of the sliding-number game. It keeps a drag that begins on it to itself, so the game's
/// `dragArea` belongs in front of the cells.
class Number : public Component, public DragHandler {
 public:
  static void Describe(TypeBuilder<Number>& type);

  /// Finds its children "imgNum" and "texNum".
  void Init(int column, int row);
  /// Ends the move: shows `targetNum` as its number.
  void SetStage();

  void OnBeginDrag(const PointerEventData& data) override;

  int num = 0;         ///< The exponent of the power of two that it shows; 0 when empty.
  int targetNum = 0;   ///< The same after the move in progress.
  bool merge = false;  ///< It has taken a merge in that move.
  int x = 0;
  int y = 0;

 private:
  Ref<Image> imgNum;
  Ref<Text> texNum;
};

}  // namespace velkor
