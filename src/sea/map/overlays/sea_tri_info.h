#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

/// An authoring tool: a button that writes which cells of the sea are land to a file.
class SeaTriInfo : public Component {
 public:
  /// What the file holds.
  struct Sea {
    int w = 0;
    int h = 0;
    double size = 0;            ///< A cell's width.
    std::vector<uint8_t> ways;  ///< The rows from the top, with 1 for land.
  };

  /// The longest id: far more than a sea's name needs, and with "grid.txt" well within the
  /// 255 bytes that a file name may have.
  static constexpr size_t kMostIdLength = 100;

  static void Describe(TypeBuilder<SeaTriInfo>& type);

  /// Replaces `path`/`seaID`grid.txt with the JSON of a `Sea`. Writes nothing, with an error in
  /// the log, unless the id is made of letters, digits, "_" and "-" alone, and is no longer than
  /// `kMostIdLength`.
  void WriteGrid() const;

  std::string path;  ///< The data folder, from the start on.
  std::string seaID = "Sea_7001";
  float width = 1;  ///< Of a cell, in world units.
  float height = 1;

 private:
  void OnStart() override;
  void OnFrame() override;
  Sea Survey() const;
  bool IsLand(Vector2 centre) const;
};

}  // namespace velkor
