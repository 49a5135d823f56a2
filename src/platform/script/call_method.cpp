// Calls from Lua to described methods.

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/core/text.h"
#include "platform/script/binding.h"

namespace velkor {
namespace {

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

/// The instance in the argument at `index`, as an address of `type`; null if it is none.
inline void* SelfOf(lua_State* lua, const TypeInfo& type, int index = 1) {
  const Box* box = ToBox(lua, index);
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

/// Exactly what the general reading accepts at its strictest, or false. `luaType` is the value's.
[[gnu::always_inline]] inline bool ReadScalar(lua_State* lua, int index, int luaType,
                                              const QuickParameter& parameter, std::byte* address) {
  switch (parameter.kind) {
    case ValueKind::Bool:
      *reinterpret_cast<bool*>(address) = lua_toboolean(lua, index);
      return luaType == LUA_TBOOLEAN;
    case ValueKind::Integer:
      return luaType == LUA_TNUMBER && lua_isinteger(lua, index) &&
             parameter.integer->Set(address, lua_tointegerx(lua, index, nullptr));
    case ValueKind::Float:
      if (luaType != LUA_TNUMBER) return false;
      *reinterpret_cast<float*>(address) = static_cast<float>(lua_tonumberx(lua, index, nullptr));
      return true;
    default:
      if (luaType != LUA_TNUMBER) return false;
      *reinterpret_cast<double*>(address) = lua_tonumberx(lua, index, nullptr);
      return true;
  }
}

[[gnu::always_inline]] inline bool ReadQuick(lua_State* lua, int index,
                                             const QuickParameter& parameter, std::byte* address) {
  const int luaType = lua_type(lua, index);
  if (!parameter.isOptional) return ReadScalar(lua, index, luaType, parameter, address);
  // The optional is trivial, so its bytes made once serve each call.
  if (luaType <= LUA_TNIL) {
    std::memcpy(address, parameter.empty, kQuickSize);
    return true;
  }
  std::memcpy(address, parameter.given, kQuickSize);
  return ReadScalar(lua, index, luaType, parameter, address + parameter.offset);
}

QuickParameter QuickParameterOf(const ValueType& type) {
  const bool isOptional = type.kind == ValueKind::Optional;
  const ValueType& scalar = isOptional ? type.As<ListType>().Element() : type;
  QuickParameter parameter{.kind = scalar.kind, .isOptional = isOptional};
  if (scalar.kind == ValueKind::Integer || scalar.kind == ValueKind::Enum) {
    parameter.kind = ValueKind::Integer;
    parameter.integer = &scalar.As<IntegerType>();
  }
  if (!isOptional) return parameter;
  const auto& optional = type.As<ListType>();
  optional.Construct(parameter.empty);
  optional.Construct(parameter.given);
  optional.Reset(parameter.given, 1);
  parameter.offset =
      static_cast<std::byte*>(optional.At(parameter.given, 0).address) - parameter.given;
  return parameter;
}

/// Room for the arguments of a call read directly, and their addresses.
struct QuickArguments {
  alignas(std::max_align_t) std::byte values[MethodInfo::kMaxParameters][kQuickSize];
  void* addresses[MethodInfo::kMaxParameters];
};

template <size_t... kIndex>
[[gnu::always_inline]] inline bool ReadEach(lua_State* lua, int first,
                                            const QuickParameter* parameters,
                                            QuickArguments& arguments,
                                            std::index_sequence<kIndex...>) {
  ((arguments.addresses[kIndex] = arguments.values[kIndex]), ...);
  return (ReadQuick(lua, first + static_cast<int>(kIndex), parameters[kIndex],
                    arguments.values[kIndex]) &&
          ...);
}

/// False when an argument does not suit.
[[gnu::always_inline]] inline bool ReadArguments(lua_State* lua, int first,
                                                 const QuickParameter* parameters, size_t count,
                                                 QuickArguments& arguments) {
  // Most methods take few numbers, and a loop of two or three turns would cost as much again.
  switch (count) {
    case 0:
      return true;
    case 1:
      return ReadEach(lua, first, parameters, arguments, std::make_index_sequence<1>());
    case 2:
      return ReadEach(lua, first, parameters, arguments, std::make_index_sequence<2>());
    case 3:
      return ReadEach(lua, first, parameters, arguments, std::make_index_sequence<3>());
    default:
      for (size_t i = 0; i < count; ++i) {
        arguments.addresses[i] = arguments.values[i];
        const int index = first + static_cast<int>(i);
        if (!ReadQuick(lua, index, parameters[i], arguments.values[i])) return false;
      }
      return true;
  }
}

/// Calls a method whose result is of no trivial record type, and pushes the result.
[[gnu::noinline]] int InvokeAndPush(lua_State* lua, const MethodInfo& method, void* self,
                                    void* const* arguments) {
  const AnyValue result(*method.resultType);
  method.Invoke(self, arguments, result.View().address);
  PushValue(lua, result.View());
  return 1;
}

/// The count of results, or -1 when the call needs the general matching, which also explains
/// what is wrong with it. Nothing is changed before the call is known to suit.
[[gnu::always_inline]] inline int CallQuickly(lua_State* lua, const Overloads& overloads,
                                              int skipped) {
  const auto stackSize = static_cast<size_t>(lua_gettop(lua) - skipped);
  if (stackSize >= overloads.byStackSize.size()) return -1;
  const QuickCall& call = overloads.byStackSize[stackSize];
  const MethodInfo* method = call.method;
  if (!method) return -1;

  // Kept apart from `call`, which the calls into Lua could otherwise be taken to change.
  const QuickParameter* parameters = call.parameters.data();
  const int first = skipped + (method->isStatic ? 1 : 2);
  QuickArguments arguments;
  if (!ReadArguments(lua, first, parameters, call.parameters.size(), arguments)) return -1;
  void* self = nullptr;
  if (!method->isStatic) {
    self = SelfOf(lua, *overloads.type, skipped + 1);
    if (!self) return -1;
  }

  if (!method->resultType) {
    method->Invoke(self, arguments.addresses, nullptr);
    return 0;
  }
  if (!call.isRecordResult) return InvokeAndPush(lua, *method, self, arguments.addresses);
  const int metatable = call.isOwnRecord ? lua_upvalueindex(2) : 0;
  method->Invoke(self, arguments.addresses, PushNewRecord(lua, *method->resultType, metatable));
  return 1;
}

[[gnu::noinline]] int Dispatch(lua_State* lua, const Overloads& overloads, int skipped) {
  for (int i = 0; i < skipped; ++i) {
    lua_remove(lua, 1);
  }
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

/// Calls the first overload that suits the stack above its first `kSkipped` values, such as the
/// class that a constructor is called on, and pushes its result. The set is the first upvalue;
/// a constructor's second is the metatable of its class's instances, or nil.
template <int kSkipped>
[[gnu::always_inline]] inline int CallMethod(lua_State* lua) {
  const auto& overloads = *static_cast<const Overloads*>(lua_touserdata(lua, lua_upvalueindex(1)));
  // As AsMember, written out so that the quick call is inlined here.
  try {
    const int results = CallQuickly(lua, overloads, kSkipped);
    return results >= 0 ? results : Dispatch(lua, overloads, kSkipped);
  } catch (const std::exception& problem) {
    ThrowAsMember(*overloads.type, overloads.methods.front()->name, problem);
  }
}

/// Keeps the set for the life of the state, with what speeds up its calls.
const Overloads& KeepOverloads(lua_State* lua, Overloads overloads, bool isConstructor) {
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
  overloads.byStackSize.reserve(candidates.size());
  for (const std::vector<const MethodInfo*>& methods : candidates) {
    const bool isQuick = methods.size() == 1 &&
                         std::ranges::all_of(methods.front()->parameters,
                                             [](const Parameter& p) { return IsQuick(*p.type); });
    QuickCall& call = overloads.byStackSize.emplace_back();
    if (!isQuick) continue;
    call.method = methods.front();
    for (const Parameter& parameter : call.method->parameters) {
      call.parameters.push_back(QuickParameterOf(*parameter.type));
    }
    const ValueType* result = call.method->resultType;
    call.isRecordResult = result && result->kind == ValueKind::Record && result->isTrivial;
    call.isOwnRecord =
        isConstructor && call.isRecordResult && result->Described() == overloads.type;
  }
  return Binding::Of(lua).overloadSets.emplace_back(std::move(overloads));
}

}  // namespace

void PushMethod(lua_State* lua, Overloads overloads, bool isConstructor) {
  const Overloads& kept = KeepOverloads(lua, std::move(overloads), isConstructor);
  lua_pushlightuserdata(lua, const_cast<Overloads*>(&kept));
  if (!isConstructor) return lua_pushcclosure(lua, Edge<CallMethod<0>>, 1);
  // Vectors and colours are made by the thousand: their metatable is kept at hand.
  if (std::ranges::any_of(kept.byStackSize, &QuickCall::isOwnRecord)) {
    PushInstanceMetatable(lua, *kept.type, false);
  } else {
    lua_pushnil(lua);
  }
  lua_pushcclosure(lua, Edge<CallMethod<1>>, 2);
}

}  // namespace velkor
