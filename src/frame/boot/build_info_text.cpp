/*
 * Starts from the compiled-in text and appends each override as a line, leaving earlier lines in
 * place.
 */
#include "frame/boot/build_info_text.h"

#include <fmt/core.h>

namespace velkor {
namespace {

constexpr char kCompiledText[] =
#include "build_info.inc"
    ;

}  // namespace

BuildInfoText::BuildInfoText() : text(kCompiledText) {}

void BuildInfoText::Override(std::string_view key, std::string_view value) {
  text += fmt::format("{}={}\n", key, value);
}

}  // namespace velkor
