/*
 * Shows the update screen and runs the last step of start-up. `OnStart` prepares the texts and
 * starts `Update`, which decides whether to download; the display methods show how far it is, and
 * `AskToDownload` leaves the decision on a large download to the player. `InitGame` then loads the
 * start-up bundles, starts the app root, waits for `DoComplete` and removes the screen. The
 * routines started here are wrapped in `ShowingFailure`, so their errors appear on the status
 * line.
 */
#include "frame/update/ui_game_loading.h"

#include <algorithm>

#include "frame/boot/app_boot.h"
#include "frame/boot/game_config.h"
#include "frame/load/load_tools.h"
#include "frame/sdk/sdk_tool.h"
#include "frame/update/bundle_folder.h"
#include "frame/utils/localization.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/settings.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/slider.h"
#include "platform/canvas/text/text.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "platform/scene/device.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

constexpr float kKilobyte = 1024;
constexpr float kMegabyte = 1024 * kKilobyte;
constexpr float kGigabyte = 1024 * kMegabyte;

/// The part of the bar that the start-up bundles fill; the Lua host fills the rest.
constexpr float kBundleShare = 0.9f;
constexpr float kHostStepsPerBar = 1000;

std::string DeviceLanguageCode() {
  const std::string& name = World::Get<Device>().language;
  // Plain "Chinese" counts as simplified. Any language but Chinese keeps the device's own name for
  // it as its code.
  if (name == "Chinese" || name == "ChineseSimplified") return "cn";
  return name == "ChineseTraditional" ? "tw" : name;
}

std::string ChooseLanguage() {
  std::string code = Settings::GetText(Localization::kSettingKey);
  // A saved choice is used without checking that it is offered.
  if (!code.empty()) return code;
  code = DeviceLanguageCode();
  // Whole entries are compared, so "c" does not match an offered "cn".
  const bool isOffered = std::ranges::count(Split(GameConfig::Languages(), ','), code) > 0;
  return isOffered ? code : GameConfig::LanguageDefault();
}

/// The screen's texts are built in, because no bundle is known to be there yet.
void LoadLanguage() {
  const std::string prefix = "UIGameLoadingLang_";
  const std::string code = ChooseLanguage();
  auto texts = BuiltinResources::Load<TextAsset>(prefix + code);
  if (!texts) texts = BuiltinResources::Load<TextAsset>(prefix + GameConfig::LanguageDefault());
  // The chosen code is set even when the texts are the default language's. If neither resource
  // exists, the texts are empty.
  Localization::Set(code, texts ? texts->text : "");
}

}  // namespace

void UIGameLoading::Describe(TypeBuilder<UIGameLoading>& type) {
  type.Base<Component>()
      .Field<&UIGameLoading::txtVersion>("txtVersion", Stored)
      .Field<&UIGameLoading::txtRes>("txtRes", Stored)
      .Field<&UIGameLoading::txtSize>("txtSize", Stored)
      .Field<&UIGameLoading::txtSize2>("txtSize2", Stored)
      .Field<&UIGameLoading::txtSpeed>("txtSpeed", Stored)
      .Field<&UIGameLoading::progressBar>("progressBar", Stored)
      .Field<&UIGameLoading::objMessage>("objMessage", Stored)
      .Field<&UIGameLoading::txtContent>("txtContent", Stored)
      .Field<&UIGameLoading::btnConfirm>("btnConfirm", Stored)
      .Field<&UIGameLoading::btnCancel>("btnCancel", Stored);
}

std::string UIGameLoading::GetSize(float v) {
  // The unit is chosen before rounding: 1536 gives "1.50KB", and 1048575 gives "1024.00KB" because
  // it is still below a megabyte.
  if (v < kKilobyte) return FormatFixed(v, 0) + "B";
  if (v < kMegabyte) return FormatFixed(v / kKilobyte, 2) + "KB";
  if (v < kGigabyte) return FormatFixed(v / kMegabyte, 2) + "MB";
  return "";
}

void UIGameLoading::SluaTickHandler(int p) {
  // Maps 0 to 100 onto the last tenth of the bar: 50 gives 0.9 + 0.05 = 0.95.
  progressBar->SetValue(kBundleShare + p / kHostStepsPerBar);
}

void UIGameLoading::OnStart() {
  // Comes first, since `ShowVersion` already needs the localized texts.
  LoadLanguage();
  ShowVersion(GameConfig::Version());
  for (const Ref<Text>& label : {txtRes, txtSize, txtSize2, txtSpeed}) {
    label->SetText("");
  }
  progressBar->Owner().SetActive(false);
  StartRoutine(ShowingFailure(Update()));
}

