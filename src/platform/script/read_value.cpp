// Lua values to C++.

#include "platform/core/vector.h"
#include "platform/scene/routine.h"
#include "platform/script/live_fields.h"

namespace velkor {
namespace {

/// A table that contains itself must end in an error, not in a stack overflow.
constexpr int kMaxStackGrowth = 400;

/// Reads the value on top of the stack and pops it.
bool ReadTop(lua_State* lua, ValueView value) {
  // The height is tested before the read. Each nested list leaves its element on the stack, so a
  // table that contains itself climbs one slot a level until it reaches 400, where the read fails
  // and the levels unwind. The value is popped whether it suited or not.
  const bool suits = lua_gettop(lua) < kMaxStackGrowth && ReadValue(lua, lua_gettop(lua), value);
  lua_pop(lua, 1);
  return suits;
}

bool ReadInteger(lua_State* lua, int index, ValueView value, Match match) {
  const auto& type = value.type->As<IntegerType>();
  // Only Lua's integer subtype takes this path. The `/` operator gives a float even for 6 / 2, so
  // 3.0 goes on below, where an exact match refuses it.
  if (lua_isinteger(lua, index)) return type.Set(value.address, lua_tointeger(lua, index));
  if (match == Match::Exact || lua_type(lua, index) != LUA_TNUMBER) return false;
  // Scripts divide freely, so a fraction is dropped rather than refused.
  const double number = lua_tonumber(lua, index);
  return Convert(ViewOf(number), value);
}

bool ReadText(lua_State* lua, int index, std::string& text, Match match) {
  const int type = lua_type(lua, index);
  if (type != LUA_TSTRING && (type != LUA_TNUMBER || match == Match::Exact)) return false;
  size_t size = 0;
  // luaL_tolstring pushes a new string and leaves the value at `index` alone. lua_tolstring would
  // turn a number into text in place, and when that number is a key, as in ReadMap, the following
  // lua_next would lose its way.
  const char* bytes = luaL_tolstring(lua, index, &size);
  text.assign(bytes, size);
  lua_pop(lua, 1);
  return true;
}

bool ReadShortForm(lua_State* lua, int index, const MethodInfo& shortForm, void* self) {
  const AnyValue holder(*shortForm.parameters[0].type);
  const ValueView argument = holder.View();
  const bool isText = argument.type->kind == ValueKind::Text;
  // Text must match exactly here, or a number would pass for the text of a short form.
  if (!ReadValue(lua, index, argument, isText ? Match::Exact : Match::Loose)) return false;
  shortForm.Invoke(nullptr, &argument.address, self);
  return true;
}

bool ReadRecord(lua_State* lua, int index, ValueView value, Match match) {
  const TypeInfo& type = *value.type->Described();
  const Box* box = ToBox(lua, index);
  // Only a value's box holds one: a class's, such as Vector2 itself, holds none.
  if (box && box->kind != Box::Kind::Record && box->kind != Box::Kind::Shared) box = nullptr;
  if (box) {
    // A box of another type that casts to the wanted one, such as a derived type, is copied from
    // its cast address; a null result leaves the looser forms below to be tried.
    if (const void* source = box->type->CastTo(type, box->self)) {
      value.type->Copy(value.address, source);
      return true;
    }
  }
  // An exact match accepts nothing but a box that casts. Below, the order is short form, then the
  // other size of vector, then a table of fields.
  if (match == Match::Exact || lua_isnoneornil(lua, index)) return false;
  if (type.shortForm && ReadShortForm(lua, index, *type.shortForm, value.address)) return true;
  // Scripts mix the two sizes of vector freely.
  if (box && box->type == &TypeOf<Vector2>() && &type == &TypeOf<Vector3>()) {
    value.As<Vector3>() = Vector3(*static_cast<Vector2*>(box->self));
    return true;
  }
  if (box && box->type == &TypeOf<Vector3>() && &type == &TypeOf<Vector2>()) {
    value.As<Vector2>() = static_cast<Vector3*>(box->self)->XY();
    return true;
  }
  // Fields that the table leaves out keep what the target already had.
  return lua_istable(lua, index) && ReadFields(lua, index, type, value.address);
}

bool ReadReference(lua_State* lua, int index, ValueView value) {
  const auto& type = value.type->As<ReferenceType>();
  if (lua_isnoneornil(lua, index)) return type.Set(value.address, nullptr);
  const Box* box = ToBox(lua, index);
  Object* object = box && box->kind == Box::Kind::Object ? Object::Resolve(box->id) : nullptr;
  // Nil was stored as null above, but a box whose object no longer resolves fails the read, so a
  // script cannot pass a dead object off as nil.
  return object && type.Set(value.address, object);
}

bool ReadShared(lua_State* lua, int index, ValueView value) {
  const auto& type = value.type->As<SharedType>();
  if (lua_isnoneornil(lua, index)) return type.Set(value.address, {});
  Box* box = ToBox(lua, index);
  if (box && box->kind == Box::Kind::Shared) {
    // The same object is shared and not copied, so script and C++ see each other's changes.
    return type.Set(value.address, {box->type, static_cast<Share*>(box->Payload())->object});
  }
  const TypeInfo& described = *type.Described();
  if (!lua_istable(lua, index) || !described.makeShared) return false;
  const SharedValue made{&described, described.makeShared()};
  // The new object is filled before it is stored, so a table that does not suit leaves the target
  // as it was.
  return ReadFields(lua, index, described, made.object.get()) && type.Set(value.address, made);
}

bool ReadList(lua_State* lua, int index, ValueView value) {
  constexpr size_t kMaxLength = 1 << 24;
  const auto& list = value.type->As<ListType>();
  if (!lua_istable(lua, index)) return false;
  const size_t size = lua_rawlen(lua, index);
  // The limit is 16,777,216 elements, tested before Reset is asked to make room. Only slots 1 to
  // `size` are read, so {1, 2, x = 3} gives two elements and x is ignored.
  if (size > kMaxLength || !list.Reset(value.address, size)) return false;
  for (size_t i = 0; i < size; ++i) {
    lua_rawgeti(lua, index, static_cast<lua_Integer>(i) + 1);
    if (!ReadTop(lua, list.At(value.address, i))) return false;
  }
  return true;
}

bool ReadOptional(lua_State* lua, int index, ValueView value, Match match) {
  const auto& optional = value.type->As<ListType>();
  const bool isGiven = !lua_isnoneornil(lua, index);
  // Only nil counts as not given, so an optional bool can hold false. The element must exist
  // before it is read in place.
  optional.Reset(value.address, isGiven ? 1 : 0);
  return !isGiven || ReadValue(lua, index, optional.At(value.address, 0), match);
}

bool ReadMap(lua_State* lua, int index, ValueView value) {
  // A live map has to be caught first, as the table test below would refuse it if it is no table.
  if (const ValueView live = ToLiveMap(lua, index); live.type) return Convert(live, value);
  const auto& map = value.type->As<MapType>();
  if (!lua_istable(lua, index)) return false;
  map.Clear(value.address);
  // There is no step expression because ReadTop pops the value and leaves the key on top, which is
  // what lua_next needs.
  for (lua_pushnil(lua); lua_next(lua, index);) {
    const AnyValue key(map.Key());
    if (!ReadValue(lua, lua_gettop(lua) - 1, key.View())) {
      lua_pop(lua, 2);
      return false;
    }
    if (!ReadTop(lua, map.Insert(value.address, key.View().address))) {
      // ReadTop has already popped the value, so only the key is left; after a failed key both are
      // still there.
      lua_pop(lua, 1);
      return false;
    }
  }
  return true;
}

bool ReadCallback(lua_State* lua, int index, ValueView value) {
  const bool isFunction = lua_isfunction(lua, index);
  if (!isFunction && !lua_isnoneornil(lua, index)) return false;
  // The callback keeps a held reference to the function; nil sets an empty callback.
  const ScriptValue function = Binding::Hold(lua, index);
  value.type->As<CallbackType>().Set(value.address,
                                     isFunction ? Binding::AsCallable(function) : nullptr);
  return true;
}

/// A class is its global, or its name as text.
bool ReadClass(lua_State* lua, int index, const TypeInfo*& type) {
  const bool isName = lua_type(lua, index) == LUA_TSTRING;
  if (isName) lua_getglobal(lua, lua_tostring(lua, index));
  const Box* box = ToBox(lua, isName ? -1 : index);
  type = box && box->kind == Box::Kind::Class ? box->type : nullptr;
  // The global found by name is popped only after the box has been looked at, which needs it at
  // -1.
  if (isName) lua_pop(lua, 1);
  return type != nullptr;
}

bool ReadOpaque(lua_State* lua, int index, ValueView value) {
  if (value.type == &ValueTypeOf<ScriptValue>()) {
    value.As<ScriptValue>() = Binding::Hold(lua, index);
    return true;
  }
  Routine* routine = ToOpaque<Routine>(lua, index);
  if (!routine || value.type != &ValueTypeOf<Routine>()) return false;
  // The routine moves out of the script's box, so it can be handed over only once.
  value.As<Routine>() = std::move(*routine);
  return true;
}

bool ReadCompound(lua_State* lua, int index, ValueView value, Match match) {
  // The readers push values while they still use `index`. With -1, the nil pushed for lua_next
  // would itself become the table.
  index = lua_absindex(lua, index);
  luaL_checkstack(lua, 4, nullptr);
  switch (value.type->kind) {
    case ValueKind::Text:
      return ReadText(lua, index, value.As<std::string>(), match);
    case ValueKind::Record:
      return ReadRecord(lua, index, value, match);
    case ValueKind::Shared:
      return ReadShared(lua, index, value);
    case ValueKind::List:
      return ReadList(lua, index, value);
    case ValueKind::Optional:
      return ReadOptional(lua, index, value, match);
    case ValueKind::Map:
      return ReadMap(lua, index, value);
    case ValueKind::Callback:
      return ReadCallback(lua, index, value);
    case ValueKind::Type:
      return ReadClass(lua, index, value.As<const TypeInfo*>());
    default:
      return ReadOpaque(lua, index, value);
  }
}

}  // namespace

// Fills fields from a table by position or by name, and counts entries to catch those that belong
// to no field. With fields x and y, {1, y = 2} starts at two unread: slot 1 gives x, slot 2 is nil
// so y is found by name, and none remain. {x = 1, z = 5} leaves one unread and fails, as does {5,
// x = 6}, where slot 1 wins. `index` must be absolute.
bool ReadFields(lua_State* lua, int index, const TypeInfo& type, void* self) {
  lua_Integer position = 0;
  lua_Integer unread = 0;
  for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
    ++unread;
  }

