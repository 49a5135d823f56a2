#pragma once

#include "sea/entities/flotage/flotage.h"
#include "sea/map/fog/i_fow_revealer.h"

namespace velkor {

/// A floating object that clears the fog within its `size`.
class FlotageFOWReveale : public Flotage, public IFOWRevealer {
 public:
  static void Describe(TypeBuilder<FlotageFOWReveale>& builder);

  bool IsValid() const override { return Owner().IsActive(); }
  Vector3 GetPosition() const override;
  float GetRadius() const override { return size; }

 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace velkor
