#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/core/vector.h"

namespace velkor {

/// A number, vector, colour or boolean, as up to four floats that can be blended.
struct Channels {
  Channels operator+(Channels b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
  Channels operator-(Channels b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
  Channels operator*(float k) const { return {x * k, y * k, z * k, w * k}; }

  static Channels Of(Color color) { return {color.r, color.g, color.b, color.a}; }
  /// Throws unless there are one to four.
  static Channels Of(const std::vector<float>& numbers);
  Vector2 AsVector2() const { return {x, y}; }
  Color AsColor() const { return {x, y, z, w}; }

  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;
};

/// A described field of some object, which content names in order to animate it.
class AnimatedField {
 public:
  /// Throws unless the object has a writable field of that name and of a type that `Channels`
  /// holds.
  AnimatedField(Object& target, const std::string& name);

  /// False once the object is gone; `Get` and `Set` then throw.
  bool Exists() const { return bool(target); }
  Channels Get() const;
  void Set(Channels value) const;

 private:
  struct Codec;

  static const Codec* CodecFor(const ValueType& type);

  Ref<Object> target;
  const TypeInfo* type;
  const FieldInfo* field;
  const Codec* codec;
};

}  // namespace velkor
