// Whatever a script passes to a bound member, the process survives. The calls are made by
// hostile_calls.lua; a crash, a hang or a sanitizer's report is the failure.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"
#include "tests/app/sample_client.h"

namespace velkor {
namespace {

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
        .Method<&SampleClient::Step>("Step", Scripted)
        .Method<&SampleClient::Draw>("Draw", Scripted);
  }

  /// Calls the script's function of that name, and gives the number of calls that it made.
  int Attack(const std::string& plan, const std::string& screen = "") {
    const std::string source = ReadFile(VELKOR_SOURCE_DIR "/tests/app/hostile_calls.lua").value();
    // The script reads the environment and writes out.
    const ScriptValue script = SampleClient::Lua().CompileTrusted(source, "hostile_calls.lua");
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

  SampleClient client;
};

/// The modules' names, such as "minigames/link_game".
std::set<std::string> Screens() {
  const std::filesystem::path folder = VELKOR_SOURCE_DIR "/sample/bundles/Lua/screens";
  std::set<std::string> names;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.is_regular_file()) names.insert(relative(file, folder).replace_extension());
  }
  return names;
}

TEST(HostileCalls, OnEveryClassFreshlyMade) {
  EXPECT_GT(Target().Attack("OnFreshObjects"), 0);
}

using HostileCallsOnScreen = testing::TestWithParam<std::string>;

TEST_P(HostileCallsOnScreen, OnTheComponentsAtWork) {
  Target().Attack("OnScreen", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sample, HostileCallsOnScreen, testing::ValuesIn(Screens()),
                         [](const auto& screen) {
                           return std::filesystem::path(screen.param).stem().string();
                         });

}  // namespace
}  // namespace velkor
