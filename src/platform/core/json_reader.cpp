/*
 * Fills described C++ values from JSON, choosing the way by the kind of the target's type. Read is
 * the centre: records, lists, maps and shared objects call back into it for each part, so
 * strictness and null are treated alike at every depth. Values are written in place as reading
 * proceeds, so a failure midway leaves the earlier parts changed. Errors are thrown through the
 * Json handle of the part at fault, which supplies its place.
 */
#include <algorithm>

#include "platform/core/json_records.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

int64_t ReadEnumName(const Json& json, const TypeInfo& type) {
  const auto found = std::ranges::find(type.enumValues, json.AsText(), &EnumValue::name);
  if (found == type.enumValues.end()) {
    json.Fail(fmt::format("{} has no value \"{}\"", type.name, json.AsText()));
  }
  return found->value;
}

// Names are tried only when the type is described and the JSON is text. A number is taken as it
// stands, without a look at `enumValues`; Set refuses one that does not fit.
void ReadInteger(const Json& json, ValueView value) {
  const TypeInfo* names = value.type->Described();
  const int64_t number = names && json.IsText() ? ReadEnumName(json, *names) : json.AsInteger();
  if (!value.type->As<IntegerType>().Set(value.address, number)) {
    json.Fail("the number is out of range");
  }
}

// A list is the short form only if the parameter is itself a record or a list, and any other value
// only if it is not. For a parameter of kind Float, 5 is the short form and [5] is not, which
// leaves [5] to be read as fields in order.
bool IsShortForm(const Json& json, const TypeInfo& type) {
  if (!type.shortForm || json.IsObject()) return false;
  const ValueKind kind = type.shortForm->parameters[0].type->kind;
  return json.IsArray() == (kind == ValueKind::Record || kind == ValueKind::List);
}

}  // namespace

void JsonReader::Read(const Json& json, ValueView value) const {
  if (json.IsNull()) {
    // Strict reading overwrites the target with a freshly made value of its type; otherwise null
    // leaves it untouched. As this comes before the switch, no reader below sees a null passed
    // through Read.
    if (isStrict) value.type->Copy(value.address, AnyValue(*value.type).View().address);
    return;
  }
  switch (value.type->kind) {
    case ValueKind::Bool:
      value.As<bool>() = json.AsBool();
      return;
    case ValueKind::Integer:
    case ValueKind::Enum:
      return ReadInteger(json, value);
    case ValueKind::Float:
      value.As<float>() = static_cast<float>(json.AsNumber());
      return;
    case ValueKind::Double:
      value.As<double>() = json.AsNumber();
      return;
    case ValueKind::Text:
      value.As<std::string>() = json.AsText();
      return;
    case ValueKind::Record:
      return ReadRecord(json, *value.type->Described(), value.address);
    case ValueKind::Reference:
      return ReadReference(json, value);
    case ValueKind::Shared:
      return ReadShared(json, value);
    case ValueKind::List:
    case ValueKind::Optional:
      return ReadList(json, value);
    case ValueKind::Map:
      return ReadMap(json, value);
    default:
      json.Fail(fmt::format("a {} cannot be read from JSON", value.type->Name()));
  }
}

void JsonReader::ReadFields(const Json& json, const TypeInfo& type, void* self) const {
  for (const auto& [key, value] : json.Members()) {
    const FieldInfo* field = type.FindField(key);
    if (field && (field->flags & Stored)) {
      // "type" is let through because ReadShared uses that key to choose the class, which need not
      // have a field of that name.
      ReadField(value, *field, self);
    } else if (isStrict && key != "type") {
      value.Fail(fmt::format("{} stores no such field", type.name));
    }
  }
}

void JsonReader::RunAfterRead(const Json& json, const TypeInfo& type, void* self) {
  if (type.afterRead) json.At([&] { type.afterRead->Invoke(self, nullptr, nullptr); });
}

// A field without `locate` is read into `holder`, so it reaches the object only through Set, which
// must follow the read. An exception from Set gains the field's place through At.
void JsonReader::ReadField(const Json& json, const FieldInfo& field, void* self) const {
  AnyValue holder;
  const ValueView value = field.Get(self, holder);
  Read(json, value);
  if (!field.locate) json.At([&] { field.Set(self, value); });
}

