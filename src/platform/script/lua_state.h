#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/script/script_value.h"

namespace velkor {

class Binding;

/// A Lua machine with the language's libraries but nothing of the device's, to which described
/// types can be bound. A Lua error reaches C++ as an `Error` with Lua's message and traceback.
/// docs/lua.md gives the script's view.
class LuaState {
 public:
  /// The source of the chunk with this name, or nothing.
  using Loader = std::function<std::optional<std::string>(const std::string& name)>;

  LuaState();
  /// Held functions and tables go inert at once, even while one of them is still running.
  ~LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;

  /// Makes the type a global of its name. Instances work without this.
  void Bind(const TypeInfo& type);
  void BindAll(const TypeRegistry& registry);

  /// From now on `require` asks `loader`; before, it finds nothing but package.preload.
  void SetLoader(Loader loader);

  /// Throws for a syntax error. `name` appears in error messages.
  ScriptValue Compile(std::string_view source, const std::string& name);
  /// As `Compile`, for a tool's own chunk, which is trusted as the program is: it alone sees io
  /// and the whole of os, which scripts from bundles never get. Its other globals are the state's.
  ScriptValue CompileTrusted(std::string_view source, const std::string& name);
  /// Gives the chunk's first result.
  ScriptValue Run(std::string_view source, const std::string& name = "text");

  ScriptValue Global(const std::string& name) const;
  template <class T>
  void SetGlobal(const std::string& name, const T& value) {
    AssignGlobal(name, ViewOf(detail::Hold(value)));
  }

 private:
  void AssignGlobal(const std::string& name, ValueView value);

  std::shared_ptr<Binding> binding;
};

}  // namespace velkor
