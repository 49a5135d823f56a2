#include "platform/script/lua_state.h"

#include "platform/core/text.h"
#include "platform/core/type_registry.h"
#include "platform/script/binding.h"

namespace velkor {
namespace {

void LoadChunk(lua_State* lua, std::string_view source, const std::string& name) {
  const std::string chunkName = '@' + name;
  if (luaL_loadbuffer(lua, source.data(), source.size(), chunkName.c_str()) != LUA_OK) {
    lua_error(lua);
  }
}

int Print(lua_State* lua) {
  std::vector<std::string> pieces;
  for (int i = 1, count = lua_gettop(lua); i <= count; ++i) {
    pieces.emplace_back(luaL_tolstring(lua, i, nullptr));
    lua_pop(lua, 1);
  }
  Log::Info("{}", Join(pieces, "\t"));
  return 0;
}

int IsAlive(lua_State* lua) {
  const Box* box = ToBox(lua, 1);
  lua_pushboolean(lua, box ? box->Self() != nullptr : !lua_isnoneornil(lua, 1));
  return 1;
}

int SearchChunk(lua_State* lua) {
  const std::string name = luaL_checkstring(lua, 1);
  const std::optional<std::string> source = Binding::Of(lua).loader(name);
  if (source) {
    LoadChunk(lua, *source, name);
  } else {
    lua_pushfstring(lua, "no chunk '%s'", name.c_str());
  }
  return 1;
}

}  // namespace

LuaState::LuaState() : binding(std::make_shared<Binding>()) {
  binding->Protected([](lua_State* lua) {
    luaL_openlibs(lua);
    lua_register(lua, "print", Edge<Print>);
    lua_register(lua, "IsAlive", IsAlive);
  });
}

LuaState::~LuaState() {
  binding->isClosed = true;
}

void LuaState::Bind(const TypeInfo& type) {
  binding->Protected([&](lua_State* lua) {
    PushClass(lua, type);
    lua_setglobal(lua, type.name.c_str());
  });
}

void LuaState::BindAll(const TypeRegistry& registry) {
  for (const TypeInfo* type : registry.All()) {
    Bind(*type);
  }
}

void LuaState::SetLoader(Loader loader) {
  binding->loader = std::move(loader);
  binding->Protected([](lua_State* lua) {
    // The first searcher, which serves package.preload, stays.
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "searchers");
    lua_pushcfunction(lua, Edge<SearchChunk>);
    lua_seti(lua, -2, 2);
    for (lua_Integer i = luaL_len(lua, -1); i > 2; --i) {
      lua_pushnil(lua);
      lua_seti(lua, -2, i);
    }
  });
}

ScriptValue LuaState::Compile(std::string_view source, const std::string& name) {
  ScriptValue chunk;
  binding->Protected([&](lua_State* lua) {
    LoadChunk(lua, source, name);
    chunk = Binding::Hold(lua, -1);
  });
  return chunk;
}

ScriptValue LuaState::Run(std::string_view source, const std::string& name) {
  return Compile(source, name).Call<ScriptValue>();
}

ScriptValue LuaState::Global(const std::string& name) const {
  ScriptValue value;
  binding->Protected([&](lua_State* lua) {
    lua_getglobal(lua, name.c_str());
    value = Binding::Hold(lua, -1);
  });
  return value;
}

void LuaState::AssignGlobal(const std::string& name, ValueView value) {
  binding->Protected([&](lua_State* lua) {
    PushValue(lua, value);
    lua_setglobal(lua, name.c_str());
  });
}

}  // namespace velkor
