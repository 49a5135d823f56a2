// Calls from Lua to described methods.

#include <algorithm>

#include "platform/core/text.h"
#include "platform/script/binding.h"

namespace velkor {
namespace {

/// Room for a number, a boolean or an optional one.
constexpr size_t kQuickSize = 16;

/// The arguments of one call. Numbers, the common case, need no construction.
class Arguments {
 public:
  Arguments() {}
  ~Arguments() { std::destroy_n(values, constructed); }
  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;

  /// The count of those that suit, which is all of them on success.
  size_t Read(lua_State* lua, int first, std::span<const Parameter> parameters, Match match) {
    size_t count = 0;
    for (const Parameter& parameter : parameters) {
      const int index = first + static_cast<int>(count);
      if (parameter.isRequired && lua_isnoneornil(lua, index)) break;
      if (!ReadValue(lua, index, Place(*parameter.type, count), match)) break;
      ++count;
    }
    return count;
  }

  void* addresses[MethodInfo::kMaxParameters];

 private:
  ValueView Place(const ValueType& type, size_t position) {
    addresses[position] = scalars[position];
    if (type.kind > ValueKind::Double) {
      addresses[position] = (new (&values[constructed]) AnyValue(type))->View().address;
      ++constructed;
    }
    return {&type, addresses[position]};
  }

