#pragma once

// The inside of the Lua binding, for this folder's source files only.

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <deque>
#include <unordered_map>

#include "platform/script/lua_state.h"

namespace velkor {

struct ScriptValue::Held {
  ~Held();
  /// Null once the state is closed.
  std::shared_ptr<Binding> Open() const;

  std::weak_ptr<Binding> binding;
  int reference;
  int luaType;
};

/// Room for a number, a boolean or an optional one.
inline constexpr size_t kQuickSize = 16;

/// How a call read directly takes one parameter, worked out when the overloads are kept.
struct QuickParameter {
  ValueKind kind;  ///< Of the number or boolean given by Lua: Bool, Integer, Float or Double.
  bool isOptional = false;
  const IntegerType* integer = nullptr;  ///< For an integer or an enum.
  size_t offset = 0;                     ///< Of the scalar within the optional.
  /// The optional's bytes without a value, and with a default one.
  alignas(std::max_align_t) std::byte empty[kQuickSize] = {};
  alignas(std::max_align_t) std::byte given[kQuickSize] = {};
};

/// The one overload that a size of stack can suit, when all its parameters are numbers or
/// booleans, plain or optional.
struct QuickCall {
  const MethodInfo* method = nullptr;  ///< Null where there is no such overload.
  std::vector<QuickParameter> parameters;
  /// Its result is a trivial record, made straight in a new box.
  bool isRecordResult = false;
  /// That record is of the constructor's own class, whose metatable the closure holds.
  bool isOwnRecord = false;
};

/// The methods of one class that share a name.
struct Overloads {
  const TypeInfo* type;
  std::vector<const MethodInfo*> methods;
  std::vector<QuickCall> byStackSize;  ///< By the size of the Lua stack at the call.
};

/// The members of one metatable by the address of their names' Lua strings, which the members
/// table keeps alive: `__index` and `__newindex` find a member with no lookup in that table.
class MemberKeys {
 public:
  struct Member {
    const void* key = nullptr;
    const FieldInfo* field = nullptr;  ///< Null for a method or an enum value.
    int reference = LUA_NOREF;         ///< In the registry, of a method or an enum value.
  };

  /// `members` has each key once.
  explicit MemberKeys(std::vector<Member> members);
  /// Null for any other key. `key` is what `lua_topointer` gives, null for a number.
  const Member* Find(const void* key) const {
    if (!key) return nullptr;
    for (size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
      if (slots[slot].key == key) return &slots[slot];
      if (!slots[slot].key) return nullptr;
    }
  }

 private:
  size_t SlotOf(const void* key) const {
    return (reinterpret_cast<uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15u >> shift;
  }

  std::vector<Member> slots;  ///< At least half of them empty.
  size_t mask = 0;
  int shift = 64;
};

inline bool IsAssignable(const FieldInfo& field) {
  return (field.flags & Scripted) && !(field.flags & ReadOnly) && field.IsWritable();
}

/// Owns the Lua machine. A call in progress holds a share, so the machine outlives it.
class Binding : public std::enable_shared_from_this<Binding> {
 public:
  Binding();
  ~Binding();

  static Binding& Of(lua_State* lua) { return **static_cast<Binding**>(lua_getextraspace(lua)); }
  lua_State* Main() const { return main; }

  /// Runs `step` on a stack of its own. A Lua error in it is thrown as an `Error`.
  void Protected(const std::function<void(lua_State*)>& step);

  static ScriptValue Hold(lua_State* lua, int index);
  static void Push(lua_State* lua, const ScriptValue& value);
  static Callable AsCallable(const ScriptValue& function) { return function.AsCallable(); }

  bool isClosed = false;
  LuaState::Loader loader;
  std::deque<Overloads> overloadSets;  ///< Closures point into it.
  std::deque<MemberKeys> memberKeys;   ///< And into this.

  // All of these are references into Lua's registry.
  std::unordered_map<const TypeInfo*, int> metatables[2];  ///< Without and with a finalizer.
  /// The last of each kind of metatable that was looked up, since one type is often made in a row.
  std::pair<const TypeInfo*, int> lastMetatable[2] = {};
  std::unordered_map<const TypeInfo*, int> classes;
  int objectBoxes = LUA_NOREF;  ///< Weak, by id, so that an object keeps its identity.
  int sharedBoxes = LUA_NOREF;  ///< Weak, by address.

 private:
  lua_State* main;
};

/// Its address begins every userdata of ours.
inline constexpr char kBoxMark = 0;

/// What every userdata of ours holds.
struct Box {
  enum class Kind {
    Record,  ///< A value, which lies right behind the box.
    Object,
    Shared,  ///< A Share lies behind the box.
    Class,
    Opaque,  ///< One of the binding's own values, behind the box.
  };

