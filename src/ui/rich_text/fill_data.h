#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/vector.h"

namespace velkor {

/// Something drawn in the place of a run of placeholder characters in a rich text.
class IFillData {
 public:
  virtual ~IFillData() = default;

  /// Places it, given the upper left and the lower right corner of its placeholders.
  virtual void Fill(Vector3 start, Vector3 end) = 0;
  /// The number of placeholders.
  virtual int GetFillCnt() const = 0;
  /// Among the text's vertices, the last one of the last placeholder.
  virtual int GetPositionIdx() const = 0;
  /// Which of the text's tags it came from, counting those that vanished too.
  virtual int GetTagIndex() const = 0;

  std::string Tag;
  int ID = 0;  ///< Of its atlas.
  /// In the text's space: upper left, upper right, lower right, lower left.
  std::array<Vector3, 4> pos;
  std::vector<Vector2> uv;  ///< Of the current frame, in the same order.
  bool ignore = false;      ///< Renderers skip it.
};

/// A sprite, centred on its placeholders.
class SpriteTagInfo : public IFillData {
 public:
  void FillIdxAndPlaceHolder(int idx, int tagidx, int fillcnt) {
    positionIndex = idx;
    tagIndex = tagidx;
    fillCount = fillcnt;
  }

  void Fill(Vector3 start, Vector3 end) override {
    if (positionIndex < 0) return;
    const Vector3 centre = (start + end) / 2;
    const Vector3 right = kRight * (Size.x / 2);
    const Vector3 up = kUp * (Size.y / 2);
    pos = {centre - right + up, centre + right + up, centre + right - up, centre - right - up};
  }
  int GetFillCnt() const override { return fillCount; }
  int GetPositionIdx() const override { return positionIndex; }
  int GetTagIndex() const override { return tagIndex; }

  Vector2 Size;

 private:
  int positionIndex = 0;
  int tagIndex = 0;
  int fillCount = 0;
};

}  // namespace velkor
