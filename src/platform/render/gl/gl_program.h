#pragma once

#include <functional>

#include "platform/render/draw_list.h"
#include "platform/render/gl/gl_object.h"
#include "platform/render/light.h"
#include "platform/render/shader.h"

namespace velkor {

/// A shader compiled for one set of keywords.
class GlProgram {
 public:
  /// Everything that a shader's uniforms are filled from.
  struct Inputs {
    Paint paint;
    const View& view;
    const Lighting& lighting;
    std::function<void(const Texture&)> bindTexture;  ///< To the active unit.
  };

  /// A failure is logged. `defines` is GLSL.
  GlProgram(const Shader& shader, const std::string& defines);
  ~GlProgram() { glDeleteProgram(program); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool IsValid() const { return isValid; }
  void Use(const Inputs& inputs) const;

 private:
  using Setter = std::function<void(const Inputs&)>;

  void Link(const Shader& shader, const std::string& defines);
  Setter SetterOf(const std::string& name, GLenum type, const Shader& shader);

  GLuint program = glCreateProgram();
  bool isValid = false;
  GLint textureUnits = 0;
  std::vector<Setter> setters;  ///< One for each uniform.
};

}  // namespace velkor
