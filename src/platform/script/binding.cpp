/*
 * Carries errors and values between C++ and the Lua machine. Protected runs a C++ step inside a
 * Lua call and rethrows a failure as a C++ exception with Lua's traceback. Held values live in
 * Lua's registry, so they outlast the stack they came from.
 */
#include "platform/script/binding.h"

namespace velkor {
namespace {

/// A Lua error on its way through C++.
class ScriptError : public Error {
 public:
  ScriptError(const std::string& message, std::string traceback)
      : Error(message), traceback(std::move(traceback)) {}

  std::string Trace() const override { return traceback + Error::Trace(); }

 private:
  std::string traceback;
};

// Lives on the C++ stack of Protected; both closures reach it through their first upvalue, which
// is valid only during that call.
struct ProtectedCall {
  const std::function<void(lua_State*)>& step;
  std::string traceback;
};

ProtectedCall& CallOf(lua_State* lua) {
  return *static_cast<ProtectedCall*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

int RunStep(lua_State* lua) {
  CallOf(lua).step(lua);
  return 0;
}

// Lua calls this before it unwinds the failed call, the last moment at which the traceback can be
// taken. The error value may be a table or nil, so it is turned into text for Protected to read.
int NoteTraceback(lua_State* lua) {
  luaL_traceback(lua, lua, nullptr, 1);
  CallOf(lua).traceback = std::string(lua_tostring(lua, -1)) + '\n';
  luaL_tolstring(lua, 1, nullptr);
  return 1;
}

int NewWeakTable(lua_State* lua) {
  lua_newtable(lua);
  lua_newtable(lua);
  lua_pushliteral(lua, "v");
  lua_setfield(lua, -2, "__mode");
  lua_setmetatable(lua, -2);
  return luaL_ref(lua, LUA_REGISTRYINDEX);
}

}  // namespace

Binding::Binding() : main(luaL_newstate()) {
  if (!main) throw std::bad_alloc();
  *static_cast<Binding**>(lua_getextraspace(main)) = this;
  objectBoxes = NewWeakTable(main);
  sharedBoxes = NewWeakTable(main);
}

Binding::~Binding() {
  // Finalizers run in here, while the binding's members still exist.
  lua_close(main);
}

void Binding::Protected(const std::function<void(lua_State*)>& step) {
  // The step may drop the last other share of the binding. This requires that a shared pointer
  // owns it.
  const std::shared_ptr<Binding> keepOpen = shared_from_this();
  if (!lua_checkstack(main, 3)) throw Error("Lua's stack is full");

  ProtectedCall call{step, ""};
  const int top = lua_gettop(main);
  // The handler goes first: from a top of 4 it sits at 5 and the step at 6. A failure leaves its
  // message at 6, and resetting the top to 4 drops both.
  for (lua_CFunction function : {NoteTraceback, Edge<RunStep>}) {
    lua_pushlightuserdata(main, &call);
    lua_pushcclosure(main, function, 1);
  }
  const bool hasFailed = lua_pcall(main, 0, 0, top + 1) != LUA_OK;
  const char* text = hasFailed ? lua_tostring(main, -1) : nullptr;
  // Copied before the stack is reset, after which Lua may collect the string.
  const std::string message = text ? text : "";
  lua_settop(main, top);
  if (hasFailed) throw ScriptError(message, std::move(call.traceback));
}

ScriptValue Binding::Hold(lua_State* lua, int index) {
  ScriptValue value;
  if (lua_isnoneornil(lua, index)) return value;
  // Read before the push, which would make a negative index such as -2 name another slot.
  const int luaType = lua_type(lua, index);
  lua_pushvalue(lua, index);
  value.held = std::shared_ptr<ScriptValue::Held>(
      new ScriptValue::Held{Of(lua).weak_from_this(), luaL_ref(lua, LUA_REGISTRYINDEX), luaType});
  return value;
}

void Binding::Push(lua_State* lua, const ScriptValue& value) {
  // A reference is a number that means something only in its own registry. An empty value, or one
  // from a closed or different machine, becomes nil, so exactly one value is pushed either way.
  if (value.held && value.held->binding.lock().get() == &Of(lua)) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, value.held->reference);
  } else {
    lua_pushnil(lua);
  }
}

int CollectBox(lua_State* lua) {
  Box* box = ToBox(lua, 1);
  if (!box || !box->payloadType) return 0;
  // Another finalizer may still reach the box; it must then see something that is not ours.
  box->mark = nullptr;
  box->payloadType->Destroy(box->Payload());
  return 0;
}

void ThrowAsMember(const TypeInfo& type, const std::string& member, const std::exception& problem) {
  throw Error("{}.{}: {}", type.name, member, problem.what());
}

void RaiseError(lua_State* lua, const std::string& message) {
  luaL_where(lua, 1);
  lua_pushlstring(lua, message.data(), message.size());
  lua_concat(lua, 2);
  lua_error(lua);
  // Never reached, since lua_error does not return; it is here for the noreturn promise.
  std::abort();
}

}  // namespace velkor
