/*
 * Brings the bundle folder up to the server's version. `Update` copies the packaged bundles if no
 * local list can be read, fetches the server's list if an address is configured, and compares the
 * stamps. If the server's is newer, `ListDownloads` collects the bundles that differ and
 * `DownAssets` fetches them, at once or after the player agrees; otherwise `InitGame` follows
 * directly. `local` describes the bundles on the device and `server` the wanted ones.
 */
#include "frame/boot/game_config.h"
#include "frame/load/load_tools.h"
#include "frame/update/bundle_folder.h"
#include "frame/update/ui_game_loading.h"
#include "platform/assets/archive.h"
#include "platform/canvas/controls/slider.h"
#include "platform/canvas/text/text.h"
#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/io/web_form.h"
#include "platform/io/web_request.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr float kRetrySeconds = 5;

/// The range of the number that keeps caches from answering for the server's list.
constexpr int kMinCacheBuster = 10000;
constexpr int kEndCacheBuster = 99999;

/// The message of the `Error` that `step` throws; nothing if it succeeds.
template <class Step>
std::optional<std::string> FailureOf(Step step) {
  // Only `Error` becomes a message to retry on; other exceptions pass through.
  try {
    step();
    return std::nullopt;
  } catch (const Error& error) {
    return error.what();
  }
}

const std::string& BodyOf(const WebRequest& request) {
  // Turns a failed transfer into an `Error`, so that `FailureOf` treats it like a malformed
  // answer.
  if (request.Failed()) throw Error(request.ErrorText());
  return request.Body();
}

std::unique_ptr<WebRequest> RequestPackaged(const std::string& fileName,
                                            std::optional<size_t> maxBytes = std::nullopt) {
  return WebRequest::Get(LoadTools::wwwStreamingAssetsPath() + "/AssetBundle/" + fileName,
                         maxBytes);
}

/// Writes into the bundle folder, for as long as it takes.
Routine Store(std::function<void()> write) {
  while (const auto failure = FailureOf(write)) {
    Log::Error("{}", *failure);
    co_await Seconds(kRetrySeconds);
  }
}

// The name is taken by value because the routine needs it across its waits.
Routine CopyPackagedBundle(std::string name) {
  auto request = RequestPackaged(name);
  co_await Done(request);
  // Logged before the loop, so repeated failures of one bundle leave a single entry.
  if (request->Failed()) Log::Error("(www.error) {}", request->ErrorText());
  while (request->Failed()) {
    request = RequestPackaged(name);
    co_await Done(request);
  }
  // Capturing by reference works because this routine waits for `Store`, so `request` and `name`
  // outlive every retry.
  const auto write = [&] { WriteFile(BundleFolder::PathOf(name), request->Body()); };
  co_await Store(write);
}

/// Throws unless `bytes` open as a bundle whose index gives it the name it is listed under.
void CheckIsBundle(const AssetBundleInfo& bundle, const std::string& bytes) {
  const Archive archive(bytes);
  // For a bundle whose tag is not a digest, `Accepts` passes any bytes, so this is what catches a
  // wrong file. The listed name is lowered for the comparison.
  if (archive.Name() != ToLower(bundle.name)) {
    throw Error("The file is the bundle \"{}\"", archive.Name());
  }
}

}  // namespace

void UIGameLoading::SaveLocal() const {
  WriteFile(BundleFolder::PathOf(AssetList::kFileName), local.ToText());
}

Routine UIGameLoading::Update() {
  if (!BundleFolder::ReadList()) co_await CopyPackaged();
  if (!GameConfig::AssetIP().empty()) co_await FetchServerList();
  // Equal stamps mean there is nothing to do, and an older server list never replaces a newer
  // local one. Without a server address both stamps are still 0, so this branch is taken too.
  if (local.stamp >= server.stamp) {
    co_await InitGame();
    co_return;
  }

  ListDownloads();
  // With a limit of 0, only an update of 0 bytes goes ahead without asking.
  isSilent = allSize <= server.silentLimit;
  if (isSilent) {
    co_await DownAssets();
  } else {
    AskToDownload();
  }
}

