#include "platform/assets/archive.h"

#include <zip.h>

#include <ctime>
#include <mutex>

#include "platform/core/error.h"
#include "platform/core/json.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

constexpr const char* kIndexFile = ".index";
constexpr zip_uint64_t kMaxUnpackedSize = 1 << 30;

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

zip* Open(zip_source_t* source, int flags) {
  // libzip sets up static state in its first call here, and a second thread can see half of it.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);

  zip_error_t error;
  zip_error_init(&error);
  zip* archive = source ? zip_open_from_source(source, flags, &error) : nullptr;
  const std::string problem = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!archive) throw Error("not a bundle: {}", problem);
  // The archive takes over one count of the source; the caller's stays.
  zip_source_keep(source);
  return archive;
}

/// Zip files hold local time, so a fixed local date gives the same bytes in every zone.
std::time_t FixedDate() {
  std::tm date{.tm_hour = 12, .tm_mday = 15, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&date);
}

void AddEntry(zip* archive, const std::string& file, const std::string& bytes) {
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, file.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    throw Error("{}: {}", file, zip_strerror(archive));
  }
  zip_file_set_mtime(archive, index, FixedDate(), 0);
  const bool isCompressed = file.ends_with(".png") || file.ends_with(".ogg");
  if (isCompressed) zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
}

}  // namespace

std::string Archive::Pack(const std::string& name,
                          const std::map<std::string, std::string>& files) {
  const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  std::unique_ptr<zip, void (*)(zip*)> archive(Open(buffer.get(), ZIP_TRUNCATE), zip_discard);

  const std::string index = fmt::format(R"({{"name": {}}})", QuoteJson(name));
  AddEntry(archive.get(), kIndexFile, index);
  for (const auto& [file, bytes] : files) {
    AddEntry(archive.get(), file, bytes);
  }
  if (zip_close(archive.get()) != 0) throw Error("{}: {}", name, zip_strerror(archive.get()));
  archive.release();

  zip_stat_t packed;
  zip_source_stat(buffer.get(), &packed);
  std::string bytes(packed.size, '\0');
  zip_source_open(buffer.get());
  zip_source_read(buffer.get(), bytes.data(), bytes.size());
  zip_source_close(buffer.get());
  return bytes;
}

Archive::Archive(std::string fileBytes)
    : bytes(std::move(fileBytes)), handle(nullptr, zip_discard) {
  const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr),
                      zip_source_free);
  handle.reset(Open(source.get(), ZIP_RDONLY | ZIP_CHECKCONS));

  zip_uint64_t room = kMaxUnpackedSize;
  for (zip_int64_t i = 0; i < zip_get_num_entries(handle.get(), 0); ++i) {
    zip_stat_t entry;
    if (zip_stat_index(handle.get(), i, 0, &entry) != 0 || entry.size > room) {
      throw Error("entry {} is damaged or too large", i);
    }
    room -= entry.size;
    Read(entry.name);
    fingerprint = (fingerprint * 31 + entry.crc) * 31 + std::hash<std::string_view>()(entry.name);
    if (entry.name != std::string_view(kIndexFile)) files.emplace_back(entry.name);
  }
  name = ToLower(Json::Parse(Read(kIndexFile), kIndexFile)["name"].AsText());
}

std::string Archive::Read(const std::string& file) const {
  zip_stat_t entry;
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> stream(
      zip_fopen(handle.get(), file.c_str(), 0), zip_fclose);
  if (!stream || zip_stat(handle.get(), file.c_str(), 0, &entry) != 0) {
    throw Error("{}: {}", file, zip_strerror(handle.get()));
  }

  // The checksum is verified by the read that meets the end.
  std::string content(entry.size, '\0');
  char beyond;
  if (zip_fread(stream.get(), content.data(), entry.size) != std::ssize(content) ||
      zip_fread(stream.get(), &beyond, 1) != 0) {
    throw Error("{} is damaged", file);
  }
  return content;
}

}  // namespace velkor
