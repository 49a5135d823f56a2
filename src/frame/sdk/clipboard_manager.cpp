/*
 * Passes a script's text to the activity's clipboard helper, which is reached through the names
 * "ClipboardTools" and "copyTextToClipboard", so both must match the helper's side.
 */
#include "frame/sdk/clipboard_manager.h"

#include "platform/core/type_builder.h"
#include "platform/host/activity.h"

namespace velkor {

void ClipboardManager::Describe(TypeBuilder<ClipboardManager>& type) {
  type.Method<&ClipboardManager::CopyToClipboard>("CopyToClipboard", Scripted);
}

void ClipboardManager::CopyToClipboard(const std::string& input) {
  Activity::Current().CallHelper("ClipboardTools", "copyTextToClipboard", input);
}

}  // namespace velkor
