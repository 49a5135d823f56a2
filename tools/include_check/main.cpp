// Holds every #include of the libraries and programs to what their CMakeLists declare.
//
// Usage: velkor-include-check RULES ROOT. RULES is written by velkor_include_check() in
// cmake/targets.cmake, one line each:
//   library NAME FOLDER          program NAME FOLDER          sources PROGRAM FILE...
//   uses NAME TARGET...          wraps NAME TARGET...          headers TARGET PATTERN...
// A file belongs to the program that lists it, else to the library of the deepest folder that holds
// it. It may include:
// - its own library's headers, and those of every library that it uses, directly or through another
//   library's uses; never a program's;
// - an outside library's header only when its own library declares that outside library: in USES
//   anywhere, in WRAPS in its source files and in headers that no other library includes;
// - the compiler's and the system's headers anywhere.
// Prints each include that breaks this, as FILE:LINE, and fails if there is any.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Unit {
  std::string name;
  std::string folder;
  bool isProgram = false;
  std::set<std::string> uses;
  std::set<std::string> wraps;
};

struct Include {
  int line = 0;
  bool isOutside = false;  ///< Written with <>.
  std::string path;        ///< As written.
  std::string file;        ///< The project's file that it names, if it names one.
};

struct Rules {
  std::map<std::string, Unit> units;
  std::map<std::string, std::string> programOfSource;
  std::vector<std::pair<std::string, std::string>> headers;  ///< Pattern, outside library.
};

/// The C library's, POSIX's and the compiler's own headers, which any file may include, as it may
/// the C++ library's, which have no extension.
const std::vector<std::string> kSystemHeaders = {
    "assert.h", "ctype.h",  "dlfcn.h",  "errno.h",   "execinfo.h", "fcntl.h",
    "malloc.h", "math.h",   "poll.h",   "signal.h",  "spawn.h",    "stdint.h",
    "stdio.h",  "stdlib.h", "string.h", "strings.h", "time.h",     "unistd.h",
    "cxxabi.h", "sys/",     "arpa/",    "netinet/"};

bool Matches(const std::string& path, const std::string& pattern) {
  return pattern.ends_with('/') ? path.starts_with(pattern) : path == pattern;
}

bool IsSystemHeader(const std::string& path) {
  if (path.find('.') == std::string::npos) return true;
  return std::ranges::any_of(kSystemHeaders, [&](auto& pattern) { return Matches(path, pattern); });
}

Rules ReadRules(const fs::path& file) {
  Rules rules;
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind, name;
    words >> kind >> name;
    std::vector<std::string> values{std::istream_iterator<std::string>(words), {}};
    if (kind == "headers") {
      for (const std::string& pattern : values) {
        rules.headers.emplace_back(pattern, name);
      }
      continue;
    }
    Unit& unit = rules.units[name];
    unit.name = name;
    if (kind == "library" || kind == "program") {
      unit.folder = values.at(0);
      unit.isProgram = kind == "program";
    } else if (kind == "uses") {
      unit.uses.insert(values.begin(), values.end());
    } else if (kind == "wraps") {
      unit.wraps.insert(values.begin(), values.end());
    } else if (kind == "sources") {
      for (const std::string& source : values) {
        rules.programOfSource[source] = name;
      }
    }
  }
  return rules;
}

class Checker {
 public:
  Checker(Rules rules, fs::path root) : rules(std::move(rules)), root(std::move(root)) {}

  /// The count of wrong includes, each printed.
  int Run() {
    for (const auto& [name, unit] : rules.units) {
      Scan(unit.folder);
    }
    int faults = 0;
    for (const auto& [file, includes] : includesOf) {
      for (const Include& include : includes) {
        const std::string fault = Judge(file, include);
        if (fault.empty()) continue;
        std::cerr << file << ':' << include.line << ": " << fault << '\n';
        ++faults;
      }
    }
    return faults;
  }

