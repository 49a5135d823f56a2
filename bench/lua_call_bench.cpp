/*
 * Compares calling a C++ method from Lua through the type binding with calling it through a C
 * function written by hand. Both run the same chunk of a thousand calls, so an iteration's time in
 * nanoseconds is roughly that of one call in picoseconds, and the gap between the two is the
 * binding's price.
 */
#include <benchmark/benchmark.h>
#include <lauxlib.h>
#include <lua.h>

#include "platform/core/type_builder.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "platform/script/lua_state.h"

namespace velkor {
namespace {

/// Looks the method up once, so that what is timed is the call.
constexpr const char* kCallLoop = R"(
  local helm = ...
  local steer = helm.Steer
  for i = 1, 1000 do steer(helm, 1.5, 2.5) end
)";

class Helm : public Component {
 public:
  static void Describe(TypeBuilder<Helm>& type) {
    type.Base<Component>().Method<&Helm::Steer>("Steer", Scripted);
  }

  void Steer(float rudder, float sail) { heading += rudder * sail; }

  float heading = 0;
};

void CallBound(benchmark::State& state) {
  World world;
  LuaState lua;
  const Ref<Helm> helm = SceneObject::Create("Ship")->AddComponent<Helm>();
  const ScriptValue loop = lua.Compile(kCallLoop, "loop");
  for (auto _ : state) {
    loop.Call(helm);
  }
}

int SteerByHand(lua_State* lua) {
  // The userdata holds a pointer to the helm, not the helm itself, hence the second dereference.
  Helm* helm = *static_cast<Helm**>(luaL_checkudata(lua, 1, "Helm"));
  helm->Steer(static_cast<float>(luaL_checknumber(lua, 2)),
              static_cast<float>(luaL_checknumber(lua, 3)));
  return 0;
}

void CallHandWritten(benchmark::State& state) {
  Helm helm;
  lua_State* lua = luaL_newstate();
  luaL_loadstring(lua, kCallLoop);
  *static_cast<Helm**>(lua_newuserdata(lua, sizeof(Helm*))) = &helm;
  luaL_newmetatable(lua, "Helm");
  lua_pushcfunction(lua, SteerByHand);
  // The metatable also serves as its own `__index`, which is how `helm.Steer` finds this function.
  lua_setfield(lua, -2, "Steer");
  lua_pushvalue(lua, -1);
  lua_setfield(lua, -2, "__index");
  lua_setmetatable(lua, -2);

  for (auto _ : state) {
    // Set-up leaves the chunk at index 1 and the userdata at 2. A call pops what it uses, so each
    // iteration pushes copies.
    lua_pushvalue(lua, 1);
    lua_pushvalue(lua, 2);
    lua_call(lua, 1, 0);
  }
  lua_close(lua);
}

BENCHMARK(CallBound)->Name("LuaCall/bound");
BENCHMARK(CallHandWritten)->Name("LuaCall/hand_written");

}  // namespace
}  // namespace velkor
