/*
 * Gives scripts maps and events that they change in place rather than as copies. A LiveField
 * carries the value's address with its owner's id, and each operation here gets that address
 * through LiveField::Value, which checks the owner first. Maps go out as opaque userdata whose
 * metamethods read, write, count and walk the native map through its MapType. Events go out as a
 * ScriptEvent, whose methods pass subscriptions on to the EventType.
 */
#include "platform/script/live_fields.h"

#include "platform/core/type_builder.h"

namespace velkor {
namespace {

struct MapView {
  static constexpr const char* kOpaqueName = "map";

  LiveField field;
};

ValueView MapArgument(lua_State* lua) {
  const ValueView map = ToLiveMap(lua, 1);
  if (!map.type) throw Error("expected a map, got {}", DescribeValue(lua, 1));
  return map;
}

int GetEntry(lua_State* lua) {
  const ValueView map = MapArgument(lua);
  const auto& type = map.type->As<MapType>();
  const AnyValue key(type.Key());
  // A key that does not convert to the map's key type reads as nil, just like an absent one,
  // whereas SetEntry requires the conversion.
  if (!ReadValue(lua, 2, key.View())) return 0;

  const ValueView entry = type.Find(map.address, key.View().address);
  if (!entry.type) return 0;
  PushValue(lua, entry);
  return 1;
}

int SetEntry(lua_State* lua) {
  const ValueView map = MapArgument(lua);
  const auto& type = map.type->As<MapType>();
  const AnyValue key(type.Key());
  RequireValue(lua, 2, key.View(), "the key");
  if (lua_isnil(lua, 3)) {
    type.Erase(map.address, key.View().address);
    return 0;
  }
  // The value is converted in full before Insert runs, so an error raised by the conversion leaves
  // no new entry behind.
  const AnyValue entry(type.Element());
  RequireValue(lua, 3, entry.View(), "the value");
  type.Element().Copy(type.Insert(map.address, key.View().address).address, entry.View().address);
  return 0;
}

int CountEntries(lua_State* lua) {
  const ValueView map = MapArgument(lua);
  lua_Integer count = 0;
  map.type->As<MapType>().ForEach(map.address, [&](ValueView, ValueView) { ++count; });
  lua_pushinteger(lua, count);
  return 1;
}

/// Its upvalues are a list of keys and values in turn, and how many of those it has given.
int NextEntry(lua_State* lua) {
  // The count lives in the closure, so the loop's own arguments are ignored. With two entries the
  // list holds four items: calls read 1 and 2, then 3 and 4, then 5 and 6, where the nil key ends
  // the loop.
  const lua_Integer given = lua_tointeger(lua, lua_upvalueindex(2));
  lua_pushinteger(lua, given + 2);
  lua_replace(lua, lua_upvalueindex(2));
  lua_rawgeti(lua, lua_upvalueindex(1), given + 1);
  lua_rawgeti(lua, lua_upvalueindex(1), given + 2);
  return 2;
}

/// Walks a snapshot in the map's own order, so the loop may change the map.
int WalkEntries(lua_State* lua) {
  const ValueView map = MapArgument(lua);
  lua_Integer count = 0;
  lua_newtable(lua);
  map.type->As<MapType>().ForEach(map.address, [&](ValueView key, ValueView entry) {
    for (ValueView value : {key, entry}) {
      PushValue(lua, value);
      lua_rawseti(lua, -2, ++count);
    }
  });
  lua_pushinteger(lua, 0);
  lua_pushcclosure(lua, NextEntry, 2);
  return 1;
}

}  // namespace

ValueView LiveField::Value() const {
  // A default id means there is no object to look up, so the check is skipped. Otherwise the id is
  // resolved on every call, before the address can be used.
  if (ownerId != ObjectId() && !Object::Resolve(ownerId)) throw Error("its owner was destroyed");
  return value;
}

void ScriptEvent::Describe(TypeBuilder<ScriptEvent>& type) {
  type.Method<&ScriptEvent::AddListener>("AddListener", Scripted)
      .Method<&ScriptEvent::RemoveListener>("RemoveListener", Scripted)
      .Method<&ScriptEvent::RemoveAllListeners>("RemoveAllListeners", Scripted);
}

int ScriptEvent::AddListener(const ScriptValue& function) const {
  if (!function.IsFunction()) throw Error("expected a function");
  const ValueView event = field.Value();
  return event.type->As<EventType>().Subscribe(event.address, Binding::AsCallable(function));
}

void ScriptEvent::RemoveListener(int id) const {
  const ValueView event = field.Value();
  event.type->As<EventType>().Unsubscribe(event.address, id);
}

void ScriptEvent::RemoveAllListeners() const {
  const ValueView event = field.Value();
  event.type->As<EventType>().Clear(event.address);
}

void PushLiveMap(lua_State* lua, LiveField field) {
  static constexpr luaL_Reg kMetamethods[] = {
      {"__index", Edge<GetEntry>},    {"__newindex", Edge<SetEntry>}, {"__len", Edge<CountEntries>},
      {"__pairs", Edge<WalkEntries>}, {"__gc", CollectBox},           {nullptr, nullptr}};
  PushOpaque(lua, ValueTypeOf<MapView>(), kMetamethods).As<MapView>().field = std::move(field);
}

ValueView ToLiveMap(lua_State* lua, int index) {
  const MapView* view = ToOpaque<MapView>(lua, index);
  // A value of another kind gives a view with a null type, which MapArgument tests for; a map
  // whose owner is gone throws instead.
  return view ? view->field.Value() : ValueView();
}

}  // namespace velkor