 private:
  void Scan(const std::string& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension();
      if (extension != ".h" && extension != ".cpp") continue;
      const std::string file = fs::relative(entry.path(), root).generic_string();
      if (!includesOf.contains(file)) includesOf[file] = Read(file);
    }
  }

  std::vector<Include> Read(const std::string& file) const {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    std::ifstream in(root / file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, kInclude)) continue;
      Include include{number, match[1] == "<", match[2], ""};
      if (!include.isOutside) include.file = Resolve(file, include.path);
      includes.push_back(include);
    }
    return includes;
  }

  /// The include path is src/ and the root; a name found in neither is made by the build.
  std::string Resolve(const std::string& from, const std::string& path) const {
    for (const fs::path& base : {fs::path("src"), fs::path(), fs::path(from).parent_path()}) {
      if (fs::is_regular_file(root / base / path)) {
        return fs::relative(root / base / path, root).lexically_normal().generic_string();
      }
    }
    return "";
  }

  const Unit* OwnerOf(const std::string& file) const {
    if (auto program = rules.programOfSource.find(file); program != rules.programOfSource.end()) {
      return &rules.units.at(program->second);
    }
    const Unit* owner = nullptr;
    for (const auto& [name, unit] : rules.units) {
      if (!file.starts_with(unit.folder + '/')) continue;
      const bool isDeeper = !owner || unit.folder.size() > owner->folder.size();
      const bool isSameButLibrary = owner && unit.folder == owner->folder && !unit.isProgram;
      if (isDeeper || isSameButLibrary) owner = &unit;
    }
    return owner;
  }

  /// The libraries whose headers `unit` may include: itself and all that it uses.
  const std::set<std::string>& Reach(const Unit& unit) {
    auto [found, isNew] = reach.try_emplace(unit.name);
    if (!isNew) return found->second;
    std::set<std::string> names{unit.name};
    for (const std::string& used : unit.uses) {
      if (!rules.units.contains(used)) continue;
      const std::set<std::string>& below = Reach(rules.units.at(used));
      names.insert(below.begin(), below.end());
    }
    return reach[unit.name] = std::move(names);
  }

  std::vector<std::string> OutsideLibrariesOf(const std::string& path) const {
    std::vector<std::string> libraries;
    for (const auto& [pattern, library] : rules.headers) {
      if (Matches(path, pattern)) libraries.push_back(library);
    }
    return libraries;
  }

  /// Where a header shows an outside library that its library wraps, itself or through another of
  /// its library's headers, as "<header> at FILE:LINE"; empty if it shows none.
  std::string WrappedIn(const std::string& header, const Unit& unit) {
    if (auto known = wrappedIn.find(header); known != wrappedIn.end()) return known->second;
    wrappedIn[header] = "";  // An include cycle ends here.
    std::string found;
    for (const Include& include : includesOf[header]) {
      if (!found.empty()) break;
      if (include.isOutside) {
        for (const std::string& library : OutsideLibrariesOf(include.path)) {
          if (!unit.wraps.contains(library)) continue;
          found = "<" + include.path + "> at " + header + ':' + std::to_string(include.line);
        }
      } else if (!include.file.empty() && OwnerOf(include.file) == &unit) {
        found = WrappedIn(include.file, unit);
      }
    }
    return wrappedIn[header] = found;
  }

  /// Empty when the include points the right way, else what is wrong with it.
  std::string Judge(const std::string& file, const Include& include) {
    const Unit* unit = OwnerOf(file);
    if (!unit) return "belongs to no library or program";
    if (include.isOutside) return JudgeOutside(*unit, include.path);
    if (include.file.empty()) return "";

    const Unit* target = OwnerOf(include.file);
    if (target == unit) return "";
    if (!target) {
      if (unit->isProgram) return "";
      return include.file + " belongs to no library, and " + unit->name + " is one";
    }
    if (!Reach(*unit).contains(target->name)) {
      return unit->name + " includes " + include.file + " of " + target->name +
             ", which it does not use";
    }
    if (const std::string wrapped = WrappedIn(include.file, *target); !wrapped.empty()) {
      return unit->name + " includes " + include.file + ", which shows " + wrapped +
             ", wrapped by " + target->name;
    }
    return "";
  }

  std::string JudgeOutside(const Unit& unit, const std::string& path) {
    if (IsSystemHeader(path)) return "";
    const std::vector<std::string> libraries = OutsideLibrariesOf(path);
    if (libraries.empty()) return "<" + path + "> is of no declared outside library";
    for (const std::string& library : libraries) {
      if (unit.uses.contains(library) || unit.wraps.contains(library)) return "";
    }
    return unit.name + " includes <" + path + "> of " + libraries.front() +
           ", which it declares neither in USES nor in WRAPS";
  }

  Rules rules;
  fs::path root;
  std::map<std::string, std::vector<Include>> includesOf;
  std::map<std::string, std::set<std::string>> reach;
  std::map<std::string, std::string> wrappedIn;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: velkor-include-check RULES ROOT\n";
    return 2;
  }
  try {
    const int faults = Checker(ReadRules(argv[1]), argv[2]).Run();
    if (faults == 0) return 0;
    std::cerr << faults << " include(s) point the wrong way\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }
}
