/*
 * Reads and writes whole files, checks file names and hashes bytes, using POSIX calls and OpenSSL.
 * A write goes to a neighbouring file, is forced to disk and only then renamed over the target. An
 * unreadable file gives an empty result, whereas one over the caller's bound or a failed write
 * throws.
 */
#include "platform/core/file.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>

#include "platform/core/error.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool WriteThrough(const std::string& path, std::string_view bytes) {
  const File file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return false;
  // Asked for one item of zero bytes, fwrite returns 0, which would look like a failure, so empty
  // content skips it.
  if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return false;
  // fflush hands the stdio buffer to the kernel and fsync then forces it to disk; in the other
  // order the buffered bytes would miss the sync.
  return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  return ReadFile(path, std::numeric_limits<size_t>::max());
}

std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes) {
  const File file(std::fopen(path.c_str(), "rb"), std::fclose);
  struct stat status {};
  // fopen can succeed on a folder, so the kind is checked as well, on the handle that is already
  // open.
  if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  const auto size = static_cast<uintmax_t>(status.st_size);
  if (size > maxBytes) throw Error("{} is longer than the {} bytes it may have", path, maxBytes);

  std::string bytes(size, '\0');
  if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);

  const std::string aside = path + std::string(kWritingSuffix);
  if (WriteThrough(aside, bytes) && std::rename(aside.c_str(), path.c_str()) == 0) return;

  // Built before the unlink, which may overwrite errno.
  const Error failure("{}: cannot be written: {}", path, std::strerror(errno));
  unlink(aside.c_str());
  throw failure;
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool IsPlainFileName(std::string_view name) {
  // The set's explicit length of 3 keeps its NUL, at which a plain literal would end.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw Error("this system offers no MD5");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "velkor-XXXXXX") {
  // mkdtemp replaces the X's in place, so `path` holds the real name from here on.
  if (!mkdtemp(path.data())) throw Error("{}: cannot be made: {}", path, std::strerror(errno));
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace velkor
