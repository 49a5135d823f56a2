#pragma once

#include <span>
#include <string_view>

// The files of shaders/, which the build embeds.

namespace velkor {

/// What comes before every shader's own code.
std::string_view ShaderPrelude();
std::span<const std::string_view> StandardShaderCode();

}  // namespace velkor
