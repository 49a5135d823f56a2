#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkor {

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// As above, but a file longer than `maxBytes` throws, naming it and the bound, and none of it is
/// read. The length is the open file's, so one that grows meanwhile is read only that far.
std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes);

/// What `WriteFile` puts after a file's name for the copy it writes before renaming it. A folder
/// that takes names from outside refuses names with this ending, which the next write would lose.
inline constexpr std::string_view kWritingSuffix = ".writing";

/// Writes aside and renames, so that whenever the process dies the file is whole: old or new.
/// Makes missing folders. Throws on failure, leaving the old file.
void WriteFile(const std::string& path, std::string_view bytes);

bool FileExists(const std::string& path);

/// Whether `name`, put after a folder's path, names an entry of that very folder: it is not empty,
/// "." or "..", and has no slash, backslash or NUL.
bool IsPlainFileName(std::string_view name);

/// 32 lower-case hex digits.
std::string Md5Hex(std::string_view bytes);

/// A new, empty folder that is removed with all it holds when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

}  // namespace velkor