// `afterRead` runs last, when the fields are filled, and so a nested record's runs before that of
// the record around it. A list that is not the short form is accepted only when strict; otherwise
// ReadFields rejects it as no object.
void JsonReader::ReadRecord(const Json& json, const TypeInfo& type, void* self) const {
  if (IsShortForm(json, type)) {
    const AnyValue holder(*type.shortForm->parameters[0].type);
    const ValueView argument = holder.View();
    Read(json, argument);
    // The short form's result goes straight into `self`.
    json.At([&] { type.shortForm->Invoke(nullptr, &argument.address, self); });
  } else if (json.IsArray() && isStrict) {
    ReadInOrder(json, type, self);
  } else {
    ReadFields(json, type, self);
  }
  RunAfterRead(json, type, self);
}

// Fields that are not Stored take up no position: with a stored, b not and c stored, [1, 2] sets a
// and c. A shorter list leaves the remaining fields as they are, while a longer one fails.
void JsonReader::ReadInOrder(const Json& json, const TypeInfo& type, void* self) const {
  const auto isStored = [](const FieldInfo& field) { return field.flags & Stored; };
  auto field = type.fields.begin();
  for (const Json& element : json.Elements()) {
    field = std::find_if(field, type.fields.end(), isStored);
    if (field == type.fields.end()) json.Fail(fmt::format("too many values for a {}", type.name));
    ReadField(element, *field++, self);
  }
}

void JsonReader::ReadShared(const Json& json, ValueView value) const {
  const TypeInfo* type = value.type->Described();
  if (type->chooseClass) {
    // The lookup needs an object, so a type with `chooseClass` can be given neither in short form
    // nor as a list.
    const Json name = json["type"];
    type = type->chooseClass(name.IsNull() ? "" : name.AsText());
    if (!type) name.Fail(fmt::format("unknown type \"{}\"", name.AsText()));
  }
  if (!type->makeShared) json.Fail(fmt::format("a {} cannot be read from JSON", type->name));

  // The record is read into a new object and assigned only when complete, so a failure before Set
  // leaves the old one in place.
  const SharedValue record{type, type->makeShared()};
  ReadRecord(json, *type, record.object.get());
  if (!value.type->As<SharedType>().Set(value.address, record)) {
    json.FailExpecting("a " + value.type->Name());
  }
}

void JsonReader::ReadList(const Json& json, ValueView value) const {
  const auto& list = value.type->As<ListType>();
  // An optional is treated as a list of one, holding the JSON value itself.
  const auto elements = list.kind == ValueKind::Optional ? std::vector{json} : json.Elements();
  // Reset must come before At, as it makes room for the elements. It returns false when the list
  // cannot take that length: three values wanted and two given reads "expected 3 values, got 2".
  if (!list.Reset(value.address, elements.size())) {
    json.Fail(fmt::format("expected {} values, got {}", list.Size(value.address), elements.size()));
  }
  for (size_t i = 0; i < elements.size(); ++i) {
    Read(elements[i], list.At(value.address, i));
  }
}

void JsonReader::ReadMap(const Json& json, ValueView value) const {
  const auto& map = value.type->As<MapType>();
  // The JSON replaces the map's contents rather than adding to them.
  map.Clear(value.address);
  for (const auto& [text, element] : json.Members()) {
    const AnyValue key(map.Key());
    const std::optional<int64_t> number = ParseInt64(text);
    // JSON keys are always text, so the key is first converted as text and then, if that fails, as
    // the integer it spells. The order keeps "12" as text in a map with text keys.
    if (!Convert(ViewOf(text), key.View()) && !(number && Convert(ViewOf(*number), key.View()))) {
      element.Fail("the key must be an integer");
    }
    Read(element, map.Insert(value.address, key.View().address));
  }
}

void JsonReader::ReadReference(const Json& json, ValueView value) const {
  if (!resolve) json.Fail("a reference cannot be read here");
  const std::string name = json.AsText();
  Object* target = nullptr;
  // `resolve` returns a reference, so it can report an unknown name only by throwing; At adds the
  // place to that error.
  json.At([&] { target = &resolve(name, *value.type->Described()); });
  if (!value.type->As<ReferenceType>().Set(value.address, target)) {
    json.Fail(fmt::format("\"{}\" is no {}", name, value.type->Name()));
  }
}

}  // namespace velkor
