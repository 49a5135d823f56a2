#pragma once

#include "sea/map/overlays/sea_label.h"

namespace velkor {

/// The name over an island, a harbour or a camp.
class IsLandName : public SeaLabel {
 public:
  static void Describe(TypeBuilder<IsLandName>& type);

  IsLandName();

  void SetData(Vector3 pos);

  Vector3 positon;

 private:
  void OnFrame() override { StandOver(positon); }
};

}  // namespace velkor
