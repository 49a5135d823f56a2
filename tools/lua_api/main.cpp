// Writes the Lua reference from the type descriptions.

#include <CLI/CLI.hpp>
#include <map>

#include "app/client_types.h"
#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/type_registry.h"

namespace velkor {
namespace {

constexpr const char* kPreface = R"(# Lua reference

Written by `velkor-lua-api docs/lua-api.md` from the type descriptions; do not edit it by hand.
[lua.md](lua.md) says how values cross. `Class.member` is static; `.field` and `:Method` belong to
an instance. A `?` marks an object that may be nil; `name: type` names a parameter.
)";

using TypesByName = std::map<std::string, const TypeInfo*>;

template <class Member>
bool IsListed(const Member& member, const TypeInfo& type) {
  return member.declaredBy == &type && (member.flags & Scripted);
}

/// Adds the type and all that its members hand to scripts, which need not be registered.
void Collect(const TypeInfo* type, TypesByName& types);

void Collect(const ValueType* value, TypesByName& types) {
  if (!value) return;
  if (value->kind == ValueKind::List || value->kind == ValueKind::Optional) {
    Collect(&value->As<ListType>().Element(), types);
  } else if (value->kind == ValueKind::Map) {
    Collect(&value->As<MapType>().Element(), types);
  } else {
    Collect(value->Described(), types);
  }
}

void Collect(const TypeInfo* type, TypesByName& types) {
  if (!type || !types.emplace(type->name, type).second) return;
  Collect(type->base, types);
  for (const FieldInfo& field : type->fields) {
    if (IsListed(field, *type)) Collect(field.type, types);
  }
  for (const MethodInfo& method : type->methods) {
    if (!IsListed(method, *type)) continue;
    Collect(method.resultType, types);
    for (const Parameter& parameter : method.parameters) {
      Collect(parameter.type, types);
    }
  }
}

std::string Signature(const MethodInfo& method) {
  std::vector<std::string> parameters;
  for (size_t index = 0; index < method.parameters.size(); ++index) {
    const Parameter& parameter = method.parameters[index];
    const bool mayBeNil = parameter.type->kind == ValueKind::Reference && !parameter.isRequired;
    const std::string name =
        method.parameterNames.empty() ? "" : method.parameterNames[index] + ": ";
    parameters.push_back(name + parameter.type->Name() + (mayBeNil ? "?" : ""));
  }
  const std::string result = method.resultType ? " -> " + method.resultType->Name() : "";
  return fmt::format("({}){}", Join(parameters, ", "), result);
}

std::vector<std::string> MemberLines(const TypeInfo& type) {
  std::vector<std::string> lines;
  for (const EnumValue& value : type.enumValues) {
    lines.push_back(fmt::format("{}.{} = {}", type.name, value.name, value.value));
  }
  for (const MethodInfo& constructor : type.constructors) {
    lines.push_back(type.name + Signature(constructor));
  }
  for (const FieldInfo& field : type.fields) {
    if (!IsListed(field, type)) continue;
    const bool isReadOnly = (field.flags & ReadOnly) || !field.IsWritable();
    lines.push_back(fmt::format("{}.{}: {}{}", field.isStatic ? type.name : "", field.name,
                                field.type->Name(), isReadOnly ? " (read only)" : ""));
  }
  for (const MethodInfo& method : type.methods) {
    if (!IsListed(method, type)) continue;
    lines.push_back((method.isStatic ? type.name + '.' : ":") + method.name + Signature(method));
  }
  return lines;
}

std::string Reference() {
  TypeRegistry registry;
  RegisterClientTypes(registry);
  TypesByName types;
  for (const TypeInfo* type : registry.All()) {
    Collect(type, types);
  }

  std::string text = kPreface;
  for (const auto& [name, type] : types) {
    text += fmt::format("\n## {}{}\n", name, type->base ? " : " + type->base->name : "");
    const std::vector<std::string> lines = MemberLines(*type);
    if (!lines.empty()) text += fmt::format("\n```\n{}\n```\n", Join(lines, "\n"));
  }
  return text;
}

}  // namespace
}  // namespace velkor

int main(int argc, char** argv) {
  using namespace velkor;
  std::string file;
  bool onlyChecks = false;

  CLI::App program("Writes the Lua reference from the type descriptions.", "velkor-lua-api");
  program.add_option("file", file, "The reference")->required();
  program.add_flag("--check", onlyChecks, "Fail if the file is stale, instead of writing it");
  CLI11_PARSE(program, argc, argv);

  const LogHook console(Log::Print);
  if (!onlyChecks) return Guarded([&] { WriteFile(file, Reference()); }) ? 0 : 1;
  if (ReadFile(file) == Reference()) return 0;
  Log::Error("{0} is stale; run: velkor-lua-api {0}", file);
  return 1;
}
