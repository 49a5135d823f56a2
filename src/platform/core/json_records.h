#pragma once

#include "platform/core/json.h"
#include "platform/core/value_type_of.h"

// Described values to JSON and back, by their Stored fields.

namespace velkor {

/// Reads by case-sensitive field name. A missing or null key leaves the field as it is. A record
/// may also be given in its short form, and an enum by name or
/// number. Errors name the place.
class JsonReader {
 public:
  void Read(const Json& json, ValueView value) const;
  /// Does not run the class's `afterRead`.
  void ReadFields(const Json& json, const TypeInfo& type, void* self) const;
  static void RunAfterRead(const Json& json, const TypeInfo& type, void* self);

  /// For content: an unknown key is an error, null clears a field, and a record may be a list of
  /// its fields in order.
  bool isStrict = false;
  /// Finds the object of class `type` that a text names. Without it, references cannot be read.
  std::function<Object&(const std::string& name, const TypeInfo& type)> resolve;

 private:
  void ReadField(const Json& json, const FieldInfo& field, void* self) const;
  void ReadRecord(const Json& json, const TypeInfo& type, void* self) const;
  void ReadInOrder(const Json& json, const TypeInfo& type, void* self) const;
  void ReadShared(const Json& json, ValueView value) const;
  void ReadList(const Json& json, ValueView value) const;
  void ReadMap(const Json& json, ValueView value) const;
  void ReadReference(const Json& json, ValueView value) const;
};

/// On one line. Floats read back equal; one that is not finite is written as text.
std::string WriteJson(ValueView value);

/// `origin` names the text in error messages.
template <class T>
T FromJson(std::string_view text, std::string origin = "") {
  T value{};
  JsonReader().Read(Json::Parse(text, std::move(origin)), ViewOf(value));
  return value;
}

template <class T>
std::string ToJson(const T& value) {
  return WriteJson(ViewOf(value));
}

}  // namespace velkor
