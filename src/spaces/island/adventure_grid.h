#pragma once

#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace velkor {

class Mesh;
class SpriteRenderer;

/// One cell of the adventure island. All but its id and coordinates is for content and scripts.
class AdventureGrid : public Component {
 public:
  static void Describe(TypeBuilder<AdventureGrid>& builder);

  /// A flat hexagon that faces up, with a corner towards +z.
  static std::unique_ptr<Mesh> CreateHexagonMesh(float radius);

  /// Only stores it.
  void SetGridColor(Color newColor) { color = newColor; }

  std::string ID;  ///< A whole number.
  int X = 0;       ///< The column.
  int Y = 0;       ///< The row.
  int type = 0;
  std::string gridName;
  std::string gridNote;
  Color color;
  float Size = 1;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<Transform> tModel;
};

/// The measures of the island's ground, without behaviour.
class AdventureGround : public Component {
 public:
  static void Describe(TypeBuilder<AdventureGround>& type);

  float width = 1;
  float height = 1;
};

}  // namespace velkor
