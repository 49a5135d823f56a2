#include "platform/script/lua_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "platform/core/text.h"
#include "platform/core/type_registry.h"
#include "platform/script/binding.h"

namespace velkor {
namespace {

/// Libraries that scripts get whole.
constexpr luaL_Reg kWholeLibraries[] = {
    {LUA_GNAME, luaopen_base},       {LUA_COLIBNAME, luaopen_coroutine},
    {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
    {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8}};

/// Libraries of which scripts keep only the members named. Scripts come in downloaded bundles, so
/// they get nothing that reaches the device: its files, its programs or native code, nor what
/// could take the binding's own tables apart.
struct PartLibrary {
  const char* name;
  lua_CFunction open;
  std::initializer_list<std::string_view> kept;
};
const PartLibrary kPartLibraries[] = {
    {LUA_OSLIBNAME, luaopen_os, {"time", "clock", "date", "difftime"}},
    {LUA_DBLIBNAME, luaopen_debug, {"traceback"}},
    {LUA_LOADLIBNAME, luaopen_package, {"loaded", "preload", "searchers", "config"}},
};

/// What a trusted chunk sees besides the globals.
constexpr luaL_Reg kDeviceLibraries[] = {{LUA_IOLIBNAME, luaopen_io}, {LUA_OSLIBNAME, luaopen_os}};

/// Globals that scripts do not get: the file-system half of the base library, and io.
constexpr std::string_view kWithheldGlobals[] = {"dofile", "loadfile", LUA_IOLIBNAME};

/// The __index of a library, and of the globals with an empty name: a withheld member is an error
/// that names it, and any other that is missing is nil.
int RefuseWithheld(lua_State* lua) {
  const std::string_view library = lua_tostring(lua, lua_upvalueindex(1));
  const char* member = lua_type(lua, 2) == LUA_TSTRING ? lua_tostring(lua, 2) : nullptr;
  const bool isWithheld =
      member && (!library.empty() ||
                 std::ranges::find(kWithheldGlobals, member) != std::end(kWithheldGlobals));
  if (!isWithheld) return 0;
  const std::string name = library.empty() ? member : fmt::format("{}.{}", library, member);
  return luaL_error(lua, "%s is not available to scripts", name.c_str());
}

/// Sets the table on top of the stack to refuse what it lacks, in the name of `library`.
void RefuseOnIndex(lua_State* lua, const char* library) {
  lua_createtable(lua, 0, 1);
  lua_pushstring(lua, library);
  lua_pushcclosure(lua, RefuseWithheld, 1);
  lua_setfield(lua, -2, "__index");
  lua_setmetatable(lua, -2);
}

/// Removes from the table on top of the stack all but the members `kept`.
void KeepOnly(lua_State* lua, std::initializer_list<std::string_view> kept) {
  std::vector<std::string> dropped;
  lua_pushnil(lua);
  while (lua_next(lua, -2) != 0) {
    lua_pop(lua, 1);
    const char* key = lua_type(lua, -1) == LUA_TSTRING ? lua_tostring(lua, -1) : "";
    if (std::ranges::find(kept, key) == kept.end()) dropped.emplace_back(key);
  }
  for (const std::string& key : dropped) {
    lua_pushnil(lua);
    lua_setfield(lua, -2, key.c_str());
  }
}

/// `load`, but of text alone: a binary chunk can crash the machine.
int LoadText(lua_State* lua) {
  // An environment that is not given must stay absent, not become nil.
  lua_settop(lua, std::max(2, std::min(lua_gettop(lua), 4)));
  lua_pushliteral(lua, "t");
  if (lua_gettop(lua) > 3) {
    lua_replace(lua, 3);
  }
  lua_pushvalue(lua, lua_upvalueindex(1));
  lua_insert(lua, 1);
  lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
  return lua_gettop(lua);
}

void LoadChunk(lua_State* lua, std::string_view source, const std::string& name) {
  const std::string chunkName = '@' + name;
  if (luaL_loadbufferx(lua, source.data(), source.size(), chunkName.c_str(), "t") != LUA_OK) {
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
  const LuaState::Loader& loader = Binding::Of(lua).loader;
  const std::optional<std::string> source = loader ? loader(name) : std::nullopt;
  if (source) {
    LoadChunk(lua, *source, name);
  } else {
    lua_pushfstring(lua, "no chunk '%s'", name.c_str());
  }
  return 1;
}

/// Pushes a table of the device's libraries, opened anew, that reads and makes every other global
/// in the globals: the _ENV of a trusted chunk.
void PushDeviceEnvironment(lua_State* lua) {
  lua_createtable(lua, 0, std::size(kDeviceLibraries));
  for (const luaL_Reg& library : kDeviceLibraries) {
    lua_pushcfunction(lua, library.func);
    lua_call(lua, 0, 1);
    lua_setfield(lua, -2, library.name);
  }
  lua_createtable(lua, 0, 2);
  lua_pushglobaltable(lua);
  lua_setfield(lua, -2, "__index");
  lua_pushglobaltable(lua);
  lua_setfield(lua, -2, "__newindex");
  lua_setmetatable(lua, -2);
}

/// Opens the libraries as scripts get them, with `require` served by the loader alone.
void OpenScriptLibraries(lua_State* lua) {
  for (const luaL_Reg& library : kWholeLibraries) {
    luaL_requiref(lua, library.name, library.func, 1);
    lua_pop(lua, 1);
  }
  for (const PartLibrary& library : kPartLibraries) {
    luaL_requiref(lua, library.name, library.open, 1);
    KeepOnly(lua, library.kept);
    RefuseOnIndex(lua, library.name);
    lua_pop(lua, 1);
  }

  lua_pushglobaltable(lua);
  for (const std::string_view name : kWithheldGlobals) {
    lua_pushnil(lua);
    lua_setfield(lua, -2, name.data());
  }
  lua_getfield(lua, -1, "load");
  lua_pushcclosure(lua, LoadText, 1);
  lua_setfield(lua, -2, "load");
  RefuseOnIndex(lua, "");
  lua_pop(lua, 1);

  // The first searcher, which serves package.preload, stays.
  lua_getglobal(lua, LUA_LOADLIBNAME);
  lua_getfield(lua, -1, "searchers");
  lua_pushcfunction(lua, Edge<SearchChunk>);
  lua_seti(lua, -2, 2);
  for (lua_Integer i = luaL_len(lua, -1); i > 2; --i) {
    lua_pushnil(lua);
    lua_seti(lua, -2, i);
  }
  lua_pop(lua, 2);
}

}  // namespace

LuaState::LuaState() : binding(std::make_shared<Binding>()) {
  binding->Protected([](lua_State* lua) {
    OpenScriptLibraries(lua);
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
}

ScriptValue LuaState::Compile(std::string_view source, const std::string& name) {
  ScriptValue chunk;
  binding->Protected([&](lua_State* lua) {
    LoadChunk(lua, source, name);
    chunk = Binding::Hold(lua, -1);
  });
  return chunk;
}

ScriptValue LuaState::CompileTrusted(std::string_view source, const std::string& name) {
  ScriptValue chunk;
  binding->Protected([&](lua_State* lua) {
    LoadChunk(lua, source, name);
    PushDeviceEnvironment(lua);
    lua_setupvalue(lua, -2, 1);  // A main chunk's one upvalue is its _ENV.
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
