// Hostile scripts: the bytes are decoded into calls on the classes that the client binds for its
// scripts, each run in a script state, with frames run in between.
//
// Each step takes a byte for what to do and more for whom and with what; see `Decode`. The calls
// reach the classes of the engine's data, scene, asset, layout, widget and motion libraries, not
// the device or network. They do reach the file system through AssetBundle.LoadFromFile, which
// reads the bundle at the path it is given: the texts a call passes are a few short names (see
// `Argument`), relative to where the target runs. Some steps reach for the device through the
// standard libraries instead, which must be refused as out of a script's reach.

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "app/client_types.h"
#include "platform/animation/animation_types.h"
#include "platform/assets/asset.h"
#include "platform/canvas/canvas_types.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/type_registry.h"
#include "platform/gesture/gestures.h"
#include "platform/physics/physics.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_types.h"
#include "platform/script/lua_state.h"
#include "platform/tween/tweens.h"
#include "tests/fuzz/fuzz_support.h"
#include "ui/ui_types.h"

using namespace velkor;
using namespace velkor::fuzz;

namespace {

/// Steps beyond these are ignored, so that each input stays quick.
constexpr size_t kMostSteps = 64;
constexpr size_t kSlots = 8;

/// The classes that the calls go to, each with the names of its scripted members.
struct Targets {
  struct Class {
    std::string name;
    std::vector<std::string> members;
    bool isComponent = false;
  };

  Targets() {
    TypeRegistry engine;
    RegisterCoreTypes(engine);
    RegisterSceneTypes(engine);
    RegisterAssetTypes(engine);
    RegisterPhysicsTypes(engine);
    RegisterGestureTypes(engine);
    RegisterCanvasTypes(engine);
    RegisterTweenTypes(engine);
    RegisterAnimationTypes(engine);
    RegisterUiTypes(engine);
    const TypeInfo& component = TypeOf<Component>();
    for (const TypeInfo* type : engine.All()) {
      if (type->name == "Settings") continue;  // Tried by the settings target, and slow to save.
      Class& entry = classes.emplace_back(Class{type->name, {}, type->IsA(component)});
      std::set<std::string> names;
      for (const auto& field : type->fields)
        names.insert(field.name);
      for (const auto& method : type->methods)
        names.insert(method.name);
      entry.members.assign(names.begin(), names.end());
      if (entry.members.empty()) entry.members.push_back("name");
      if (entry.isComponent) components.push_back(entry.name);
    }
  }

  const Class& Pick(uint8_t byte) const { return classes[byte % classes.size()]; }

  std::vector<Class> classes;
  std::vector<std::string> components;
};

const Targets& TargetsOnce() {
  static const Targets targets;
  return targets;
}

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data(data), size(size) {}
  bool Empty() const { return at >= size; }
  uint8_t Next() { return at < size ? data[at++] : 0; }

 private:
  const uint8_t* data;
  size_t size;
  size_t at = 0;
};

std::string Argument(Bytes& bytes, const Targets& targets) {
  static constexpr const char* kTexts[] = {
      "\"\"", "\"a\"", "\"Root\"", "\"../x\"", "string.rep('x', 70000)", "\"\\xff\\xfe\""};
  static constexpr const char* kNumbers[] = {"0",   "1",         "-1",   "0.5",  "1e308", "-1e308",
                                             "0/0", "math.huge", "2^31", "2^53", "-2^63"};
  const uint8_t kind = bytes.Next() % 9;
  const uint8_t value = bytes.Next();
  switch (kind) {
    case 0:
      return "nil";
    case 1:
      return std::to_string(static_cast<int>(value) - 128);
    case 2:
      return kNumbers[value % std::size(kNumbers)];
    case 3:
      return kTexts[value % std::size(kTexts)];
    case 4:
      return fmt::format("S[{}]", value % kSlots + 1);
    case 5:
      return "{}";
    case 6:
      return value % 2 ? "true" : "false";
    case 7:
      return targets.Pick(value).name;
    default:
      return "function() end";
  }
}

