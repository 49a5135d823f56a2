/*
 * Keeps a shader's code together with the settings read from its marked lines, and finds shaders
 * by name in a library that each world has. The library parses the standard shaders when it is
 * built; a loaded file parses its own code and then enters its name.
 */
#include "platform/render/shader.h"

#include <algorithm>

#include "platform/assets/asset_source.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "platform/render/drawing.h"
#include "platform/render/gl/gpu.h"
#include "platform/render/shader_files.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

// To GLSL such a line is a comment, so the code can be kept whole.
constexpr std::string_view kSettingMark = "//!";

using Settings = Shader::Settings;

/// The settings that take no argument.
const std::map<std::string_view, void (*)(Settings&)> kSwitches = {
    {"blend off", [](Settings& s) { s.blending = Blending::Off; }},
    {"blend add", [](Settings& s) { s.blending = Blending::Add; }},
    {"blend multiply", [](Settings& s) { s.blending = Blending::Multiply; }},
    {"depth off", [](Settings& s) { s.testsDepth = false; }},
    {"depth write", [](Settings& s) { s.writesDepth = true; }},
    {"cull back", [](Settings& s) { s.cullsBack = true; }},
    {"textures data", [](Settings& s) { s.readsData = true; }},
};

// Owns the standard shaders, but only refers to those that were loaded.
struct ShaderLibrary {
  ShaderLibrary() {
    for (const std::string_view code : StandardShaderCode()) {
      Shader& shader = *standard.emplace_back(std::make_unique<Shader>());
      // Must come before the entry in `byName`, because the code itself sets the name.
      shader.SetCode(code);
      byName[shader.name] = shader;
    }
  }

  std::vector<std::unique_ptr<Shader>> standard;
  std::map<std::string, Ref<Shader>> byName;
};

// A number left out counts as 0, while a word that is no number throws.
float NumberAt(const std::vector<std::string>& words, size_t index) {
  if (index >= words.size()) return 0;
  const std::optional<float> number = ParseFloat(words[index]);
  if (!number) throw Error("expected a number, got \"{}\"", words[index]);
  return *number;
}

}  // namespace

void Shader::Describe(TypeBuilder<Shader>& type) {
  type.Base<Asset>()
      .LoadsFrom(".glsl")
      .Property<&Shader::IsSupported>("isSupported", Scripted)
      .Method<&Shader::Find>("Find", Scripted);
}

Ref<Shader> Shader::Find(const std::string& shaderName) {
  const auto& byName = World::Get<ShaderLibrary>().byName;
  const auto found = byName.find(shaderName);
  return found == byName.end() ? nullptr : found->second.Get();
}

void Shader::Load(const AssetSource& source) {
  SetCode(source.Bytes());
  // The first shader of a name keeps it. The standard ones enter as the library is built, so a
  // loaded file cannot take their names.
  if (!Find(name)) World::Get<ShaderLibrary>().byName[name] = this;
}

void Shader::SetCode(std::string_view text) {
  code = text;
  for (const std::string_view line : Split(text, '\n')) {
    if (line.starts_with(kSettingMark)) ReadSetting(Trim(line.substr(kSettingMark.size())));
  }
}

bool Shader::IsSupported() const {
  Gpu* gpu = World::Get<Drawing>().GetGpu();
  // Without a graphics card there is nothing to refuse the shader, so it counts as supported.
  return !gpu || gpu->Accepts(*this);
}

void Shader::ReadSetting(std::string_view line) {
  // A switch must match the whole line; only then is the line split into words.
  if (const auto found = kSwitches.find(line); found != kSwitches.end()) {
    return found->second(settings);
  }
  const std::vector<std::string> words = Split(line, ' ');
  if (words[0] == "name" && words.size() == 2) {
    name = words[1];
  } else if (words[0] == "queue" && words.size() == 2) {
    settings.queue = ToInt(NumberAt(words, 1));
  } else if (words[0] == "value" && words.size() > 2) {
    // "value _Color 1 0.5" stores 1, 0.5, 0, 0 in place of the default white.
    settings.defaults[words[1]] = {NumberAt(words, 2), NumberAt(words, 3), NumberAt(words, 4),
                                   NumberAt(words, 5)};
  } else {
    throw Error("unknown setting \"{}\"", line);
  }
}

}  // namespace velkor
