/*
 * Lets C++ keep Lua values and use them from outside Lua. A held value is a slot in Lua's registry
 * together with a weak pointer to the Binding, so it does not keep the machine alive, and copies
 * share one slot. Methods that touch Lua check that the state is open, then work inside Protected:
 * they push the value, use the stack and hold or convert what results.
 */
#include "platform/script/script_value.h"

#include "platform/script/binding.h"

namespace velkor {

ScriptValue::Held::~Held() {
  // Uses the lock and not Open, so the slot is also given back when the state is closed but its
  // Binding still exists.
  if (const auto open = binding.lock()) luaL_unref(open->Main(), LUA_REGISTRYINDEX, reference);
}

std::shared_ptr<Binding> ScriptValue::Held::Open() const {
  std::shared_ptr<Binding> open = binding.lock();
  return open && !open->isClosed ? open : nullptr;
}

ScriptValue::operator bool() const {
  return held && held->Open();
}
bool ScriptValue::IsTable() const {
  return *this && held->luaType == LUA_TTABLE;
}
bool ScriptValue::IsFunction() const {
  return *this && held->luaType == LUA_TFUNCTION;
}

ScriptValue ScriptValue::operator[](const std::string& key) const {
  ScriptValue entry;
  if (!*this) return entry;
  held->Open()->Protected([&](lua_State* lua) {
    Binding::Push(lua, *this);
    lua_getfield(lua, -1, key.c_str());
    entry = Binding::Hold(lua, -1);
  });
  return entry;
}

std::vector<std::pair<std::string, std::string>> ScriptValue::PairsAsText() const {
  if (!IsTable()) throw Error("expected a table");
  std::vector<std::pair<std::string, std::string>> pairs;
  held->Open()->Protected([&](lua_State* lua) {
    const auto textAt = [lua](int index) {
      size_t size = 0;
      // Works on a pushed copy, because converting a number key in place would upset lua_next.
      const char* bytes = luaL_tolstring(lua, index, &size);
      std::string text(bytes, size);
      lua_pop(lua, 1);
      return text;
    };
    Binding::Push(lua, *this);
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
      pairs.emplace_back(textAt(-2), textAt(-1));
    }
  });
  return pairs;
}

void ScriptValue::Invoke(std::span<const ValueView> arguments, ValueView result) const {
  if (!held) throw Error("attempt to call a nil value");
  // After closing, `result` stays as the caller set it, just as it does when the function returns
  // nil.
  if (!*this) return;
  held->Open()->Protected([&](lua_State* lua) {
    luaL_checkstack(lua, static_cast<int>(arguments.size()) + 1, nullptr);
    Binding::Push(lua, *this);
    for (ValueView argument : arguments) {
      PushValue(lua, argument);
    }
    lua_call(lua, static_cast<int>(arguments.size()), 1);
    if (result.type && !lua_isnil(lua, -1)) RequireValue(lua, -1, result, "the function's result");
  });
}

Callable ScriptValue::AsCallable() const {
  // The copy captured here keeps the registry slot for as long as the callable exists.
  return [function = *this](std::span<const ValueView> arguments, ValueView result) {
    function.Invoke(arguments, result);
  };
}

void ScriptValue::ConvertTo(ValueView target) const {
  if (!*this) throw Error("expected {}, got nil", target.type->Name());
  held->Open()->Protected([&](lua_State* lua) {
    Binding::Push(lua, *this);
    RequireValue(lua, -1, target, "the value");
  });
}

}  // namespace velkor
