/*
 * Reads and writes one field of an object as up to four floats, so that numbers, flags, vectors
 * and colours can be animated alike. The constructor finds the field and the codec for its type
 * once and throws if either is unsuitable; Get and Set then go through that codec, which picks the
 * Pack and Unpack overloads for the type. Both dereference the target, which must still exist.
 */
#include "platform/tween/animated_field.h"

#include "platform/core/error.h"
#include "platform/core/value_type_of.h"

namespace velkor {
namespace {

Channels Pack(float value) {
  return {value};
}
Channels Pack(int value) {
  // A float holds whole numbers exactly only up to 16,777,216; larger ones may be rounded.
  return {static_cast<float>(value)};
}
Channels Pack(bool value) {
  return {value ? 1.0f : 0.0f};
}
Channels Pack(Vector2 value) {
  return {value.x, value.y};
}
Channels Pack(Vector3 value) {
  return {value.x, value.y, value.z};
}
Channels Pack(Color value) {
  return Channels::Of(value);
}

void Unpack(Channels from, float& value) {
  value = from.x;
}
void Unpack(Channels from, int& value) {
  value = RoundToInt(from.x);
}
void Unpack(Channels from, bool& value) {
  // On the way from 0 to 1 a flag flips at the middle: 0.49 is still false, 0.5 is true.
  value = from.x >= 0.5f;
}
void Unpack(Channels from, Vector2& value) {
  value = from.AsVector2();
}
void Unpack(Channels from, Vector3& value) {
  value = {from.x, from.y, from.z};
}
void Unpack(Channels from, Color& value) {
  value = from.AsColor();
}

}  // namespace

Channels Channels::Of(const std::vector<float>& numbers) {
  constexpr std::array kOrder{&Channels::x, &Channels::y, &Channels::z, &Channels::w};
  if (numbers.empty() || numbers.size() > kOrder.size()) {
    throw Error("expected one to four numbers, got {}", numbers.size());
  }
  Channels channels;
  for (size_t index = 0; index < numbers.size(); ++index)
    channels.*kOrder[index] = numbers[index];
  return channels;
}

struct AnimatedField::Codec {
  template <class T>
  static Codec For() {
    // The lambdas capture nothing, so they convert to plain function pointers.
    return {&ValueTypeOf<T>(), [](ValueView value) { return Pack(value.As<T>()); },
            [](Channels from, ValueView value) { Unpack(from, value.As<T>()); }};
  }

  const ValueType* type;
  Channels (*pack)(ValueView value);
  void (*unpack)(Channels from, ValueView value);
};

const AnimatedField::Codec* AnimatedField::CodecFor(const ValueType& type) {
  // The table is static because the constructor keeps a pointer into it.
  static const std::array kCodecs{Codec::For<float>(),   Codec::For<int>(),
                                  Codec::For<bool>(),    Codec::For<Vector2>(),
                                  Codec::For<Vector3>(), Codec::For<Color>()};
  for (const Codec& codec : kCodecs) {
    if (codec.type == &type) return &codec;
  }
  return nullptr;
}

AnimatedField::AnimatedField(Object& target, const std::string& name)
    : target(target), type(&DynamicType(target)), field(type->FindField(name)) {
  const bool isWritable = field && field->IsWritable() && !(field->flags & ReadOnly);
  codec = isWritable ? CodecFor(*field->type) : nullptr;
  if (!codec) throw Error("{} has no field \"{}\" that can be animated", type->name, name);
}

Channels AnimatedField::Get() const {
  AnyValue holder;
  return codec->pack(field->Get(type->SelfOf(*target), holder));
}

void AnimatedField::Set(Channels value) const {
  field->Edit(type->SelfOf(*target), [&](ValueView held) { codec->unpack(value, held); });
}

}  // namespace velkor
