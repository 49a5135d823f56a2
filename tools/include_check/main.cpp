// Holds every #include of the libraries and programs to what their CMakeLists declare.
//
// Usage: velkor-include-check RULES ROOT. RULES is written by velkor_include_check() in
// cmake/targets.cmake, one line each:
//   library NAME FOLDER          program NAME FOLDER          sources PROGRAM FILE...
//   uses NAME TARGET...          wraps NAME TARGET...          headers TARGET PATTERN...
//   generated NAME FILE...       (files that the build writes for NAME, which NAME may include)
// A file belongs to the program that lists it, else to the library of the deepest folder that holds
// it; every source file under src/, tools/ and bench/ must belong to one. It may include:
// - its own library's headers, and those of every library that it uses, directly or through another
//   library's uses; never a program's;
// - an outside library's header when its own library declares that outside library, or when a
//   library that it reaches so has it in USES: what a library's headers show is part of what it
//   offers. An outside library in WRAPS is seen by its library's files alone: a header of that
//   library that another library includes must not show it, itself or through its other headers;
// - the compiler's and the system's headers anywhere.
// Quoted or not, an include that names no file of ours is an outside one, but for a generated file.
// Prints each include that breaks this, as FILE:LINE, and fails if there is any, and also when the
// rules name no library or a library's folder holds no source file.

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
  bool isAngled = false;  ///< Written with <>.
  std::string path;       ///< As written.
  std::string file;       ///< The project's file that it names, if it names one.
};

struct Rules {
  std::map<std::string, Unit> units;
  std::map<std::string, std::string> programOfSource;
  std::vector<std::pair<std::string, std::string>> headers;  ///< Pattern, outside library.
  std::map<std::string, std::set<std::string>> generated;    ///< File, the units it is made for.
};

/// The files that the build compiles or that they include.
const std::set<std::string> kSourceExtensions = {".h",   ".hh",  ".hpp", ".inl",
                                                 ".ipp", ".cpp", ".cc"};

/// The folders whose every source file belongs to a library or a program.
const std::vector<std::string> kSourceFolders = {"src", "tools", "bench"};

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
    if (kind.empty()) continue;
    if (kind == "generated") {
      for (const std::string& generated : values) {
        rules.generated[generated].insert(name);
      }
      continue;
    }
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
    } else {
      throw std::runtime_error(file.string() + ": unknown rule " + kind);
    }
  }
  const bool hasLibrary =
      std::ranges::any_of(rules.units, [](auto& unit) { return !unit.second.isProgram; });
  if (!hasLibrary) throw std::runtime_error(file.string() + " names no library");
  return rules;
}

/// Each `#include` of `text` with its line, but those in comments and in `#if 0` blocks. String
/// literals are skipped so that a "/*" inside one starts no comment.
std::vector<std::pair<int, std::string>> IncludeLines(std::istream& text) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"][^>"]+[>"]))");
  static const std::regex kIncludeStart(R"(^\s*#\s*include\s*$)");
  static const std::regex kIf(R"(^\s*#\s*if)");
  static const std::regex kIfZero(R"(^\s*#\s*if\s+0\b)");
  static const std::regex kEndif(R"(^\s*#\s*endif\b)");
  static const std::regex kElse(R"(^\s*#\s*(else|elif)\b)");
  std::vector<std::pair<int, std::string>> includes;
  bool inComment = false;
  std::string rawEnd;  // The end of the raw string literal that is open, if one is.
  int skipDepth = 0;   // The #if nesting inside an `#if 0`, 1 for the `#if 0` itself.
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    ++number;
    std::string code;  // The line without its comments and the insides of its literals.
    for (size_t i = 0; i < line.size(); ++i) {
      if (inComment) {
        if (line.compare(i, 2, "*/") == 0) inComment = false, ++i;
        continue;
      }
      if (!rawEnd.empty()) {
        if (line.compare(i, rawEnd.size(), rawEnd) == 0) i += rawEnd.size() - 1, rawEnd.clear();
        continue;
      }
      if (line.compare(i, 2, "//") == 0) break;
      if (line.compare(i, 2, "/*") == 0) {
        inComment = true, ++i;
        code += ' ';
        continue;
      }
      if (line[i] != '"' && line[i] != '\'' && line[i] != 'R') {
        code += line[i];
        continue;
      }
      // The name of an include is no literal.
      const bool isInclude = std::regex_search(code, kIncludeStart);
      if (line[i] == 'R' && line.compare(i + 1, 1, "\"") == 0 && !isInclude) {
        const size_t open = line.find('(', i + 2);
        if (open != std::string::npos) {
          rawEnd = ")" + line.substr(i + 2, open - i - 2) + "\"";
          i = open;
          code += "\"\"";
          continue;
        }
      }
      if ((line[i] == '"' || line[i] == '\'') && !isInclude) {
        const char quote = line[i];
        for (++i; i < line.size() && line[i] != quote; ++i) {
          if (line[i] == '\\') ++i;
        }
        code += "\"\"";
        continue;
      }
      code += line[i];
    }
    if (skipDepth > 0) {
      if (std::regex_search(code, kIf))
        ++skipDepth;
      else if (std::regex_search(code, kEndif))
        --skipDepth;
      else if (skipDepth == 1 && std::regex_search(code, kElse))
        skipDepth = 0;
      continue;
    }
    if (std::regex_search(code, kIfZero)) {
      skipDepth = 1;
      continue;
    }
    std::smatch match;
    if (std::regex_search(code, match, kInclude)) includes.emplace_back(number, match[1]);
  }
  return includes;
}

