#pragma once

#include <string>

// The desktop's clipboard while a window is open, else one that only this world sees.

namespace velkor {

std::string GetClipboard();
void SetClipboard(const std::string& text);

}  // namespace velkor
