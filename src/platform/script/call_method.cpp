// Calls from Lua to described methods.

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
  return AsMember(*overloads.type, name, [&] { return Dispatch(lua, overloads); });
}

void PushMethod(lua_State* lua, Overloads overloads) {
  lua_pushlightuserdata(lua, &Binding::Of(lua).overloadSets.emplace_back(std::move(overloads)));
  lua_pushcclosure(lua, Edge<CallMethod>, 1);
}

}  // namespace velkor
