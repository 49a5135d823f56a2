/*
 * Ties OpenGL's names to the lifetime of C++ objects, and keeps such objects for assets until the
 * assets are gone. The context must be current whenever one of them is made or destroyed.
 */
#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>

#include "platform/core/object.h"

namespace velkor {

/// Owns one name of OpenGL's.
template <auto generate, auto release>
class GlObject {
 public:
  GlObject() { generate(1, &name); }
  ~GlObject() { release(1, &name); }
  // With copies, the first to die would delete a name that the other still uses.
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTextureName = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// The graphics card's counterparts of one class of assets, each made at first use.
template <class Asset, class Counterpart>
class GlCache {
 public:
  // A missing counterpart is built in place without arguments, and references to the others stay
  // valid when the map grows.
  Counterpart& Of(const Asset& asset) { return counterparts[&asset]; }

  void ForgetDead() {
    std::erase_if(counterparts, [](const auto& entry) { return !entry.first; });
  }

 private:
  std::unordered_map<Ref<const Asset>, Counterpart> counterparts;
};

}  // namespace velkor
