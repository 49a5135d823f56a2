/*
 * Turns a folder of source files into the set of files to be packed. ReadFolder loads the
 * contents, keyed by relative path. ConvertSources first cuts tile sheets into single tiles, so
 * that each tile is then rendered like an SVG of its own, and checks Lua on the way. Rendering
 * runs an external program, whose results can be kept in a cache folder between runs. Trouble with
 * a file is thrown as an error that names it.
 */
#include "tools/pack/source_folder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "platform/core/file.h"
#include "platform/core/text.h"
#include "platform/script/lua_state.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;

bool RunProgram(std::vector<std::string> words) {
  std::vector<char*> arguments;
  // The pointers refer to the characters in `words`, which this function owns, so they stay valid
  // until the child has been started.
  for (std::string& word : words) {
    arguments.push_back(word.data());
  }
  arguments.push_back(nullptr);

  pid_t child = 0;
  int status = 0;
  // The program is looked up on the PATH. A status of 0 means a normal exit with code 0, so a
  // signal counts as failure too.
  return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

std::string RenderSvg(const std::string& svg, const std::string& origin,
                      const std::string& cacheFolder) {
  // The key is the hash of the SVG text, so an edited image gets a new entry and equal images
  // share one. An empty cache folder turns both reading and writing off.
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

/// Replaces each "NAME.8x8.svg" by the tiles "NAME_1.svg" to "NAME_64.svg", row by row from the
/// top.
FileSet CutTiles(FileSet sources, const std::string& origin) {
  static const std::regex kSheetName(R"((.*)\.([1-9]\d?)x([1-9]\d?)\.svg)");
  static const std::regex kSize(R"re(^<svg [^>]*width="(\d{1,5})" height="(\d{1,5})")re");

  FileSet cut;
  for (auto& [file, bytes] : sources) {
    std::smatch name;
    std::smatch size;
    if (!std::regex_match(file, name, kSheetName)) {
      cut[file] = std::move(bytes);
      continue;
    }
    // The pattern is anchored, so not even an XML declaration may come before the svg tag. At most
    // five digits keep std::stoi within range.
    if (!std::regex_search(bytes, size, kSize)) {
      throw Error("{}/{}: it must start with its width and height", origin, file);
    }
    const int columns = std::stoi(name[2]);
    const int rows = std::stoi(name[3]);
    const int width = std::stoi(size[1]) / columns;
    const int height = std::stoi(size[2]) / rows;
    // Each tile embeds the whole sheet and shows its own part through the viewBox. For a 512 by
    // 512 sheet named "icons.8x8.svg" a tile measures 64 by 64; i = 9 is column 1, row 1, which
    // gives the viewBox "64 64 64 64" and the name "icons_10.svg".
    for (int i = 0; i < columns * rows; ++i) {
      cut[fmt::format("{}_{}.svg", name.str(1), i + 1)] =
          fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" )"
                      R"(viewBox="{2} {3} {0} {1}">{4}</svg>)",
                      width, height, i % columns * width, i / columns * height, bytes);
    }
  }
  return cut;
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
  for (auto& [file, bytes] : CutTiles(std::move(sources), origin)) {
    const std::string place = origin + '/' + file;
    fs::path path = file;
    if (path.extension() == ".lua") {
      // Compiled only as a check, with the result dropped: what is packed is the source text
      // itself, byte order mark included.
      LuaState().Compile(WithoutByteOrderMark(bytes), place);
      path.replace_extension(".bytes");
    } else if (path.extension() == ".svg") {
      bytes = RenderSvg(bytes, place, cacheFolder);
      path.replace_extension(".png");
    }
    // Names can meet once the extension has changed, as "a.svg" and "a.png" do. emplace keeps the
    // first and reports the second.
    if (!packed.emplace(path, std::move(bytes)).second) {
      throw Error("{}: another file is packed under the same name", place);
    }
  }
  return packed;
}

}  // namespace velkor
