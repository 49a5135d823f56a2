#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace velkor {

/// Statistics of the memory that rich texts, their managers and their sprite graphics take.
struct EmojiTools {
  /// Mark out a section for a profiler. The client has none attached, so they only name it.
  static void BeginSample(std::string_view /*key*/) {}
  static void EndSample() {}

  static void AddMemory(size_t bytes);
  static void RemoveMemory(size_t bytes);
  static int64_t Memory();

  /// As "1.5 KB".
  static std::string Getsize(double size);
  /// Logs and answers a line with the process's heap and this count.
  static std::string DumpDebugInfo();
  /// Show and hide that line on the screen. Both need a main camera.
  static void StartDumpGUI();
  static void EndDumpGUI();
};

/// Shows the statistics in the screen's corner.
class EmojiDumpOverlay : public Component {
 public:
  static void Describe(TypeBuilder<EmojiDumpOverlay>& type);

 private:
  void OnFrame() override;
};

}  // namespace velkor