std::string Arguments(Bytes& bytes, const Targets& targets) {
  std::vector<std::string> list;
  for (int count = bytes.Next() % 4; count > 0; --count)
    list.push_back(Argument(bytes, targets));
  return fmt::format("{}", fmt::join(list, ", "));
}

/// One step as Lua, or empty for a frame. A member is one of the class that the step names, which
/// the object in the slot may or may not be.
struct Step {
  std::string lua;  ///< Empty for a frame.
  bool reachesDevice = false;
};

/// What scripts must not reach: each is called without arguments, which could do no harm, and
/// must be a Lua error.
constexpr const char* kDeviceCalls[] = {
    "io.open()",           "io.popen()",
    "io.lines()",          "os.execute()",
    "os.remove()",         "os.rename()",
    "os.exit()",           "os.getenv()",
    "os.tmpname()",        "dofile()",
    "loadfile()",          "package.loadlib()",
    "debug.getinfo()",     "debug.sethook()",
    "debug.getregistry()", "assert(load(string.dump(function() end)))"};

Step Decode(Bytes& bytes, const Targets& targets) {
  const uint8_t what = bytes.Next() % 9;
  const size_t slot = bytes.Next() % kSlots + 1;
  const Targets::Class& type = targets.Pick(bytes.Next());
  const std::string& member = type.members[bytes.Next() % type.members.size()];
  switch (what) {
    case 0:
      return {fmt::format("S[{}] = {}({})", slot, type.name, Arguments(bytes, targets))};
    case 1:
      return {fmt::format("S[{}] = {}.{}({})", slot, type.name, member, Arguments(bytes, targets))};
    case 2:
      return {fmt::format("S[{}] = S[{}]:{}({})", slot, slot, member, Arguments(bytes, targets))};
    case 3:
      return {fmt::format("S[{}].{} = {}", slot, member, Argument(bytes, targets))};
    case 4:
      return {fmt::format("S[{}] = S[{}].{}", bytes.Next() % kSlots + 1, slot, member)};
    case 5: {
      const std::string& added = targets.components[bytes.Next() % targets.components.size()];
      return {fmt::format("S[{}] = S[{}].sceneObject:AddComponent({})", slot, slot, added)};
    }
    case 6:
      return {fmt::format("S[{}] = SceneObject({}).transform", slot, Argument(bytes, targets))};
    case 7:
      return {fmt::format("S[{}] = {}", slot, kDeviceCalls[bytes.Next() % std::size(kDeviceCalls)]),
              true};
    default:
      return {};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzWorld world;
  const Targets& targets = TargetsOnce();
  {
    LuaState lua;
    // Instances of the other classes work unbound, as in the client.
    for (const TypeInfo* type : World::Get<TypeRegistry>().All()) {
      const auto named = [&](const Targets::Class& entry) { return entry.name == type->name; };
      if (std::ranges::any_of(targets.classes, named)) lua.Bind(*type);
    }
    lua.Run("S = {SceneObject('a').transform, SceneObject.CreateRect('b').transform}");

    Bytes bytes(data, size);
    for (size_t step = 0; step < kMostSteps && !bytes.Empty(); ++step) {
      const Step call = Decode(bytes, targets);
      if (call.lua.empty()) {
        World::Current().Step(0.02);
        continue;
      }
      try {
        lua.Run(call.lua, "fuzz");
        Log::Info("{}", call.lua);
        Expect(!call.reachesDevice, call.lua);
      } catch (const Error& error) {
        // A Lua error is the right answer to a wrong call. One that reaches for the device must be
        // refused for that, not for its arguments, which the full library would refuse too.
        const std::string_view message = error.what();
        Expect(!call.reachesDevice ||
                   message.find("is not available to scripts") != std::string_view::npos ||
                   message.find("attempt to load a binary chunk") != std::string_view::npos,
               fmt::format("{} is refused as out of reach: {}", call.lua, message));
        Log::Info("{}: {}", call.lua, message);
      }
    }
    World::Current().Step(0.02);
  }
  return 0;
}