  bool suits = true;
  for (const FieldInfo& field : type.fields) {
    if (!IsAssignable(field) || field.isStatic) continue;
    // The position advances even for a field given by name, so a slot's number depends only on the
    // order of the assignable fields.
    if (lua_rawgeti(lua, index, ++position) == LUA_TNIL) {
      lua_pop(lua, 1);
      lua_pushstring(lua, field.name.c_str());
      lua_rawget(lua, index);
    }
    if (lua_isnil(lua, -1)) {
      lua_pop(lua, 1);
      continue;
    }
    --unread;
    // Edit must run the callback exactly once, since the ReadTop inside it pops the value. `&=`
    // does not short-circuit, so later fields are still read and popped after a mismatch.
    field.Edit(self, [&](ValueView target) { suits &= ReadTop(lua, target); });
  }
  return suits && unread == 0;
}

bool ReadValue(lua_State* lua, int index, const ValueView& value, Match match) {
  switch (value.type->kind) {
    case ValueKind::Bool:
      // The target is written before the type is judged: nil stores false and returns false. After
      // a failed read its content means nothing.
      value.As<bool>() = lua_toboolean(lua, index);
      return lua_isboolean(lua, index);
    case ValueKind::Integer:
    case ValueKind::Enum:
      return ReadInteger(lua, index, value, match);
    case ValueKind::Float:
      value.As<float>() = static_cast<float>(lua_tonumberx(lua, index, nullptr));
      // The string "5" converts to 5 above but is refused here, whatever `match` says.
      return lua_type(lua, index) == LUA_TNUMBER;
    case ValueKind::Double:
      value.As<double>() = lua_tonumberx(lua, index, nullptr);
      return lua_type(lua, index) == LUA_TNUMBER;
    case ValueKind::Reference:
      return ReadReference(lua, index, value);
    default:
      return ReadCompound(lua, index, value, match);
  }
}

void RequireValue(lua_State* lua, int index, ValueView value, std::string_view what) {
  if (ReadValue(lua, index, value)) return;
  throw Error("{}: expected {}, got {}", what, value.type->Name(), DescribeValue(lua, index));
}

std::string DescribeValue(lua_State* lua, int index) {
  if (lua_isnoneornil(lua, index)) return "nil";
  if (lua_type(lua, index) == LUA_TSTRING) return "text";
  if (lua_type(lua, index) == LUA_TNUMBER) return fmt::format("{}", lua_tonumber(lua, index));
  if (lua_istable(lua, index)) return "a table of other contents";

  const Box* box = ToBox(lua, index);
  // Opaque boxes carry no type, so they too are described by Lua's own type name.
  if (!box || !box->type) return luaL_typename(lua, index);
  if (box->kind == Box::Kind::Class) return "the class " + box->type->name;
  return (box->Self() ? "" : "a destroyed ") + box->type->name;
}

}  // namespace velkor
