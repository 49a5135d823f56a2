#include "platform/host/clipboard.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

struct OwnClipboard {
  std::string text;
};

}  // namespace

std::string GetClipboard() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return World::Get<OwnClipboard>().text;
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    World::Get<OwnClipboard>().text = text;
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Error("the clipboard cannot be set: {}", SDL_GetError());
  }
}

}  // namespace velkor
