// The metatables through which Lua reaches a class's fields, methods and events.

#include <map>

#include "platform/core/text.h"
#include "platform/script/live_fields.h"

namespace velkor {
namespace {

[[noreturn, gnu::noinline]] void ThrowCollected() {
  throw Error("the value has been collected");
}

inline Box& SelfBox(lua_State* lua) {
  Box* box = ToBox(lua, 1);
  if (!box) ThrowCollected();
  return *box;
}

[[noreturn, gnu::noinline]] void ThrowDestroyed() {
  throw Error("the object was destroyed");
}

inline void* SelfFor(const FieldInfo& field, const Box& box) {
  if (field.isStatic) return nullptr;
  void* self = box.Self();
  if (!self) ThrowDestroyed();
  return self;
}

/// Pushes what the members table, the closure's first upvalue, has under the key, and gives its
/// type.
int PushMember(lua_State* lua) {
  lua_pushvalue(lua, 2);
  return lua_rawget(lua, lua_upvalueindex(1));
}

/// The member that the key names, by the second upvalue; null when it names none, or when it is
/// a name that only the members table finds.
inline const MemberKeys::Member* FindMember(lua_State* lua) {
  const auto& keys = *static_cast<const MemberKeys*>(lua_touserdata(lua, lua_upvalueindex(2)));
  // No key that a script can make points where a live string lies, other than that string.
  return keys.Find(lua_topointer(lua, 2));
}

/// For a class that describes "__index" or "__newindex"; else an error.
int Fallback(lua_State* lua, const char* method, int argumentCount) {
  if (lua_getfield(lua, lua_upvalueindex(1), method) != LUA_TFUNCTION) {
    throw Error("{} has no member {}", SelfBox(lua).type->name, luaL_tolstring(lua, 2, nullptr));
  }
  lua_insert(lua, 1);
  lua_settop(lua, argumentCount + 1);
  lua_call(lua, argumentCount, 1);
  return 1;
}

int Index(lua_State* lua) {
  const FieldInfo* field = nullptr;
  if (const MemberKeys::Member* member = FindMember(lua)) {
    if (!member->field) {
      lua_rawgeti(lua, LUA_REGISTRYINDEX, member->reference);
      return 1;
    }
    field = member->field;
  } else {
    const int found = PushMember(lua);
    if (found == LUA_TNIL) return Fallback(lua, "__index", 2);
    if (found != LUA_TLIGHTUSERDATA) return 1;
    field = static_cast<const FieldInfo*>(lua_touserdata(lua, -1));
  }

  const Box& box = SelfBox(lua);
  AsMember(*box.type, field->name, [&] {
    AnyValue holder;
    const ValueView value = field->Get(SelfFor(*field, box), holder);
    if (field->type->kind == ValueKind::Event) {
      PushValue(lua, ViewOf(ScriptEvent{{value, box.id, Binding::Hold(lua, 1)}}));
    } else if (field->type->kind == ValueKind::Map && field->locate && IsAssignable(*field)) {
      PushLiveMap(lua, {value, box.id, Binding::Hold(lua, 1)});
    } else {
      PushValue(lua, value);
    }
  });
  return 1;
}

int NewIndex(lua_State* lua) {
  const FieldInfo* field = nullptr;
  if (const MemberKeys::Member* member = FindMember(lua)) {
    field = member->field;
  } else {
    if (PushMember(lua) == LUA_TNIL) return Fallback(lua, "__newindex", 3);
    field = static_cast<const FieldInfo*>(lua_touserdata(lua, -1));
  }

  const Box& box = SelfBox(lua);
  if (!field || !IsAssignable(*field)) {
    throw Error("{}.{} cannot be assigned", box.type->name, lua_tostring(lua, 2));
  }
  AsMember(*box.type, field->name, [&] {
    // A record of the very type, such as a new vector, is set straight from its box.
    const Box* given = ToBox(lua, 3);
    const ValueType& type = *field->type;
    if (given && given->kind == Box::Kind::Record && type.kind == ValueKind::Record &&
        type.isTrivial && given->type == type.Described()) {
      return field->Set(SelfFor(*field, box), {&type, given->self});
    }
    const AnyValue value(*field->type);
    RequireValue(lua, 3, value.View(), "the value");
    field->Set(SelfFor(*field, box), value.View());
  });
  return 0;
}

int ToText(lua_State* lua) {
  const Box& box = SelfBox(lua);
  std::string text = DescribeValue(lua, 1);
  if (box.kind == Box::Kind::Record || box.kind == Box::Kind::Shared) {
    std::vector<std::string> values;
    for (const FieldInfo& field : box.type->fields) {
      if (!field.locate || field.type->kind != ValueKind::Float) continue;
      AnyValue unused;
      values.push_back(FormatNumber(field.Get(box.self, unused).As<float>()));
    }
    text += '(' + Join(values, ", ") + ')';
  }
  lua_pushlstring(lua, text.data(), text.size());
  return 1;
}

/// `Class(...)` of a class without constructors: a record from its fields in order.
int Construct(lua_State* lua) {
  const TypeInfo& type = *SelfBox(lua).type;
  lua_remove(lua, 1);
  if (!type.makeShared) throw Error("a script cannot make a {}", type.name);

  // One table is the fields by name; anything else is gathered into one.
  const int count = lua_gettop(lua);
  if (count != 1 || !lua_istable(lua, 1)) {
    lua_createtable(lua, count, 0);
    lua_insert(lua, 1);
    for (int i = count; i > 0; --i) {
      lua_rawseti(lua, 1, i);
    }
  }
  const SharedValue record{&type, type.makeShared()};
  if (!ReadFields(lua, 1, type, record.object.get())) {
    throw Error("{}: the arguments do not suit its fields", type.name);
  }
  PushShared(lua, record);
  return 1;
}

/// Lua passes a unary operator's operand twice, and compares any two userdata.
int CallOperator(lua_State* lua) {
  const bool isUnary = lua_toboolean(lua, lua_upvalueindex(2));
  const Box* other = ToBox(lua, 2);
  if (!isUnary && (!other || !ToBox(lua, 1) || other->type != ToBox(lua, 1)->type)) return 0;
  lua_pushvalue(lua, lua_upvalueindex(1));
  lua_insert(lua, 1);
  lua_settop(lua, isUnary ? 2 : 3);
  lua_call(lua, isUnary ? 1 : 2, 1);
  return 1;
}

std::map<std::string, Overloads> ScriptedMethods(const TypeInfo& type) {
  std::map<std::string, Overloads> byName;
  for (const MethodInfo& method : type.methods) {
    if (!(method.flags & Scripted)) continue;
    byName[method.name].type = &type;
    byName[method.name].methods.push_back(&method);
  }
  return byName;
}

/// Pushes a table of the members by name: functions, enum values, and pointers to fields.
void PushMembers(lua_State* lua, const TypeInfo& type, bool isForClass) {
  lua_newtable(lua);
  for (const FieldInfo& field : type.fields) {
    if (!(field.flags & Scripted) || (isForClass && !field.isStatic)) continue;
    lua_pushlightuserdata(lua, const_cast<FieldInfo*>(&field));
    lua_setfield(lua, -2, field.name.c_str());
  }
  for (auto& [name, overloads] : ScriptedMethods(type)) {
    if (isForClass && name.starts_with("__")) continue;
    PushMethod(lua, std::move(overloads));
    lua_setfield(lua, -2, name.c_str());
  }
  for (const EnumValue& value : type.enumValues) {
    lua_pushinteger(lua, value.value);
    lua_setfield(lua, -2, value.name.c_str());
  }
}

/// The members of the members table on top of the stack, by the strings that it keeps as their
/// names: a name described twice has one key there, whatever strings were set under it.
std::vector<MemberKeys::Member> MembersOf(lua_State* lua) {
  std::vector<MemberKeys::Member> members;
  const int table = lua_gettop(lua);
  lua_pushnil(lua);
  while (lua_next(lua, table)) {
    const void* key = lua_topointer(lua, -2);
    if (lua_type(lua, -1) == LUA_TLIGHTUSERDATA) {
      members.push_back({key, static_cast<const FieldInfo*>(lua_touserdata(lua, -1))});
      lua_pop(lua, 1);
    } else {
      members.push_back({key, nullptr, luaL_ref(lua, LUA_REGISTRYINDEX)});
    }
  }
  return members;
}

void SetFunction(lua_State* lua, int table, const char* name, lua_CFunction function) {
  lua_pushcfunction(lua, function);
  lua_setfield(lua, table, name);
}

/// Copies the operators from the members table, on top of the stack, into the metatable.
void SetOperators(lua_State* lua, int metatable) {
  for (const char* name : {"__add", "__sub", "__mul", "__div"}) {
    lua_getfield(lua, -1, name);
    lua_setfield(lua, metatable, name);
  }
  for (const std::string_view name : {"__unm", "__len", "__eq"}) {
    if (lua_getfield(lua, -1, name.data()) != LUA_TNIL) {
      lua_pushboolean(lua, name != "__eq");
      lua_pushcclosure(lua, CallOperator, 2);
    }
    lua_setfield(lua, metatable, name.data());
  }
}

void PushNewMetatable(lua_State* lua, const TypeInfo& type, bool isForClass) {
  luaL_checkstack(lua, 8, nullptr);
  lua_newtable(lua);
  const int metatable = lua_gettop(lua);
  lua_pushstring(lua, type.name.c_str());
  lua_setfield(lua, metatable, "__metatable");
  SetFunction(lua, metatable, "__tostring", Edge<ToText>);

  PushMembers(lua, type, isForClass);
  MemberKeys& keys = Binding::Of(lua).memberKeys.emplace_back(MembersOf(lua));
  SetOperators(lua, metatable);
  lua_pushvalue(lua, -1);
  lua_pushlightuserdata(lua, &keys);
  lua_pushcclosure(lua, Edge<Index>, 2);
  lua_setfield(lua, metatable, "__index");
  lua_pushlightuserdata(lua, &keys);
  lua_pushcclosure(lua, Edge<NewIndex>, 2);
  lua_setfield(lua, metatable, "__newindex");
}

/// Pushes the registry's entry for `key`, which `make` pushes the first time.
template <class Map, class Key, class Make>
void PushCached(lua_State* lua, Map& references, const Key& key, Make make) {
  auto found = references.find(key);
  if (found == references.end()) {
    make();
    found = references.emplace(key, luaL_ref(lua, LUA_REGISTRYINDEX)).first;
  }
  lua_rawgeti(lua, LUA_REGISTRYINDEX, found->second);
}

/// The registry's reference to the metatable of instances of `type`, made the first time.
[[gnu::noinline]] int InstanceMetatable(lua_State* lua, const TypeInfo& type,
                                        bool needsCollecting) {
  auto& references = Binding::Of(lua).metatables[needsCollecting];
  // Finalizers slow Lua's collector down, so vectors and object handles do without.
  PushCached(lua, references, &type, [&] {
    PushNewMetatable(lua, type, false);
    if (needsCollecting) SetFunction(lua, lua_gettop(lua), "__gc", CollectBox);
  });
  lua_pop(lua, 1);
  return references.at(&type);
}

}  // namespace

MemberKeys::MemberKeys(std::vector<Member> members) {
  int bits = 1;
  while ((size_t{1} << bits) < 2 * members.size())
    ++bits;
  slots.resize(size_t{1} << bits);
  mask = slots.size() - 1;
  shift = 64 - bits;
  for (const Member& member : members) {
    size_t slot = SlotOf(member.key);
    while (slots[slot].key)
      slot = (slot + 1) & mask;
    slots[slot] = member;
  }
}

void PushClass(lua_State* lua, const TypeInfo& type) {
  PushCached(lua, Binding::Of(lua).classes, &type, [&] {
    NewBox(lua, Box::Kind::Class, &type);
    PushNewMetatable(lua, type, true);
    if (type.constructors.empty()) {
      SetFunction(lua, lua_gettop(lua), "__call", Edge<Construct>);
    } else {
      // Built once, since vectors and colours are made all the time.
      Overloads overloads{&type, {}};
      for (const MethodInfo& constructor : type.constructors) {
        overloads.methods.push_back(&constructor);
      }
      PushMethod(lua, std::move(overloads), true);
      lua_setfield(lua, -2, "__call");
    }
    lua_setmetatable(lua, -2);
  });
}

void SetInstanceMetatable(lua_State* lua, const TypeInfo& type, bool needsCollecting) {
  auto& [lastType, lastReference] = Binding::Of(lua).lastMetatable[needsCollecting];
  if (lastType != &type) {
    lastReference = InstanceMetatable(lua, type, needsCollecting);
    lastType = &type;
  }
  lua_rawgeti(lua, LUA_REGISTRYINDEX, lastReference);
  lua_setmetatable(lua, -2);
}

void PushInstanceMetatable(lua_State* lua, const TypeInfo& type, bool needsCollecting) {
  lua_rawgeti(lua, LUA_REGISTRYINDEX, InstanceMetatable(lua, type, needsCollecting));
}

}  // namespace velkor
