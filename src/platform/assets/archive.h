#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace velkor {

/// A bundle's file: a zip whose entry ".index" holds the bundle's name. It is kept in memory, so
/// the file may be replaced while the bundle is loaded. All failures throw.
class Archive {
 public:
  /// The same input gives the same bytes.
  static std::string Pack(const std::string& name, const std::map<std::string, std::string>& files);

  /// Checks every entry, so that a damaged file fails here and not at some later use, and refuses
  /// one that unpacks to far more than a bundle holds. Entries are unpacked again when read.
  explicit Archive(std::string bytes);
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  const std::string& Name() const { return name; }
  /// Changes when any entry does.
  uint64_t Fingerprint() const { return fingerprint; }
  const std::vector<std::string>& Files() const { return files; }
  std::string Read(const std::string& file) const;

 private:
  std::string bytes;
  std::unique_ptr<zip, void (*)(zip*)> handle;
  std::string name;
  std::vector<std::string> files;
  uint64_t fingerprint = 0;
};

}  // namespace velkor
