#pragma once

#include <memory>

#include "platform/core/vector.h"

namespace velkor {

/// The fog works in the x-z plane.
constexpr Vector3 ToFogPlane(Vector3 seaPoint) {
  return {seaPoint.x, 0, seaPoint.y};
}

/// Something that clears a circle of fog around itself.
class IFOWRevealer {
 public:
  /// How the fog keeps a revealer: it expires with it.
  using Handle = std::weak_ptr<IFOWRevealer>;

  /// It is skipped while this is false.
  virtual bool IsValid() const = 0;
  /// See `ToFogPlane`.
  virtual Vector3 GetPosition() const = 0;
  /// World units.
  virtual float GetRadius() const = 0;
  /// For the revealer's owner; the fog calls neither.
  virtual void Update(int /*deltaMS*/) {}
  virtual void Release() {}

  Handle GetHandle() const { return self; }

 protected:
  IFOWRevealer() = default;
  IFOWRevealer(const IFOWRevealer&) = delete;
  IFOWRevealer& operator=(const IFOWRevealer&) = delete;
  ~IFOWRevealer() = default;

 private:
  std::shared_ptr<IFOWRevealer> self{this, [](IFOWRevealer*) {}};
};

}  // namespace velkor
