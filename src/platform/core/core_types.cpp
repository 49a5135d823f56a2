// The descriptions of the core's value types. Methods named like "__add" are Lua's operators.

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/quaternion.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"

namespace velkor {
namespace {

// For plain fields. The methods and computed properties below take Scripted alone, since their
// results follow from the fields.
constexpr MemberFlags kData = Stored | Scripted;

// Wraps operator* in a function whose operand types are spelled out, so that its address names
// exactly one product, whether the operator is a member or a free function.
template <class A, class B>
auto Multiply(A a, B b) {
  return a * b;
}

// The operators that vectors and colours have in common. T needs member operators for +, - and ==,
// a product with a float, and a Lerp. Overload picks the binary minus, because vectors have a
// unary one under the same name. The plus is named directly, which compiles only while T has a
// single operator+.
template <class T>
void DescribeArithmetic(TypeBuilder<T>& type) {
  type.template Method < &T::operator+>("__add", Scripted)
                              .template Method<Overload<T>(&T::operator-)>("__sub", Scripted)
                              .template Method<&Multiply<T, float>>("__mul", Scripted)
                              .template Method<(&T::operator==)>("__eq", Scripted)
                              .template Method<&Lerp<T>>("Lerp", Scripted, {"from", "to", "t"});
}

// Adds what Vector2 and Vector3 share beyond the arithmetic. "__mul" is described here a second
// time with the number first, so that 2 * v has a signature as well as v * 2. Overload is given
// two parameter types for Dot and Distance, one for each operand, and none for the unary minus.
template <class Vector>
void DescribeVector(TypeBuilder<Vector>& type) {
  DescribeArithmetic(type);
  type.template Property<&Vector::Length>("length", Scripted)
          .template Property<&Vector::Normalized>("normalized", Scripted)
          .template Method<&Multiply<float, Vector>>("__mul", Scripted)
          .template Method <
      &Vector::operator/>("__div", Scripted)
           .template Method<Overload<>(&Vector::operator-)>("__unm", Scripted)
           .template Method<Overload<Vector, Vector>(&Dot)>("Dot", Scripted)
           .template Method<Overload<Vector, Vector>(&Distance)>("Distance", Scripted);
}

// Goes through Color::Parse, so it takes the same notations and throws for the same texts. Bytes
// survive the trip through floats: "80" is 128, becomes 128 / 255, and is rounded back to 128.
Color32 ParseColor32(const std::string& text) {
  return Color32::From(Color::Parse(text));
}

// Scripts make vectors by the thousand; these are quicker than filling the fields one by one.
Vector2 MakeVector2(std::optional<float> x, std::optional<float> y) {
  // An argument left out counts as 0, so x = 3 alone gives (3, 0).
  return {x.value_or(0), y.value_or(0)};
}

Vector3 MakeVector3(std::optional<float> x, std::optional<float> y, std::optional<float> z) {
  // Leaves x and y to MakeVector2, so the rule for arguments left out is the same in both.
  return Vector3(MakeVector2(x, y), z.value_or(0));
}

}  // namespace

// Object has no members to describe, but it is registered below like the other types.
void Object::Describe(TypeBuilder<Object>&) {}

void Vector2::Describe(TypeBuilder<Vector2>& type) {
  type.Field<&Vector2::x>("x", kData).Field<&Vector2::y>("y", kData).Constructor<&MakeVector2>();
  DescribeVector(type);
}

// Cross is described here and not in DescribeVector, which also has to compile for Vector2.
void Vector3::Describe(TypeBuilder<Vector3>& type) {
  type.Field<&Vector3::x>("x", kData)
      .Field<&Vector3::y>("y", kData)
      .Field<&Vector3::z>("z", kData)
      .Constructor<&MakeVector3>({"x", "y", "z"})
      .Method<&Cross>("Cross", Scripted);
  DescribeVector(type);
}

// Has fields and equality only. It does not go through DescribeVector, so none of the shared
// operators, Dot or Distance are described for it.
void Vector4::Describe(TypeBuilder<Vector4>& type) {
  type.Field<&Vector4::x>("x", kData)
      .Field<&Vector4::y>("y", kData)
      .Field<&Vector4::z>("z", kData)
      .Field<&Vector4::w>("w", kData)
      .Method<(&Vector4::operator==)>("__eq", Scripted);
}

// Euler serves both as the short form, an alternative to giving the four components, and as a
// method for scripts. The angles can be read back through a property that is computed and not
// stored. "__mul" has two signatures, told apart by the right operand: a vector or another
// quaternion.
void Quaternion::Describe(TypeBuilder<Quaternion>& type) {
  type.Field<&Quaternion::x>("x", kData)
      .Field<&Quaternion::y>("y", kData)
      .Field<&Quaternion::z>("z", kData)
      .Field<&Quaternion::w>("w", kData)
      .ShortForm<&Quaternion::Euler>()
      .Property<&Quaternion::EulerAngles>("eulerAngles", Scripted)
      .Method<&Quaternion::Euler>("Euler", Scripted)
      .Method<&Quaternion::AngleAxis>("AngleAxis", Scripted)
      .Method<&Quaternion::LookRotation>("LookRotation", Scripted)
      .Method<&Multiply<Quaternion, Vector3>>("__mul", Scripted)
      .Method<&Multiply<Quaternion, Quaternion>>("__mul", Scripted)
      .Method<(&Quaternion::operator==)>("__eq", Scripted);
}

// Parse serves both as the short form, with which content writes "#ff8000" in place of four
// fields, and as a method for scripts. The arithmetic added at the end covers a colour times a
// number, but not the product of two colours.
void Color::Describe(TypeBuilder<Color>& type) {
  type.Field<&Color::r>("r", kData)
      .Field<&Color::g>("g", kData)
      .Field<&Color::b>("b", kData)
      .Field<&Color::a>("a", kData)
      .ShortForm<&Color::Parse>()
      .Method<&Color::Parse>("Parse", Scripted)
      .Method<&Color::FromHsv>("FromHsv", Scripted, {"hue", "saturation", "value"});
  DescribeArithmetic(type);
}

void Color32::Describe(TypeBuilder<Color32>& type) {
  type.Field<&Color32::r>("r", kData)
      .Field<&Color32::g>("g", kData)
      .Field<&Color32::b>("b", kData)
      .Field<&Color32::a>("a", kData)
      .ShortForm<&ParseColor32>()
      .Method<(&Color32::operator==)>("__eq", Scripted);
}

void Rect::Describe(TypeBuilder<Rect>& type) {
  type.Field<&Rect::x>("x", kData)
      .Field<&Rect::y>("y", kData)
      .Field<&Rect::width>("width", kData)
      .Field<&Rect::height>("height", kData)
      .Property<&Rect::Center>("center", Scripted)
      .Method<&Rect::Contains>("Contains", Scripted);
}

// Bounds stores two corners and derives its size, whereas Rect stores its width and height. The
// derived values are not stored, so they cannot disagree with the corners.
void Bounds::Describe(TypeBuilder<Bounds>& type) {
  type.Field<&Bounds::min>("min", kData)
      .Field<&Bounds::max>("max", kData)
      .Property<&Bounds::Center>("center", Scripted)
      .Property<&Bounds::Size>("size", Scripted);
}

void Ray::Describe(TypeBuilder<Ray>& type) {
  type.Field<&Ray::origin>("origin", kData)
      .Field<&Ray::direction>("direction", kData)
      .Method<&Ray::PointAt>("PointAt", Scripted);
}

// There are no fields, so nothing of a Random is stored. Range goes by one name for integers and
// floats, and Overload has to name the parameter types, since the bare address would be ambiguous.
void Random::Describe(TypeBuilder<Random>& type) {
  type.Method<Overload<int, int>(&Random::Range)>("Range", Scripted)
      .Method<Overload<float, float>(&Random::Range)>("Range", Scripted)
      .Method<&Random::Value>("Value", Scripted);
}

// Hands the registry each type described above. A new type here needs both its Describe and a
// place in this list.
void RegisterCoreTypes(TypeRegistry& registry) {
  registry.Add<Object, Vector2, Vector3, Vector4, Quaternion, Color, Color32, Rect, Bounds, Ray,
               Random>();
}

}  // namespace velkor