Routine UIGameLoading::CopyPackaged() {
  ShowEmptyBar();
  ShowStatus("Tips");
  co_await EndOfFrame();

  // A list is never held past its bound, even while it comes.
  const auto request = RequestPackaged(AssetList::kFileName, AssetList::kMaxBytes);
  co_await Done(request);
  AssetList packaged;
  if (const auto failure = FailureOf([&] { packaged = AssetList::Parse(BodyOf(*request)); })) {
    Log::Error("(www.error) {}", *failure);
    // Only the copying ends here. `Update` goes on, and a newer server list then has all its
    // bundles downloaded.
    co_return;
  }

  // `local` has not been read yet, so its stamp is 0 and any packaged stamp above 0 passes.
  if (!packaged.bundles.empty() && packaged.stamp > local.stamp) {
    const float lineCount = packaged.bundles.size() + 1;
    // The stamp's line counts as read: three bundles move the bar to 2/4, 3/4 and 4/4.
    int linesRead = 1;
    for (const auto& [name, bundle] : packaged.bundles) {
      progressBar->SetValue(++linesRead / lineCount);
      co_await CopyPackagedBundle(name);
      co_await FixedStep();
    }
    // Comes after the last bundle: if the client is killed earlier, no readable list exists and
    // the next start copies again. The text has already been parsed, so `ReadList` will accept it.
    const auto write = [&] {
      WriteFile(BundleFolder::PathOf(AssetList::kFileName), request->Body());
    };
    co_await Store(write);
  }
  txtRes->SetText("");
}

Routine UIGameLoading::FetchServerList() {
  const std::string base = GameConfig::AssetIP();
  // Bundles carry scripts, so they must come from a server that has proved who it is.
  if (!HttpTransfer::IsSecureUrl(base)) throw Error("assetIP must be an https address: {}", base);

  ShowStatus("Tips");
  while (true) {
    const int cacheBuster = Random::Range(kMinCacheBuster, kEndCacheBuster);
    const std::string url = fmt::format("{}/{}?v={}", base, AssetList::kFileName, cacheBuster);
    const auto request = WebRequest::Get(url, AssetList::kMaxBytes);
    co_await Done(request);
    // `Parse` throws before the assignment, so a bad answer leaves `server` unchanged.
    const auto failure = FailureOf([&] { server = AssetList::Parse(BodyOf(*request)); });
    if (!failure) break;
    Log::Error("{}\n{}", url, *failure);
    co_await Seconds(kRetrySeconds);
  }

  // If there is still no readable list, `local` stays empty and every server bundle counts as
  // missing.
  if (auto list = BundleFolder::ReadList()) {
    local = std::move(*list);
    Log::Info("dicLocal CreateAssetDictionary:{}", local.bundles.size());
    GameConfig::SetAssetversion(local.Version());
    ShowVersion(GameConfig::Version() + ":" + local.Version());
  }
  co_await EndOfFrame();
}

void UIGameLoading::ListDownloads() {
  for (const auto& [name, bundle] : server.bundles) {
    if (local.Holds(bundle)) {
      // The level can change while the tag stays the same. It is taken over without a download,
      // because `LoadStartUpBundles` goes by the local list's levels.
      local.bundles[name].level = bundle.level;
    } else {
      listDown.push_back(bundle);
      allSize += bundle.size;
    }
  }
}

Routine UIGameLoading::DownAssets() {
  Log::Info("DownAssets");
  BeginDownloadDisplay();
  for (const AssetBundleInfo& bundle : listDown) {
    co_await Download(bundle);
    // Changes memory only. If the client is killed before the list is saved, the one on disk keeps
    // the old tag and the bundle is fetched again.
    local.bundles[bundle.name] = bundle;
  }

  // Set only after the last download, since a list saved with the new stamp makes `Update` skip
  // the rest.
  local.stamp = server.stamp;
  const auto write = [this] { SaveLocal(); };
  // Must finish before `InitGame`, which reads the list back from the folder.
  co_await Store(write);
  GameConfig::SetAssetversion(local.Version());
  co_await InitGame();
}

Routine UIGameLoading::Download(AssetBundleInfo bundle) {
  const std::string url =
      GameConfig::AssetIP() + "/" + EscapeUrlText(bundle.name) + "_" + EscapeUrlText(bundle.md5);
  while (true) {
    const auto request = WebRequest::Get(url);
    const float startTime = Time::Now();
    for (bool isDone = false; !isDone;) {
      // Waiting first lets time pass before `ShowDownload` divides by it.
      co_await NextFrame();
      isDone =
          request->IsDone();  // Asked first, so that the last figures shown are the final ones.
      if (!isSilent) ShowDownload(request->ReceivedBytes(), Time::Now() - startTime);
    }

    const auto failure = FailureOf([&] {
      const std::string& bytes = BodyOf(*request);
      if (!bundle.Accepts(bytes)) throw Error("The file does not match its MD5");
      // Both checks come before the write, so a bad file never replaces the stored one. `downSize`
      // grows last, so a failed attempt adds nothing to the progress.
      CheckIsBundle(bundle, bytes);
      WriteFile(BundleFolder::PathOf(bundle.name), bytes);
      downSize += bytes.size();
    });
    if (!failure) co_return;
    Log::Error("{} {} {}", bundle.name, *failure, url);
    co_await Seconds(kRetrySeconds);
  }
}

}  // namespace velkor
