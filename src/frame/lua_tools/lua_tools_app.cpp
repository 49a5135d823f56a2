/*
 * Passes the scripts' requests for sound, language, version and delayed calls on to the app's
 * services. The sound and delay operations go through `AppBoot::instance`, so the app root must be
 * up before a script uses them.
 */
#include "frame/boot/app_boot.h"
#include "frame/boot/game_config.h"
#include "frame/load/load_tools.h"
#include "frame/lua_tools/lua_tools.h"
#include "frame/utils/localization.h"
#include "frame/utils/sound_moudule.h"
#include "platform/core/type_builder.h"

namespace velkor {
namespace {

constexpr char kLanguageBundle[] = "Lang";

// Looked up for each call and not stored, so the sound operations follow whatever service the app
// root holds at that moment.
SoundMoudule& Sound() {
  return *AppBoot::instance->sound;
}

}  // namespace

void LuaTools::DescribeApp(TypeBuilder<LuaTools>& type) {
  type.Method<&PlaySound>("PlaySound", Scripted)
      .Method<&PlayMusic>("PlayMusic", Scripted)
      .Method<&GetEnableMusic>("GetEnableMusic", Scripted)
      .Method<&SetEnableMusic>("SetEnableMusic", Scripted)
      .Method<&GetEnableEffect>("GetEnableEffect", Scripted)
      .Method<&SetEnableEffect>("SetEnableEffect", Scripted)
      .Method<&InitLang>("InitLang", Scripted)
      .Method<&GetVersion>("GetVersion", Scripted)
      .Method<&DelayCall>("DelayCall", Scripted);
}

void LuaTools::PlaySound(const std::string& name) {
  Sound().PlaySound(name);
}
void LuaTools::PlayMusic(const std::string& name, bool loop) {
  Sound().PlayMusic(name, loop);
}
bool LuaTools::GetEnableMusic() {
  return Sound().EnableMusic();
}
void LuaTools::SetEnableMusic(bool v) {
  Sound().SetEnableMusic(v);
}
bool LuaTools::GetEnableEffect() {
  return Sound().EnableEffect();
}
void LuaTools::SetEnableEffect(bool v) {
  Sound().SetEnableEffect(v);
}

void LuaTools::InitLang(const std::string& v) {
  std::string text = LoadTools::LoadTxt(kLanguageBundle, v);
  if (text.empty()) text = LoadTools::LoadTxt(kLanguageBundle, GameConfig::LanguageDefault());
  // The text is stored under `v` even when it is the default language's. If "fr" has no text and
  // the default is "en", the language becomes "fr" with the English text.
  Localization::Set(v, text);
}

std::string LuaTools::GetVersion() {
  return GameConfig::Revision() + ':' + GameConfig::Assetversion();
}

void LuaTools::DelayCall(float time, std::function<void()> callback) {
  AppBoot::instance->AddDelayCall(time, std::move(callback));
}

}  // namespace velkor
