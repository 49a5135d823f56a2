#pragma once

#include <string>

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

/// An authoring tool: a button that writes which cells of the sea are land to a file.
class SeaTriInfo : public Component {
 public:
  static void Describe(TypeBuilder<SeaTriInfo>& type);

  /// Replaces `path`/`seaID`grid.txt. Its "ways" are the rows from the top, with 1 for land.
  void WriteGrid() const;

  std::string path;  ///< The data folder, from the start on.
  std::string seaID = "Sea_7001";
  float width = 1;  ///< Of a cell, in world units.
  float height = 1;

 private:
  void OnStart() override;
  void OnFrame() override;
  bool IsLand(Vector2 centre) const;
};

}  // namespace velkor
