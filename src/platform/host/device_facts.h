#pragma once

#include <string>
#include <string_view>

namespace velkor {

struct Device;

/// Fills in this machine's id, model and language.
void ReadDeviceFacts(Device& device);

/// `Device::language` for ISO codes such as "zh" and "TW"; "Unknown" for one that is not listed.
std::string LanguageName(std::string_view language, std::string_view country);

}  // namespace velkor