class Checker {
 public:
  Checker(Rules rules, fs::path root) : rules(std::move(rules)), root(std::move(root)) {}

  /// The count of wrong includes, each printed.
  int Run() {
    for (const auto& [name, unit] : rules.units) {
      if (Scan(unit.folder) == 0) throw std::runtime_error(unit.folder + " holds no source file");
    }
    for (const std::string& folder : kSourceFolders) {
      if (fs::is_directory(root / folder)) Scan(folder);
    }
    int faults = 0;
    for (const auto& [file, includes] : includesOf) {
      if (!OwnerOf(file)) {
        std::cerr << file << ":1: belongs to no library or program\n";
        ++faults;
        continue;
      }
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
  /// The count of source files in `folder`.
  int Scan(const std::string& folder) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || !kSourceExtensions.contains(entry.path().extension()))
        continue;
      const std::string file = fs::relative(entry.path(), root).generic_string();
      if (!includesOf.contains(file)) includesOf[file] = Read(file);
      ++count;
    }
    return count;
  }

  std::vector<Include> Read(const std::string& file) const {
    std::ifstream in(root / file);
    if (!in) throw std::runtime_error("cannot read " + file);
    std::vector<Include> includes;
    for (const auto& [number, written] : IncludeLines(in)) {
      Include include{number, written.front() == '<', written.substr(1, written.size() - 2), ""};
      include.file = Resolve(file, include.path, include.isAngled);
      includes.push_back(include);
    }
    return includes;
  }

  /// The include path is src/ and the root, and a quoted name is looked for beside its file too.
  std::string Resolve(const std::string& from, const std::string& path, bool isAngled) const {
    std::vector<fs::path> bases{fs::path("src"), fs::path()};
    if (!isAngled) bases.push_back(fs::path(from).parent_path());
    for (const fs::path& base : bases) {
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

  /// The outside libraries of the longest pattern that `path` matches: `openssl/ssl.h` is of the
  /// library that names it alone, not of every one that names `openssl/`.
  std::vector<std::string> OutsideLibrariesOf(const std::string& path) const {
    std::vector<std::string> libraries;
    size_t longest = 0;
    for (const auto& [pattern, library] : rules.headers) {
      if (!Matches(path, pattern) || pattern.size() < longest) continue;
      if (pattern.size() > longest) libraries.clear(), longest = pattern.size();
      libraries.push_back(library);
    }
    return libraries;
  }

  /// Whether `unit` may include the outside `library`: it declares it, or a library that it
  /// reaches shows it.
  bool MaySee(const Unit& unit, const std::string& library) {
    if (unit.uses.contains(library) || unit.wraps.contains(library)) return true;
    return std::ranges::any_of(Reach(unit), [&](const std::string& name) {
      return rules.units.at(name).uses.contains(library);
    });
  }

  /// Where a header shows an outside library that its library wraps, itself or through another of
  /// its library's headers, as "<header> at FILE:LINE"; empty if it shows none.
  /// A header met again on the way is judged where it was first met, so that in a cycle the
  /// answer is that of all the headers in it; only a finished search is remembered.
  std::string WrappedIn(const std::string& header, const Unit& unit) {
    if (auto known = wrappedIn.find(header); known != wrappedIn.end()) return known->second;
    std::set<std::string> met;
    return wrappedIn[header] = Search(header, unit, met);
  }

  std::string Search(const std::string& header, const Unit& unit, std::set<std::string>& met) {
    if (auto known = wrappedIn.find(header); known != wrappedIn.end()) return known->second;
    if (!met.insert(header).second) return "";
    std::string found;
    for (const Include& include : includesOf[header]) {
      if (!found.empty()) break;
      if (include.file.empty()) {
        for (const std::string& library : OutsideLibrariesOf(include.path)) {
          if (!unit.wraps.contains(library)) continue;
          found = include.path + " at " + header + ':' + std::to_string(include.line);
        }
      } else if (!include.file.empty() && OwnerOf(include.file) == &unit) {
        found = Search(include.file, unit, met);
      }
    }
    return found;
  }

  /// Empty when the include points the right way, else what is wrong with it.
  std::string Judge(const std::string& file, const Include& include) {
    const Unit* unit = OwnerOf(file);
    if (include.file.empty()) return JudgeOutside(*unit, include);
    if (include.isAngled) {
      return "<" + include.path + "> is one of our own headers: include it with quotes";
    }
    if (include.path.starts_with("../") || include.path.find("/../") != std::string::npos) {
      return "\"" + include.path + "\" climbs out of its folder: name it from src/ or the root";
    }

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

  std::string JudgeOutside(const Unit& unit, const Include& include) {
    const std::string& path = include.path;
    if (!include.isAngled) {
      if (auto made = rules.generated.find(path); made != rules.generated.end()) {
        if (made->second.contains(unit.name)) return "";
        return "\"" + path + "\" is generated for another target than " + unit.name;
      }
    }
    const std::string written = include.isAngled ? "<" + path + ">" : "\"" + path + "\"";
    if (IsSystemHeader(path)) return "";
    const std::vector<std::string> libraries = OutsideLibrariesOf(path);
    if (libraries.empty()) return written + " is no file of ours nor of a declared outside library";
    for (const std::string& library : libraries) {
      if (MaySee(unit, library)) return "";
    }
    return unit.name + " includes " + written + " of " + libraries.front() +
           ", which it neither declares nor sees through a library that it uses";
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
