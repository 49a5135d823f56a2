#include "tools/pack/source_folder.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/file.h"
#include "platform/core/text.h"
#include "platform/script/lua_state.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;

bool RunProgram(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) {
    arguments.push_back(word.data());
  }
  arguments.push_back(nullptr);

  pid_t child = 0;
  int status = 0;
  return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

std::string RenderSvg(const std::string& svg, const std::string& origin,
                      const std::string& cacheFolder) {
  const std::string cached = fmt::format("{}/{}.png", cacheFolder, Md5Hex(svg));
  if (auto png = cacheFolder.empty() ? std::nullopt : ReadFile(cached)) return *png;

  const TemporaryFolder scratch;
  const std::string input = scratch.Path() + "/image.svg";
  const std::string output = scratch.Path() + "/image.png";
  WriteFile(input, svg);
  const auto png =
      RunProgram({"rsvg-convert", "-o", output, input}) ? ReadFile(output) : std::nullopt;
  if (!png) throw Error("{}: rsvg-convert cannot render it", origin);
  if (!cacheFolder.empty()) WriteFile(cached, *png);
  return *png;
}

}  // namespace

FileSet ReadFolder(const std::string& folder) {
  FileSet files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
    std::optional<std::string> bytes = ReadFile(entry.path());
    if (!bytes) throw Error("{}: cannot be read", entry.path().string());
    files[entry.path().lexically_relative(folder)] = std::move(*bytes);
  }
  return files;
}

FileSet ConvertSources(FileSet sources, const std::string& origin, const std::string& cacheFolder) {
  FileSet packed;
  for (auto& [file, bytes] : sources) {
    const std::string place = origin + '/' + file;
    fs::path path = file;
    if (path.extension() == ".lua") {
      LuaState().Compile(WithoutByteOrderMark(bytes), place);
      path.replace_extension(".bytes");
    } else if (path.extension() == ".svg") {
      bytes = RenderSvg(bytes, place, cacheFolder);
      path.replace_extension(".png");
    }
    if (!packed.emplace(path, std::move(bytes)).second) {
      throw Error("{}: another file is packed under the same name", place);
    }
  }
  return packed;
}

uint32_t NewestChange(const std::string& folder) {
  time_t newest = 1;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    struct stat facts {};
    if (stat(entry.path().c_str(), &facts) == 0) newest = std::max(newest, facts.st_mtime);
  }
  return static_cast<uint32_t>(newest);
}

}  // namespace velkor
