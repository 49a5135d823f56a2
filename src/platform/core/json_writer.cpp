/*
 * Turns described values into compact JSON text, the counterpart of JsonReader. WriteJson picks
 * the form by the type's kind, and the helpers for records, lists and maps call it again for each
 * part and join the pieces. There is no guard against cycles, so shared objects must not lead back
 * to themselves. Kinds without a case, references among them, throw.
 */
#include <cmath>

#include "platform/core/json_records.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

// fmt writes the shortest digits that read back to the same Number, so keeping the float type
// matters: 0.1f gives 0.1, but widened to double it would give 0.10000000149011612. JSON has no
// infinity or NaN, so those become quoted text.
template <class Number>
std::string WriteNumber(Number number) {
  if (std::isfinite(number)) return fmt::format("{}", number);
  return QuoteJson(FormatNumber(static_cast<float>(number)));
}

std::string WriteRecord(const TypeInfo& type, void* self) {
  std::vector<std::string> members;
  for (const FieldInfo& field : type.fields) {
    if (!(field.flags & Stored)) continue;
    // Gives a field that has no address of its own somewhere to put its value, which must live
    // until WriteJson has returned.
    AnyValue holder;
    members.push_back(QuoteJson(field.name) + ':' + WriteJson(field.Get(self, holder)));
  }
  return '{' + Join(members, ",") + '}';
}

std::string WriteList(ValueView value) {
  const auto& list = value.type->As<ListType>();
  std::vector<std::string> elements;
  for (size_t i = 0; i < list.Size(value.address); ++i) {
    elements.push_back(WriteJson(list.At(value.address, i)));
  }
  // An optional is a list of at most one element, written without brackets.
  if (list.kind == ValueKind::Optional) return elements.empty() ? "null" : elements.front();
  return '[' + Join(elements, ",") + ']';
}

std::string WriteMap(ValueView value) {
  std::vector<std::string> members;
  value.type->As<MapType>().ForEach(value.address, [&](ValueView key, ValueView element) {
    const bool isText = key.type->kind == ValueKind::Text;
    // A key must be a JSON string, so one that is not text is written as JSON and then quoted: the
    // integer 12 becomes "12", which ReadMap parses back.
    members.push_back(QuoteJson(isText ? key.As<std::string>() : WriteJson(key)) + ':' +
                      WriteJson(element));
  });
  return '{' + Join(members, ",") + '}';
}

}  // namespace

std::string WriteJson(ValueView value) {
  switch (value.type->kind) {
    case ValueKind::Bool:
      return value.As<bool>() ? "true" : "false";
    case ValueKind::Integer:
    case ValueKind::Enum:
      // Enums are written by number, not by name; the reader accepts both.
      return std::to_string(value.type->As<IntegerType>().Get(value.address));
    case ValueKind::Float:
      return WriteNumber(value.As<float>());
    case ValueKind::Double:
      return WriteNumber(value.As<double>());
    case ValueKind::Text:
      return QuoteJson(value.As<std::string>());
    case ValueKind::Record:
      return WriteRecord(*value.type->Described(), value.address);
    case ValueKind::Shared: {
      const SharedValue record = value.type->As<SharedType>().Get(value.address);
      return record.object ? WriteRecord(*record.type, record.object.get()) : "null";
    }
    case ValueKind::List:
    case ValueKind::Optional:
      return WriteList(value);
    case ValueKind::Map:
      return WriteMap(value);
    default:
      throw Error("a {} cannot be written as JSON", value.type->Name());
  }
}

}  // namespace velkor
