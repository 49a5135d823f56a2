#pragma once

#include <string>
#include <string_view>

#include "platform/core/describe.h"

namespace velkor {

/// The build's settings and the device's identity.
class GameConfig {
 public:
  static void Describe(TypeBuilder<GameConfig>& type);

  /// Reads the `BuildInfoText`.
  static void Init();
  /// Takes one line of it. Unknown keys are ignored, and values are not trimmed.
  static void SetData(std::string_view key, std::string_view value);

  /// The game server, as "host:port".
  static std::string ServerIP();
  /// The resource server's HTTPS folder; empty for no updates.
  static std::string AssetIP();
  static std::string Channel();
  /// What the account host is initialised with.
  static bool SdkType();

  /// Codes joined by ",", the default first.
  static std::string Languages();
  static std::string LanguageDefault();
  static int LanguageCount();

  static std::string Version() { return Revision(); }
  static std::string Revision();
  static void SetRevision(const std::string& revision);
  static std::string SvnRevision();
  static void SetSvnRevision(const std::string& revision);
  /// Of the local bundles; the resource update sets it.
  static std::string Assetversion();
  static void SetAssetversion(const std::string& version);

  static std::string OS() { return "android"; }
  static std::string DeviceID();
  static std::string DeviceModel();
};

}  // namespace velkor
