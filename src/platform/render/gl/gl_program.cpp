/*
 * Compiles a shader into an OpenGL program and fills its uniforms for a draw. The constructor
 * links both stages, asks the program which uniforms are active and builds a setter for each, so
 * names are sorted out once and `Use` just runs the setters. Values come from the frame, the paint
 * or its material, depending on the uniform's name and type. A shader that fails is logged and
 * leaves the program invalid, which callers must check before `Use`.
 */
#include "platform/render/gl/gl_program.h"

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/render/shader_files.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

using Inputs = GlProgram::Inputs;
using VectorSource = std::function<Vector4(const Inputs&)>;

// After a texture's name, these give (tiling, offset) and (1 / width, 1 / height, width, height).
constexpr std::string_view kTilingSuffix = "_Tiling";
constexpr std::string_view kTexelSuffix = "_Texel";

// Bounds uniform names as well as the driver's logs; OpenGL cuts off what is longer.
constexpr GLsizei kLongestText = 512;

Vector4 Widen(Vector3 v) {
  return {v.x, v.y, v.z};
}
Vector4 Widen(Color c) {
  return {c.r, c.g, c.b, c.a};
}

const std::map<std::string, Vector4 (*)(const Inputs&)> kFrameValues = {
    {"uTime", [](const Inputs&) { return Vector4{Time::Now()}; }},
    {"uEye", [](const Inputs& in) { return Widen(in.view.position); }},
    {"uTowardsLight", [](const Inputs& in) { return Widen(in.lighting.towardsLight); }},
    {"uLightColor", [](const Inputs& in) { return Widen(in.lighting.direct); }},
    {"uAmbient", [](const Inputs& in) { return Widen(in.lighting.ambient); }},
};

// The paint's own texture replaces only the main one. A name without a texture gives white, which
// leaves a colour multiplied by it unchanged.
const Texture& TextureOf(const Paint& paint, const std::string& name) {
  if (paint.texture && name == Material::kMainTexture) return *paint.texture;
  const Ref<Texture> texture = paint.material->GetTexture(name);
  return texture ? *texture : Texture::White();
}

// Chooses where a numeric uniform gets its value: the frame first, then the texture suffixes, then
// the material. A material therefore cannot override a name in `kFrameValues`.
VectorSource SourceOf(const std::string& name, const Shader& shader) {
  if (const auto found = kFrameValues.find(name); found != kFrameValues.end()) return found->second;

  // `uMask_Tiling` gives `uMask`. A name without an underscore stays whole, but then neither
  // suffix matches.
  const std::string texture = name.substr(0, name.rfind('_'));
  if (name.ends_with(kTilingSuffix)) {
    return [texture](const Inputs& in) {
      const Material::TextureSlot slot = in.paint.material->Slot(texture);
      return Vector4{slot.tiling.x, slot.tiling.y, slot.offset.x, slot.offset.y};
    };
  }
  if (name.ends_with(kTexelSuffix)) {
    return [texture](const Inputs& in) {
      const Vector2 size = TextureOf(in.paint, texture).Size();
      return Vector4{1 / size.x, 1 / size.y, size.x, size.y};
    };
  }
  // A replacement shader meets materials that know nothing of its defaults.
  const auto& defaults = shader.GetSettings().defaults;
  // The default is copied in when the program is built, while the material is asked again at each
  // use.
  return
      [name, fallback = defaults.contains(name) ? defaults.at(name) : Vector4()](const Inputs& in) {
        return in.paint.material->Has(name) ? in.paint.material->GetVector(name) : fallback;
      };
}

