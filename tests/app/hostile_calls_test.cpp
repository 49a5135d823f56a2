// Whatever a script passes to a bound member, the process survives. The calls are made by
// hostile_calls.lua; a crash, a hang or a sanitizer's report is the failure.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/client.h"
#include "frame/boot/app_boot.h"
#include "frame/boot/game_config.h"
#include "frame/lua/s_lua_moudule.h"
#include "platform/core/file.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"
#include "platform/host/movie.h"
#include "platform/render/drawing.h"
#include "platform/script/lua_state.h"

namespace velkor {
namespace {

constexpr double kFrame = 0.02;

struct Member {
  static void Describe(TypeBuilder<Member>& type) {
    type.Field<&Member::name>("name", Scripted)
        .Field<&Member::isStatic>("isStatic", Scripted)
        .Field<&Member::isField>("isField", Scripted)
        .Field<&Member::parameters>("parameters", Scripted);
  }

  std::string name;
  bool isStatic = false;
  bool isField = false;
  std::vector<std::string> parameters;  ///< The names of their types.
};

/// The running client as the script sees it.
class Target : public Object {
 public:
  static void Describe(TypeBuilder<Target>& type) {
    type.Base<Object>()
        .Method<&Target::Classes>("Classes", Scripted)
        .Method<&Target::Members>("Members", Scripted)
        .Method<&SceneObject::FindAll<Component>>("Components", Scripted)
        .Method<&Target::Step>("Step", Scripted)
        .Method<&Target::Draw>("Draw", Scripted);
  }

  Target() {
    Random::Seed(1);
    while (!client.HasStarted()) {
      Step(1);
      Movie::Stop();
    }
    // Every exception is reported to the server; this port refuses at once.
    GameConfig::SetData("serverIP", "127.0.0.1:1");
  }

  /// Calls the script's function of that name, and gives the number of calls that it made.
  int Attack(const std::string& plan, const std::string& screen = "") {
    const std::string source = ReadFile(VELKOR_SOURCE_DIR "/tests/app/hostile_calls.lua").value();
    const ScriptValue script =
        AppBoot::instance->slua->State().Compile(source, "hostile_calls.lua");
    return script.Call<ScriptValue>(*this)[plan].Call<int>(screen);
  }

 private:
  static std::vector<std::string> Classes() {
    std::vector<std::string> names;
    for (const TypeInfo* type : World::Get<TypeRegistry>().All()) {
      names.push_back(type->name);
    }
    return names;
  }

  /// Leaves out what every component has, but for the class Component itself.
  static std::vector<Member> Members(const std::string& className) {
    const TypeInfo* type = World::Get<TypeRegistry>().Find(className);
    if (!type) return {};
    const auto isListed = [type](const MemberInfo& member) {
      return (member.flags & Scripted) &&
             (member.declaredBy == type || member.declaredBy != &TypeOf<Component>());
    };

    std::vector<Member> members;
    for (const FieldInfo& field : type->fields) {
      if (isListed(field))
        members.push_back({field.name, field.isStatic, true, {field.type->Name()}});
    }
    for (const auto* methods : {&type->constructors, &type->methods}) {
      for (const MethodInfo& method : *methods) {
        if (!isListed(method)) continue;
        members.push_back({method.name, method.isStatic});
        for (const Parameter& parameter : method.parameters) {
          members.back().parameters.push_back(parameter.type->Name());
        }
      }
    }
    return members;
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      client.world.Step(kFrame);
    }
  }

  static void Draw() { World::Get<Drawing>().Capture(); }

  TemporaryFolder data;
  Client client{{320, 180, data.Path(), Client::DefaultContentFolder(), Window::Kind::OffScreen}};
};

std::vector<std::string> Screens() {
  std::set<std::string> names;
  for (const auto& file :
       std::filesystem::directory_iterator(VELKOR_SOURCE_DIR "/sample/bundles/Lua/screens")) {
    if (file.is_regular_file()) names.insert(file.path().stem());
  }
  return {names.begin(), names.end()};
}

TEST(HostileCalls, OnEveryClassFreshlyMade) {
  EXPECT_GT(Target().Attack("OnFreshObjects"), 0);
}

using HostileCallsOnScreen = testing::TestWithParam<std::string>;

TEST_P(HostileCallsOnScreen, OnTheComponentsAtWork) {
  Target().Attack("OnScreen", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sample, HostileCallsOnScreen, testing::ValuesIn(Screens()),
                         [](const auto& screen) { return screen.param; });

}  // namespace
}  // namespace velkor
