#pragma once

#include <map>
#include <string>

namespace velkor {

/// Files by their path below a folder.
using FileSet = std::map<std::string, std::string>;

/// All but hidden files; nothing for a folder that does not exist.
FileSet ReadFolder(const std::string& folder);

/// Gives source files their packed form: Lua is checked and renamed, SVG rendered to PNG.
/// `origin` names the folder in error messages.
FileSet ConvertSources(FileSet sources, const std::string& origin, const std::string& cacheFolder);

}  // namespace velkor