  alignas(double) std::byte scalars[MethodInfo::kMaxParameters][sizeof(double)];
  union {
    AnyValue values[MethodInfo::kMaxParameters];
  };
  size_t constructed = 0;
};

/// The instance in the first argument, as an address of `type`; null if it is none.
void* SelfOf(lua_State* lua, const TypeInfo& type) {
  const Box* box = ToBox(lua, 1);
  void* self = box && box->type ? box->Self() : nullptr;
  return !self || box->type == &type ? self : box->type->CastTo(type, self);
}

/// The count of results, or -1 when the arguments do not suit.
int TryCall(lua_State* lua, const TypeInfo& type, const MethodInfo& method, Match match) {
  const int first = method.isStatic ? 1 : 2;
  if (lua_gettop(lua) >= first + std::ssize(method.parameters)) return -1;

  Arguments arguments;
  if (arguments.Read(lua, first, method.parameters, match) < method.parameters.size()) return -1;
  void* self = method.isStatic ? nullptr : SelfOf(lua, type);
  if (!self && !method.isStatic) return -1;

  if (!method.resultType) {
    method.Invoke(self, arguments.addresses, nullptr);
    return 0;
  }
  const AnyValue result(*method.resultType);
  method.Invoke(self, arguments.addresses, result.View().address);
  PushValue(lua, result.View());
  return 1;
}

std::string ExplainMismatch(lua_State* lua, const TypeInfo& type, const MethodInfo& method) {
  if (!method.isStatic && !SelfOf(lua, type)) {
    return fmt::format("expected to be called on a {}, got {}", type.name, DescribeValue(lua, 1));
  }
  const int first = method.isStatic ? 1 : 2;
  const size_t good = Arguments().Read(lua, first, method.parameters, Match::Loose);
  if (good == method.parameters.size()) {
    return fmt::format("expected {} arguments, got {}", good, lua_gettop(lua) - first + 1);
  }
  return fmt::format("argument {}: expected {}, got {}", method.ParameterLabel(good),
                     method.parameters[good].type->Name(),
                     DescribeValue(lua, first + static_cast<int>(good)));
}

bool IsScalar(const ValueType& type) {
  return type.kind <= ValueKind::Double;
}

/// Whether a call quickly read can take the parameter.
bool IsQuick(const ValueType& type) {
  if (type.kind == ValueKind::Optional) {
    return type.isTrivial && type.size <= kQuickSize && IsScalar(type.As<ListType>().Element());
  }
  return IsScalar(type);
}

/// Whether reading `none` surely fails, so that a call with fewer arguments cannot suit.
bool RefusesNone(const Parameter& parameter) {
  switch (parameter.type->kind) {
    case ValueKind::Reference:
      return parameter.isRequired;
    case ValueKind::Optional:
    case ValueKind::Shared:
    case ValueKind::Callback:
    case ValueKind::Event:
    case ValueKind::Opaque:
      return false;
    default:
      return true;
  }
}

/// Exactly what the general reading accepts at its strictest, or false.
inline bool ReadScalar(lua_State* lua, int index, const ValueType& type, void* address) {
  switch (type.kind) {
    case ValueKind::Bool:
      *static_cast<bool*>(address) = lua_toboolean(lua, index);
      return lua_isboolean(lua, index);
    case ValueKind::Integer:
    case ValueKind::Enum:
      return lua_isinteger(lua, index) &&
             type.As<IntegerType>().Set(address, lua_tointeger(lua, index));
    case ValueKind::Float:
      *static_cast<float*>(address) = static_cast<float>(lua_tonumberx(lua, index, nullptr));
      return lua_type(lua, index) == LUA_TNUMBER;
    default:
      *static_cast<double*>(address) = lua_tonumberx(lua, index, nullptr);
      return lua_type(lua, index) == LUA_TNUMBER;
  }
}

inline bool ReadQuick(lua_State* lua, int index, const ValueType& type, void* address) {
  if (type.kind != ValueKind::Optional) return ReadScalar(lua, index, type, address);
  const auto& optional = type.As<ListType>();
  const bool isGiven = !lua_isnoneornil(lua, index);
  optional.Construct(address);
  if (!isGiven) return true;
  optional.Reset(address, 1);
  return ReadScalar(lua, index, optional.Element(), optional.At(address, 0).address);
}

/// The count of results, or -1 when the call needs the general matching, which also explains
/// what is wrong with it.
int CallQuickly(lua_State* lua, const Overloads& overloads) {
  const auto stackSize = static_cast<size_t>(lua_gettop(lua));
  if (stackSize >= overloads.byStackSize.size()) return -1;
  const MethodInfo* method = overloads.byStackSize[stackSize];
  if (!method) return -1;

  const int first = method->isStatic ? 1 : 2;
  alignas(std::max_align_t) std::byte values[MethodInfo::kMaxParameters][kQuickSize];
  void* addresses[MethodInfo::kMaxParameters];
  for (size_t i = 0; i < method->parameters.size(); ++i) {
    addresses[i] = values[i];
    if (!ReadQuick(lua, first + static_cast<int>(i), *method->parameters[i].type, values[i])) {
      return -1;
    }
  }
  void* self = method->isStatic ? nullptr : SelfOf(lua, *overloads.type);
  if (!self && !method->isStatic) return -1;

  const ValueType* resultType = method->resultType;
  if (!resultType) {
    method->Invoke(self, addresses, nullptr);
    return 0;
  }
  if (resultType->kind == ValueKind::Record && resultType->isTrivial) {
    method->Invoke(self, addresses, PushNewRecord(lua, *resultType));
    return 1;
  }
  const AnyValue result(*resultType);
  method->Invoke(self, addresses, result.View().address);
  PushValue(lua, result.View());
  return 1;
}

int Dispatch(lua_State* lua, const Overloads& overloads) {
  const TypeInfo& type = *overloads.type;
  for (Match match : {Match::Exact, Match::Loose}) {
    if (match == Match::Exact && overloads.methods.size() == 1) continue;
    for (const MethodInfo* method : overloads.methods) {
      if (const int results = TryCall(lua, type, *method, match); results >= 0) return results;
    }
  }
  std::vector<std::string> reasons;
  for (const MethodInfo* method : overloads.methods) {
    reasons.push_back(ExplainMismatch(lua, type, *method));
  }
  throw Error(Join(reasons, "; or "));
}

int CallMethod(lua_State* lua) {
  return CallOverloads(lua, *static_cast<Overloads*>(lua_touserdata(lua, lua_upvalueindex(1))));
}

}  // namespace

int CallOverloads(lua_State* lua, const Overloads& overloads) {
  const std::string& name = overloads.methods.front()->name;
  return AsMember(*overloads.type, name, [&] {
    const int results = CallQuickly(lua, overloads);
    return results >= 0 ? results : Dispatch(lua, overloads);
  });
}

const Overloads& KeepOverloads(lua_State* lua, Overloads overloads) {
  // Which overloads each size of stack may suit; a range errs towards more of them.
  std::vector<std::vector<const MethodInfo*>> candidates;
  for (const MethodInfo* method : overloads.methods) {
    const size_t before = method->isStatic ? 0 : 1;
    size_t fewest = 0;
    for (size_t i = 0; i < method->parameters.size(); ++i) {
      if (RefusesNone(method->parameters[i])) fewest = i + 1;
    }
    const size_t most = before + method->parameters.size();
    if (candidates.size() <= most) candidates.resize(most + 1);
    for (size_t size = before + fewest; size <= most; ++size) {
      candidates[size].push_back(method);
    }
  }
  for (const std::vector<const MethodInfo*>& methods : candidates) {
    const bool isQuick = methods.size() == 1 &&
                         std::ranges::all_of(methods.front()->parameters,
                                             [](const Parameter& p) { return IsQuick(*p.type); });
    overloads.byStackSize.push_back(isQuick ? methods.front() : nullptr);
  }
  return Binding::Of(lua).overloadSets.emplace_back(std::move(overloads));
}

void PushMethod(lua_State* lua, Overloads overloads) {
  lua_pushlightuserdata(lua, const_cast<Overloads*>(&KeepOverloads(lua, std::move(overloads))));
  lua_pushcclosure(lua, Edge<CallMethod>, 1);
}

}  // namespace velkor
