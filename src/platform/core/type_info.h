#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/value_type.h"

namespace velkor {

/// Who sees a member. Every described method can be called by name.
enum MemberFlags : unsigned {
  Named = 0,     ///< Neither stored nor scripted: for buttons, animation events and delayed calls.
  Stored = 1,    ///< Read from JSON, written to it, and copied with its object.
  Scripted = 2,  ///< Reached from Lua.
  ReadOnly = 4,  ///< Lua may not assign it.
};

constexpr MemberFlags operator|(MemberFlags a, MemberFlags b) {
  return static_cast<MemberFlags>(static_cast<unsigned>(a) | b);
}

/// In all of these, `self` is the address of an instance of the class that lists the member.
struct MemberInfo {
  void* Adjust(void* self) const { return static_cast<std::byte*>(self) + selfOffset; }

  std::string name;
  MemberFlags flags = Named;
  bool isStatic = false;
  const TypeInfo* declaredBy = nullptr;
  ptrdiff_t selfOffset = 0;  ///< From the listing class to the declaring one.
};

/// A data member, or a getter with or without a setter.
struct FieldInfo : MemberInfo {
  bool IsWritable() const { return locate || set; }

  /// The value itself for a data member, else a copy kept in `holder`.
  ValueView Get(void* self, AnyValue& holder) const;
  void Set(void* self, ValueView value) const;

  /// Lets `change` work on the value in place, or on a copy that is then set.
  template <class Change>
  void Edit(void* self, Change&& change) const {
    AnyValue holder;
    const ValueView value = Get(self, holder);
    change(value);
    if (!locate) Set(self, value);
  }

  const ValueType* type = nullptr;
  void* (*locate)(void* self) = nullptr;
  void (*get)(void* self, void* value) = nullptr;
  void (*set)(void* self, void* value) = nullptr;
};

struct Parameter {
  const ValueType* type = nullptr;
  bool isRequired = false;  ///< A reference that may not be empty.
};

struct MethodInfo : MemberInfo {
  static constexpr size_t kMaxParameters = 20;

  /// `arguments` are of exactly the parameters' types and may be moved from; so is `result`, which
  /// is null for a method without one.
  void Invoke(void* self, void* const* arguments, void* result) const {
    invoke(Adjust(self), arguments, result);
  }

  /// "pathID (3)" for the third parameter when the parameters have names, else "3".
  std::string ParameterLabel(size_t index) const;

  std::span<const Parameter> parameters;
  const ValueType* resultType = nullptr;
  void (*invoke)(void* self, void* const* arguments, void* result) = nullptr;
  std::vector<std::string> parameterNames;  ///< None, or one for each parameter.
};

struct EnumValue {
  std::string name;
  int64_t value = 0;
};

/// The description of a class or enum, inherited members included. `TypeBuilder` fills it.
class TypeInfo {
 public:
  bool IsA(const TypeInfo& ancestor) const;
  /// `self` as the address of `ancestor`, or null when that is no base of this class.
  void* CastTo(const TypeInfo& ancestor, void* self) const;
  /// For classes derived from Object.
  void* SelfOf(Object& object) const {
    return reinterpret_cast<std::byte*>(&object) - *objectOffset;
  }

  const FieldInfo* FindField(std::string_view fieldName) const;
  bool HasMethod(std::string_view methodName) const;

  std::string name;
  const TypeInfo* base = nullptr;
  ptrdiff_t baseOffset = 0;
  std::optional<ptrdiff_t> objectOffset;  ///< Set for classes derived from Object.

  std::vector<FieldInfo> fields;    ///< The base's first.
  std::vector<MethodInfo> methods;  ///< Overloads share a name.
  std::vector<MethodInfo> constructors;
  std::vector<EnumValue> enumValues;
  std::vector<std::string> fileExtensions;  ///< Of the files that an asset class loads from.

  /// Makes a value from its short form, such as a colour from its text.
  std::optional<MethodInfo> shortForm;
  /// Runs once the stored fields have been read; it may throw to refuse them.
  std::optional<MethodInfo> afterRead;
  /// Picks the class of a shared record from its "type" key, which is empty when missing.
  const TypeInfo* (*chooseClass)(std::string_view type) = nullptr;

  /// Each is null unless the class can be made without arguments.
  std::unique_ptr<Object> (*makeObject)() = nullptr;
  std::shared_ptr<void> (*makeShared)() = nullptr;
};

/// The description of an instance's dynamic class if it has been built, else `fallback`.
const TypeInfo& DynamicType(const std::type_info& type, const TypeInfo& fallback);
const TypeInfo& DynamicType(const Object& object);

/// Builds and keeps the description of `type`; `TypeOf` calls it once for each.
const TypeInfo& BuildType(const std::type_info& type, void (*describe)(TypeInfo&));

/// A class's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

/// Calls the first described method of that name which the arguments suit. False if there is none.
bool CallByName(Object& target, std::string_view method, std::span<const ValueView> arguments = {});

}  // namespace velkor