void UIGameLoading::ShowStatus(const std::string& key) {
  txtRes->SetText(Localization::Get(key));
}

void UIGameLoading::ShowVersion(const std::string& version) {
  txtVersion->SetText(Localization::Format("Version", {version}));
}

void UIGameLoading::ShowEmptyBar() {
  progressBar->Owner().SetActive(true);
  progressBar->SetValue(0);
}

void UIGameLoading::ShowPreparing() {
  ShowStatus("Init");
  ShowEmptyBar();
  for (const Ref<Text>& figure : {txtSpeed, txtSize, txtSize2}) {
    figure->Owner().SetActive(false);
  }
}

void UIGameLoading::BeginDownloadDisplay() {
  // A silent download looks like ordinary preparation, without sizes or speed.
  if (isSilent) return ShowPreparing();
  ShowStatus("Loading");
  ShowEmptyBar();
  txtSize2->SetText("0%");
  txtSize->SetText(FormatFixed(downSize, 2) + "MB/" + GetSize(allSize));
  txtSpeed->SetText("0KB/S");
}

void UIGameLoading::ShowDownload(float received, float seconds) {
  // `allSize` is above 0 here, since `Update` makes a download of 0 bytes silent and `Download`
  // then skips this call. With 3 MB finished, 1 MB received and 8 MB in all, the bar stands at
  // 0.5.
  progressBar->SetValue((downSize + received) / allSize);
  txtSize->SetText(GetSize(downSize + received) + "/" + GetSize(allSize));
  // `received` and `seconds` belong to the current request alone, so this is its average speed and
  // not that of the whole update.
  txtSpeed->SetText(GetSize(received / seconds) + "/S");
  txtSize2->SetText(FormatFixed(progressBar->Value() * 100, 2) + "%");
}

void UIGameLoading::AskToDownload() {
  // Nothing waits for the answer: `Update` ends after this call, and `OnConfirm` starts the
  // download as a routine of its own.
  objMessage->SetActive(true);
  txtContent->SetText(Localization::Format("PopupUp", {GetSize(allSize)}));
  btnConfirm->onClick.Subscribe(*this, &UIGameLoading::OnConfirm);
  btnCancel->onClick.Subscribe(*this, &UIGameLoading::OnCancel);
}

void UIGameLoading::OnConfirm() {
  // Keeps a second click from starting a second `DownAssets` beside the first.
  btnConfirm->onClick.Unsubscribe(*this);
  objMessage->SetActive(false);
  StartRoutine(ShowingFailure(DownAssets()));
  SdkTool::LogInfo("RecordUpdateResouceEvent,2");
}

void UIGameLoading::OnCancel() {
  SdkTool::LogInfo("RecordUpdateResouceEvent,1");
  World::Current().RequestQuit();
}

/// Start-up ends at a failure of `work`, so the player is told why, as well as the log.
Routine UIGameLoading::ShowingFailure(Routine work) {
  try {
    co_await std::move(work);
  } catch (const Error& error) {
    txtRes->SetText(error.what());
    throw;
  }
}

Routine UIGameLoading::InitGame() {
  ShowPreparing();
  // Lets the status and the empty bar be drawn before loading begins.
  co_await EndOfFrame();
  co_await LoadStartUpBundles();

  const Ref<UIGameLoading> self = this;
  AppBoot::instance->Init([self] { self->DoComplete(); },
                          [self](int p) { self->SluaTickHandler(p); });
  // Polling a flag works whether `DoComplete` is called during `Init` or on a later frame.
  while (!appBootInit) {
    co_await FixedStep();
  }

  txtRes->SetText("");
  progressBar->Owner().SetActive(false);
  Destroy(Owner());
  if (callback) callback();
}

Routine UIGameLoading::LoadStartUpBundles() {
  // Read from the folder again, since `local` is still empty if `StartLogin` was used or no server
  // is configured.
  auto list = BundleFolder::ReadList();
  if (!list) throw Error("{} cannot be read", BundleFolder::PathOf(AssetList::kFileName));
  local = std::move(*list);
  LoadTools::Init();

  float done = 0;
  for (const auto& [name, bundle] : local.bundles) {
    if (bundle.IsStartUp()) {
      const auto load = AssetBundle::LoadFromFileAsync(BundleFolder::PathOf(name));
      co_await Done(load);
      if (!load->result) throw Error("The start-up bundle \"{}\" cannot be loaded", name);
      LoadTools::AddEverAssetBundle(load->result);
    }
    // Bundles that are not loaded here count as well, so the bar reaches 0.9 at the last entry:
    // the third of four gives 0.675. With an empty list the loop never divides.
    progressBar->SetValue(++done / local.bundles.size() * kBundleShare);
  }
}

}  // namespace velkor
