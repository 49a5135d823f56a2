/*
 * Keeps one running byte count per world and combines it with the process's heap use into a line
 * that can be logged or drawn on the screen. Callers report what they take and give back, so the
 * count is right only while each addition is matched by a removal of the same size. The overlay
 * builds the line afresh on each of its frames.
 */
#include "ui/rich_text/emoji_tools.h"

#include <malloc.h>
#include <array>

#include "platform/canvas/controls/immediate_buttons.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

constexpr std::array kUnits{"B", "KB", "MB", "GB", "TB", "PB"};
constexpr double kUnitStep = 1024;

struct MemoryCount {
  int64_t bytes = 0;
};

std::string StatisticsLine() {
  return fmt::format("<color=#ff0000>heap {}, inline sprites {}</color>",
                     EmojiTools::Getsize(static_cast<double>(mallinfo2().uordblks)),
                     EmojiTools::Getsize(static_cast<double>(EmojiTools::Memory())));
}

}  // namespace

void EmojiTools::AddMemory(size_t bytes) {
  World::Get<MemoryCount>().bytes += static_cast<int64_t>(bytes);
}

void EmojiTools::RemoveMemory(size_t bytes) {
  World::Get<MemoryCount>().bytes -= static_cast<int64_t>(bytes);
}

int64_t EmojiTools::Memory() {
  return World::Get<MemoryCount>().bytes;
}

std::string EmojiTools::Getsize(double size) {
  size_t unit = 0;
  // Dividing stops at the last unit, so anything larger stays in PB. 1536 is divided once and
  // gives 1.5 KB, while 1023 stays in B.
  for (; size >= kUnitStep && unit + 1 < kUnits.size(); ++unit) {
    size /= kUnitStep;
  }
  return FormatNumber(static_cast<float>(std::round(size * 100) / 100)) + ' ' + kUnits[unit];
}

std::string EmojiTools::DumpDebugInfo() {
  std::string line = StatisticsLine();
  Log::Info("{}", line);
  return line;
}

// Calling this again while the overlay is there adds no second one.
void EmojiTools::StartDumpGUI() {
  Camera::Main()->Owner().GetOrAddComponent<EmojiDumpOverlay>();
}

void EmojiTools::EndDumpGUI() {
  Destroy(Camera::Main()->GetComponent<EmojiDumpOverlay>());
}

void EmojiDumpOverlay::Describe(TypeBuilder<EmojiDumpOverlay>& type) {
  type.Base<Component>();
}

void EmojiDumpOverlay::OnFrame() {
  ImmediateButtons::Show(StatisticsLine());
}

}  // namespace velkor
