#include "platform/assets/archive.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <mutex>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/json.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

constexpr const char* kIndexFile = ".index";
/// Far above a bundle's content, and low enough that a few bundles loading at once fit a phone.
constexpr zip_uint64_t kMaxUnpackedSize = 256 << 20;
/// Honest content shrinks 3 to 15 times; only long runs of one byte shrink past a hundred.
constexpr zip_uint64_t kMaxRatio = 100;
/// Up to this size an entry or a bundle may shrink further, as a short run of blanks does.
constexpr zip_uint64_t kRatioFreeSize = 1 << 20;
/// Each entry costs a few names to be found by; a bundle holds hundreds.
constexpr zip_int64_t kMaxEntries = 1 << 15;
/// Entries are checked through a buffer of this size, never held whole.
constexpr size_t kPieceSize = 64 << 10;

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

/// Whether `unpacked` bytes could honestly have been packed into `packed`.
bool IsPlausible(zip_uint64_t unpacked, zip_uint64_t packed) {
  return unpacked <= kRatioFreeSize || unpacked / kMaxRatio <= packed;
}

/// Hands the entry's bytes to `take` a piece at a time, and throws unless they are whole: as many
/// as its header says, and with its checksum, which the read that meets the end verifies.
template <class Take>
void Unpack(zip* archive, const zip_stat_t& entry, Take take) {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> stream(
      zip_fopen_index(archive, entry.index, 0), zip_fclose);
  if (!stream) throw Error("{}: {}", entry.name, zip_strerror(archive));

  std::vector<char> piece(std::min<zip_uint64_t>(kPieceSize, entry.size + 1));
  zip_uint64_t done = 0;
  for (;;) {
    const zip_int64_t got = zip_fread(stream.get(), piece.data(), piece.size());
    if (got == 0) break;
    if (got < 0 || (done += got) > entry.size) throw Error("{} is damaged", entry.name);
    take(std::string_view(piece.data(), got));
  }
  if (done != entry.size) throw Error("{} is damaged", entry.name);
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

  // What the headers say is checked first, so that a bomb is refused before anything is unpacked.
  const zip_int64_t count = zip_get_num_entries(handle.get(), 0);
  if (count > kMaxEntries) throw Error("it has {} entries, more than {}", count, kMaxEntries);
  std::vector<zip_stat_t> entries(count);
  zip_uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t& entry = entries[i];
    if (zip_stat_index(handle.get(), i, 0, &entry) != 0) throw Error("entry {} is damaged", i);
    if (!IsPlausible(entry.size, entry.comp_size)) {
      throw Error("{} unpacks to {} bytes from {}, more than {} times as many", entry.name,
                  entry.size, entry.comp_size, kMaxRatio);
    }
    if (entry.size > kMaxUnpackedSize - total) {
      throw Error("its entries unpack to more than {} bytes, at {}", kMaxUnpackedSize, entry.name);
    }
    total += entry.size;
  }
  if (!IsPlausible(total, bytes.size())) {
    throw Error("its entries unpack to {} bytes from {}, more than {} times as many", total,
                bytes.size(), kMaxRatio);
  }

  for (const zip_stat_t& entry : entries) {
    Unpack(handle.get(), entry, [](std::string_view) {});
    fingerprint = (fingerprint * 31 + entry.crc) * 31 + std::hash<std::string_view>()(entry.name);
    if (entry.name != std::string_view(kIndexFile)) files.emplace_back(entry.name);
  }
  name = ToLower(Json::Parse(Read(kIndexFile), kIndexFile)["name"].AsText());
}

std::string Archive::Read(const std::string& file) const {
  zip_stat_t entry;
  if (zip_stat(handle.get(), file.c_str(), 0, &entry) != 0) {
    throw Error("{}: {}", file, zip_strerror(handle.get()));
  }
  std::string content;
  content.reserve(entry.size);
  Unpack(handle.get(), entry, [&](std::string_view piece) { content += piece; });
  return content;
}

}  // namespace velkor