  /// Null for a destroyed object.
  void* Self() const {
    if (kind != Kind::Object) return self;
    velkor::Object* object = velkor::Object::Resolve(id);
    return object ? type->SelfOf(*object) : nullptr;
  }
  void* Payload() { return this + 1; }

  const void* mark;  ///< Tells our userdata from others'.
  Kind kind;
  const TypeInfo* type;
  const ValueType* payloadType;  ///< Set when the payload must be destroyed.
  void* self;
  ObjectId id;
};

/// Keeps a shared record alive from within its box.
struct Share {
  static constexpr const char* kOpaqueName = "share";

  std::shared_ptr<void> object;
};

/// Null for any other value.
inline Box* ToBox(lua_State* lua, int index) {
  auto* box = static_cast<Box*>(lua_touserdata(lua, index));
  return box && lua_rawlen(lua, index) >= sizeof(Box) && box->mark == &kBoxMark ? box : nullptr;
}
/// Pushes a box with room for a payload, and no metatable yet.
inline Box& NewBox(lua_State* lua, Box::Kind kind, const TypeInfo* type, size_t payloadSize = 0) {
  void* memory = lua_newuserdatauv(lua, sizeof(Box) + payloadSize, 0);
  return *new (memory) Box{&kBoxMark, kind, type, nullptr, nullptr, {}};
}
/// The `__gc` of boxes with a payload.
int CollectBox(lua_State* lua);

/// Pushes a default value of an opaque type that has a destructor, and gives it to be filled.
ValueView PushOpaque(lua_State* lua, const ValueType& type, const luaL_Reg* metamethods);

/// Null for any other value.
template <class T>
T* ToOpaque(lua_State* lua, int index) {
  const Box* box = ToBox(lua, index);
  return box && box->payloadType == &ValueTypeOf<T>() ? static_cast<T*>(box->self) : nullptr;
}

/// May take from `value` what cannot be copied.
void PushValue(lua_State* lua, ValueView value);
/// Pushes a box with a default value of the record `type`, and gives the value's address.
/// `metatable` is the stack index of the box's metatable where the caller has it at hand.
void* PushNewRecord(lua_State* lua, const ValueType& type, int metatable = 0);
void PushShared(lua_State* lua, const SharedValue& shared);

/// How hard to try. Overloads are matched exactly first, so that 1.5 prefers a float to an integer.
enum class Match { Exact, Loose };
/// False when the Lua value does not suit; `value` may then be half filled.
bool ReadValue(lua_State* lua, int index, const ValueView& value, Match match = Match::Loose);
/// From a table of its scripted fields, by name or in order.
bool ReadFields(lua_State* lua, int index, const TypeInfo& type, void* self);
/// Throws an error that begins with `what` instead.
void RequireValue(lua_State* lua, int index, ValueView value, std::string_view what);
/// For error messages: "nil", "text", "a destroyed Transform".
std::string DescribeValue(lua_State* lua, int index);

void PushClass(lua_State* lua, const TypeInfo& type);
/// Gives the box on top of the stack the metatable of its class.
void SetInstanceMetatable(lua_State* lua, const TypeInfo& type, bool needsCollecting);
/// Pushes that metatable.
void PushInstanceMetatable(lua_State* lua, const TypeInfo& type, bool needsCollecting);
/// Pushes a function that calls the first of the overloads that suits its arguments. A
/// constructor's are called on the class, which comes before them.
void PushMethod(lua_State* lua, Overloads overloads, bool isConstructor = false);

/// Raises a Lua error with the script's current place before it.
[[noreturn]] void RaiseError(lua_State* lua, const std::string& message);

/// Lua's own errors pass through; a C++ exception becomes one, keeping its message.
template <lua_CFunction function>
int Edge(lua_State* lua) {
  try {
    return function(lua);
  } catch (const std::exception& problem) {
    RaiseError(lua, problem.what());
  }
}

/// Throws `problem` again with the member's name before its message.
[[noreturn]] void ThrowAsMember(const TypeInfo& type, const std::string& member,
                                const std::exception& problem);

/// Runs `step`, and puts the member's name before the message of what it throws.
template <class Step>
decltype(auto) AsMember(const TypeInfo& type, const std::string& member, Step&& step) {
  try {
    return step();
  } catch (const std::exception& problem) {
    ThrowAsMember(type, member, problem);
  }
}

}  // namespace velkor
