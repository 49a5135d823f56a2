#include "platform/core/value_type.h"

#include <cmath>
#include <optional>

#include "platform/core/type_info.h"

namespace velkor {
namespace {

std::optional<double> NumberIn(ValueView value) {
  switch (value.type->kind) {
    case ValueKind::Integer:
    case ValueKind::Enum:
      return static_cast<double>(value.type->As<IntegerType>().Get(value.address));
    case ValueKind::Float:
      return value.As<float>();
    case ValueKind::Double:
      return value.As<double>();
    default:
      return std::nullopt;
  }
}

bool SetNumber(ValueView value, double number) {
  switch (value.type->kind) {
    case ValueKind::Integer:
    case ValueKind::Enum:
      return std::abs(number) < 0x1p63 &&
             value.type->As<IntegerType>().Set(value.address, static_cast<int64_t>(number));
    case ValueKind::Float:
      value.As<float>() = static_cast<float>(number);
      return true;
    case ValueKind::Double:
      value.As<double>() = number;
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string ValueType::Name() const {
  if (const TypeInfo* described = Described()) return described->name;
  switch (kind) {
    case ValueKind::Bool:
      return "boolean";
    case ValueKind::Integer:
    case ValueKind::Enum:
      return "integer";
    case ValueKind::Float:
    case ValueKind::Double:
      return "number";
    case ValueKind::List:
      return "list of " + As<ListType>().Element().Name();
    case ValueKind::Optional:
      return As<ListType>().Element().Name() + " or nil";
    case ValueKind::Map:
      return "map of " + As<MapType>().Element().Name();
    case ValueKind::Callback:
      return "function";
    case ValueKind::Event:
      return "event";
    case ValueKind::Type:
      return "class";
    default:
      return "text";
  }
}

bool Convert(ValueView from, ValueView to) {
  if (from.type == to.type) {
    to.type->Copy(to.address, from.address);
    return true;
  }
  if (from.type->kind == ValueKind::Reference && to.type->kind == ValueKind::Reference) {
    Object* target = from.type->As<ReferenceType>().Get(from.address);
    return to.type->As<ReferenceType>().Set(to.address, target);
  }
  const std::optional<double> number = NumberIn(from);
  return number && SetNumber(to, *number);
}

}  // namespace velkor
