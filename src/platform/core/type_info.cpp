#include "platform/core/type_info.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "platform/core/error.h"
#include "platform/core/object.h"
#include "platform/core/text.h"
#include "platform/core/type_of.h"

namespace velkor {
namespace {

struct BuiltTypes {
  std::recursive_mutex mutex;
  std::unordered_map<std::type_index, TypeInfo> byType;
};

BuiltTypes& TheBuiltTypes() {
  // For the process, and as good as constant: a description is built at its first use and never
  // changes after.
  static BuiltTypes types;
  return types;
}

bool TryCall(const MethodInfo& method, void* self, std::span<const ValueView> arguments) {
  if (method.parameters.size() != arguments.size()) return false;

  std::array<AnyValue, MethodInfo::kMaxParameters> values;
  std::array<void*, MethodInfo::kMaxParameters> addresses{};
  for (size_t i = 0; i < arguments.size(); ++i) {
    const ValueView value = values[i].Emplace(*method.parameters[i].type);
    if (!Convert(arguments[i], value)) return false;
    addresses[i] = value.address;
  }

  AnyValue result;
  if (method.resultType) result.Emplace(*method.resultType);
  method.Invoke(self, addresses.data(), result.View().address);
  return true;
}

}  // namespace

ValueView FieldInfo::Get(void* self, AnyValue& holder) const {
  if (locate) return {type, locate(Adjust(self))};
  const ValueView value = holder.Emplace(*type);
  get(Adjust(self), value.address);
  return value;
}

void FieldInfo::Set(void* self, ValueView value) const {
  if (!IsWritable()) throw Error("{} cannot be set", name);
  if (locate) {
    type->Copy(locate(Adjust(self)), value.address);
  } else {
    set(Adjust(self), value.address);
  }
}

std::string MethodInfo::ParameterLabel(size_t index) const {
  if (parameterNames.empty()) return std::to_string(index + 1);
  return fmt::format("{} ({})", parameterNames.at(index), index + 1);
}

bool TypeInfo::IsA(const TypeInfo& ancestor) const {
  return this == &ancestor || (base && base->IsA(ancestor));
}

void* TypeInfo::CastTo(const TypeInfo& ancestor, void* self) const {
  if (this == &ancestor) return self;
  return base ? base->CastTo(ancestor, static_cast<std::byte*>(self) + baseOffset) : nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  // From the back, so that a class's own field hides its base's.
  const auto found = std::find_if(fields.rbegin(), fields.rend(),
                                  [&](const FieldInfo& field) { return field.name == fieldName; });
  return found == fields.rend() ? nullptr : &*found;
}

bool TypeInfo::HasMethod(std::string_view methodName) const {
  return std::ranges::find(methods, methodName, &MethodInfo::name) != methods.end();
}

const TypeInfo& DynamicType(const std::type_info& type, const TypeInfo& fallback) {
  BuiltTypes& types = TheBuiltTypes();
  std::scoped_lock lock(types.mutex);
  const auto found = types.byType.find(type);
  return found == types.byType.end() ? fallback : found->second;
}

const TypeInfo& DynamicType(const Object& object) {
  return DynamicType(typeid(object), TypeOf<Object>());
}

const TypeInfo& BuildType(const std::type_info& type, void (*describe)(TypeInfo&)) {
  BuiltTypes& types = TheBuiltTypes();
  std::scoped_lock lock(types.mutex);
  TypeInfo& info = types.byType[type];
  info.name = ShortTypeName(type);
  describe(info);
  return info;
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = Demangle(type.name());
  const size_t lastScope = name.rfind("::", name.find('<'));
  return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

bool CallByName(Object& target, std::string_view method, std::span<const ValueView> arguments) {
  const TypeInfo& type = DynamicType(target);
  return std::ranges::any_of(type.methods, [&](const MethodInfo& candidate) {
    return candidate.name == method && TryCall(candidate, type.SelfOf(target), arguments);
  });
}

}  // namespace velkor
