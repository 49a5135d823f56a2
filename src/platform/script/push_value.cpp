// C++ values to Lua.

#include "platform/scene/routine.h"
#include "platform/script/binding.h"

namespace velkor {
namespace {

void* Fill(Box& box, const ValueType& payloadType) {
  payloadType.Construct(box.Payload());
  // The payload type is recorded only after Construct has returned, and only for a type that isn't
  // trivial.
  if (!payloadType.isTrivial) box.payloadType = &payloadType;
  return box.Payload();
}

/// Pushes the box that the weak table has under `key`, or a new one from `make`.
template <class Make>
void PushKnownBox(lua_State* lua, int table, lua_Integer key, Make make) {
  // While the table still has the box, pushing the same key again gives the script the same box,
  // so `==` and use as a table key go by identity. `make` must leave exactly one new value on top:
  // with table, box and copy on the stack, -3 is the table, which is finally taken out from under
  // the box.
  lua_rawgeti(lua, LUA_REGISTRYINDEX, table);
  if (lua_rawgeti(lua, -1, key) == LUA_TNIL) {
    lua_pop(lua, 1);
    make();
    lua_pushvalue(lua, -1);
    lua_rawseti(lua, -3, key);
  }
  lua_remove(lua, -2);
}

void PushObject(lua_State* lua, ValueView value) {
  Object* object = value.type->As<ReferenceType>().Get(value.address);
  if (!object) return lua_pushnil(lua);
  PushKnownBox(lua, Binding::Of(lua).objectBoxes, object->Id().Key(), [&] {
    const TypeInfo& type = DynamicType(typeid(*object), *value.type->Described());
    // The box stores the object's id and no pointer; ReadReference has to resolve it again at each
    // read.
    NewBox(lua, Box::Kind::Object, &type).id = object->Id();
    SetInstanceMetatable(lua, type, false);
  });
}

void PushRecord(lua_State* lua, ValueView value) {
  // The script gets a copy, so its changes to the box do not reach the C++ value.
  value.type->Copy(PushNewRecord(lua, *value.type), value.address);
}

void PushList(lua_State* lua, ValueView value) {
  const auto& list = value.type->As<ListType>();
  const size_t size = list.Size(value.address);
  // An optional is a list of no or one element, and goes over as nil or as the bare element, with
  // no table around it.
  if (list.kind == ValueKind::Optional) {
    return size == 0 ? lua_pushnil(lua) : PushValue(lua, list.At(value.address, 0));
  }
  lua_createtable(lua, static_cast<int>(size), 0);
  for (size_t i = 0; i < size; ++i) {
    PushValue(lua, list.At(value.address, i));
    lua_rawseti(lua, -2, static_cast<lua_Integer>(i) + 1);
  }
}

void PushMap(lua_State* lua, ValueView value) {
  lua_newtable(lua);
  value.type->As<MapType>().ForEach(value.address, [lua](ValueView key, ValueView element) {
    PushValue(lua, key);
    PushValue(lua, element);
    // Takes both the key and the element off the stack, so the table is on top again for the next
    // pair. Lua raises an error for a nil key.
    lua_rawset(lua, -3);
  });
}

void PushRoutine(lua_State* lua, ValueView value) {
  static constexpr luaL_Reg kMetamethods[] = {{"__gc", CollectBox}, {nullptr, nullptr}};
  // The routine is moved out of the caller's value, which no longer holds it afterwards.
  PushOpaque(lua, *value.type, kMetamethods).As<Routine>() = std::move(value.As<Routine>());
}

void PushCompound(lua_State* lua, ValueView value) {
  // Nested lists, maps and optionals come back through here, and Lua promises a C function only 20
  // free slots, so each level reserves its own.
  luaL_checkstack(lua, 8, nullptr);
  switch (value.type->kind) {
    case ValueKind::Record:
      return PushRecord(lua, value);
    case ValueKind::Reference:
      return PushObject(lua, value);
    case ValueKind::Shared:
      return PushShared(lua, value.type->As<SharedType>().Get(value.address));
    case ValueKind::List:
    case ValueKind::Optional:
      return PushList(lua, value);
    case ValueKind::Map:
      return PushMap(lua, value);
    case ValueKind::Type:
      if (const TypeInfo* type = value.As<const TypeInfo*>()) return PushClass(lua, *type);
      return lua_pushnil(lua);
    default:
      // Opaque types are told apart by the address of their ValueType. What matches neither ends
      // in the error, as a callback does: ReadCallback can set one, but nothing here turns it back
      // into a Lua function.
      if (value.type == &ValueTypeOf<Routine>()) return PushRoutine(lua, value);
      if (value.type == &ValueTypeOf<ScriptValue>()) {
        return Binding::Push(lua, value.As<ScriptValue>());
      }
      throw Error("a script can set this {} but not read it", value.type->Name());
  }
}

}  // namespace

void* PushNewRecord(lua_State* lua, const ValueType& type, int metatable) {
  const TypeInfo& described = *type.Described();
  Box& box = NewBox(lua, Box::Kind::Record, &described, type.size);
  // Filled before any metatable is set, because Lua can finalise a userdata once it has a
  // metatable with __gc.
  box.self = Fill(box, type);
  if (metatable) {
    // The new box is already on the stack here, so `metatable` must be an absolute index; 0, which
    // is no valid index, means that none was given.
    lua_pushvalue(lua, metatable);
    lua_setmetatable(lua, -2);
  } else {
    SetInstanceMetatable(lua, described, !type.isTrivial);
  }
  return box.self;
}

void PushShared(lua_State* lua, const SharedValue& shared) {
  if (!shared.object) return lua_pushnil(lua);
  // The address can serve as the key because the box's Share owns the object: while the box lives,
  // no other object can take that address. Until then later pushes also keep the type of the
  // first.
  const auto address = reinterpret_cast<lua_Integer>(shared.object.get());
  PushKnownBox(lua, Binding::Of(lua).sharedBoxes, address, [&] {
    Box& box = NewBox(lua, Box::Kind::Shared, shared.type, sizeof(Share));
    box.self = shared.object.get();
    static_cast<Share*>(Fill(box, ValueTypeOf<Share>()))->object = shared.object;
    SetInstanceMetatable(lua, *shared.type, true);
  });
}

ValueView PushOpaque(lua_State* lua, const ValueType& type, const luaL_Reg* metamethods) {
  Box& box = NewBox(lua, Box::Kind::Opaque, nullptr, type.size);
  box.self = Fill(box, type);
  // The metatable is made once for each type name and found in the registry after that, so
  // `metamethods` counts only on the first push.
  if (luaL_newmetatable(lua, type.Name().c_str())) {
    luaL_setfuncs(lua, metamethods, 0);
    // As for the classes: a script that took __gc away would leak every later box.
    lua_pushstring(lua, type.Name().c_str());
    lua_setfield(lua, -2, "__metatable");
  }
  lua_setmetatable(lua, -2);
  return {&type, box.self};
}

// Callers such as PushMap count on one stack slot for each call.
void PushValue(lua_State* lua, ValueView value) {
  switch (value.type->kind) {
    case ValueKind::Bool:
      return lua_pushboolean(lua, value.As<bool>());
    case ValueKind::Integer:
    case ValueKind::Enum:
      return lua_pushinteger(lua, value.type->As<IntegerType>().Get(value.address));
    case ValueKind::Float:
      return lua_pushnumber(lua, value.As<float>());
    case ValueKind::Double:
      return lua_pushnumber(lua, value.As<double>());
    case ValueKind::Text:
      // The size is passed along so that text with zero bytes arrives whole.
      lua_pushlstring(lua, value.As<std::string>().data(), value.As<std::string>().size());
      return;
    default:
      return PushCompound(lua, value);
  }
}

}  // namespace velkor
