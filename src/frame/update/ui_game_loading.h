#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/update/asset_list.h"
#include "platform/scene/component.h"

namespace velkor {

class Button;
class Slider;
class Text;

/// The resource-update screen. It brings the bundle folder up to date, first from the packaged
/// bundles and then from the resource server, loads the start-up bundles, has the app root start
/// the Lua host, and then removes itself.
///
/// Every file is replaced whole and the local list last, so a client that is killed at any moment
/// finishes the update at its next start. Failed fetches and writes are retried without end.
class UIGameLoading : public Component {
 public:
  static void Describe(TypeBuilder<UIGameLoading>& type);

  /// A count of bytes as "512B", "1.50KB" or "3.00MB"; empty from 2^30 on.
  static std::string GetSize(float v);

  /// Runs when the screen is done.
  void SetComplete(std::function<void()> v) { callback = std::move(v); }

  /// Goes straight to loading the start-up bundles.
  void StartLogin() { StartRoutine(ShowingFailure(InitGame())); }

  /// The Lua host's progress, 0 to 100, and its readiness.
  void SluaTickHandler(int p);
  void DoComplete() { appBootInit = true; }

  /// Writes `local` as the local list; throws on failure, leaving the old one.
  void SaveLocal() const;

  Ref<Text> txtVersion;
  Ref<Text> txtRes;    ///< The status line.
  Ref<Text> txtSize;   ///< Downloaded and total size.
  Ref<Text> txtSize2;  ///< The same as a percentage.
  Ref<Text> txtSpeed;
  Ref<Slider> progressBar;
  Ref<SceneObject> objMessage;  ///< The box that asks before a large download.
  Ref<Text> txtContent;
  Ref<Button> btnConfirm;
  Ref<Button> btnCancel;

 private:
  // The screen and the final step: ui_game_loading.cpp.
  void OnStart() override;
  void ShowStatus(const std::string& key);
  void ShowVersion(const std::string& version);
  void ShowEmptyBar();
  void ShowPreparing();
  void BeginDownloadDisplay();
  void ShowDownload(float received, float seconds);
  void AskToDownload();
  void OnConfirm();
  void OnCancel();
  Routine ShowingFailure(Routine work);
  Routine InitGame();
  Routine LoadStartUpBundles();

  // The files: ui_game_loading_update.cpp.
  Routine Update();
  Routine CopyPackaged();
  Routine FetchServerList();
  void ListDownloads();
  Routine DownAssets();
  Routine Download(AssetBundleInfo bundle);

  std::function<void()> callback;
  AssetList server;
  AssetList local;
  std::vector<AssetBundleInfo> listDown;  ///< In the server list's order.
  float allSize = 0;                      ///< Bytes to download.
  float downSize = 0;                     ///< Bytes of the finished downloads.
  bool isSilent = false;
  bool appBootInit = false;
};

}  // namespace velkor