// Values travel as a `Vector4`, and the uniform's type decides how many components count. Types
// other than these floats, such as int and bool, take x as a whole number.
void SetNumbers(GLint location, GLenum type, Vector4 v) {
  switch (type) {
    case GL_FLOAT:
      return glUniform1f(location, v.x);
    case GL_FLOAT_VEC2:
      return glUniform2f(location, v.x, v.y);
    case GL_FLOAT_VEC3:
      return glUniform3f(location, v.x, v.y, v.z);
    case GL_FLOAT_VEC4:
      return glUniform4f(location, v.x, v.y, v.z, v.w);
    default:
      return glUniform1i(location, ToInt(v.x));
  }
}

/// Throws the first line of the driver's log unless the shader's or program's `status` is good.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) get,
           decltype(glGetShaderInfoLog) getLog) {
  GLint isGood = GL_FALSE;
  get(object, status, &isGood);
  if (isGood) return;
  char text[kLongestText] = "";
  getLog(object, kLongestText, nullptr, text);
  const std::string_view log = text;
  // A log of one line has no break to find, and `substr` then takes all of it.
  throw Error("{}", log.substr(0, log.find('\n')));
}

}  // namespace

GlProgram::GlProgram(const Shader& shader, const std::string& defines) {
  try {
    // Caught here so that the constructor finishes and the destructor will free `program`; an
    // exception that left the constructor would skip it.
    Link(shader, defines);
  } catch (const Error& problem) {
    Log::Error("the shader \"{}\" cannot be used: {}", shader.name, problem.what());
    return;
  }
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    char name[kLongestText] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, index, kLongestText, nullptr, &size, &type, name);
    setters.push_back(SetterOf(name, type, shader));
  }
  isValid = true;
}

void GlProgram::Use(const Inputs& inputs) const {
  // Must come before the setters, because `glUniform` calls write to the program in use.
  glUseProgram(program);
  for (const Setter& set : setters) {
    set(inputs);
  }
}

void GlProgram::Link(const Shader& shader, const std::string& defines) {
  // The text must match exactly: a space before the bracket would leave HAS_VERTEX undefined.
  const bool hasVertex = shader.Code().find("void Vertex(") != std::string::npos;
  for (const auto& [kind, macro] :
       {std::pair(GL_VERTEX_SHADER, "VERTEX"), std::pair(GL_FRAGMENT_SHADER, "FRAGMENT")}) {
    const std::string text = fmt::format("#version 300 es\n#define {}\n{}{}{}\n#line 1\n{}", macro,
                                         hasVertex ? "#define HAS_VERTEX\n" : "", defines,
                                         ShaderPrelude(), shader.Code());
    const char* start = text.c_str();
    const GLuint stage = glCreateShader(kind);
    glAttachShader(program, stage);
    // An attached stage lives on after this and can still be compiled, and a throw from `Check`
    // leaves no stage behind.
    glDeleteShader(stage);  // It goes with the program.
    glShaderSource(stage, 1, &start, nullptr);
    glCompileShader(stage);
    Check(stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  }
  glLinkProgram(program);
  Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

GlProgram::Setter GlProgram::SetterOf(const std::string& name, GLenum type, const Shader& shader) {
  const GLint location = glGetUniformLocation(program, name.c_str());
  if (type == GL_SAMPLER_2D) {
    // Samplers take units in the order they are met: 0, then 1. The unit is made active first
    // because `bindTexture` binds to the active one.
    return [=, unit = textureUnits++](const Inputs& in) {
      glActiveTexture(GL_TEXTURE0 + unit);
      in.bindTexture(TextureOf(in.paint, name));
      glUniform1i(location, unit);
    };
  }
  if (type == GL_FLOAT_MAT4) {
    // Only `uWorldToClip` comes from the view; other matrices are the material's.
    return [=, isView = name == "uWorldToClip"](const Inputs& in) {
      const Matrix matrix = isView ? in.view.worldToClip : in.paint.material->GetMatrix(name);
      glUniformMatrix4fv(location, 1, GL_FALSE, matrix.m.data());
    };
  }
  return [=, source = SourceOf(name, shader)](const Inputs& in) {
    SetNumbers(location, type, source(in));
  };
}

}  // namespace velkor
