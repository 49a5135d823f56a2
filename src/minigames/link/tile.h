#pragma once

#include <string>

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

class Image;

/// A cell of the link game's board, which holds a tile or is empty.
class Tile : public Component {
 public:
  static void Describe(TypeBuilder<Tile>& type);

  enum class Look { Normal, Picked };

  /// Shows an icon, and ends the blinking and a removal that is under way.
  void Init(int newId, const std::string& newIcon);
  void SetTileTexture(Look stage);
  /// Blinks, as a hint.
  void SetPrompt(bool isBlinking);
  /// Empties the cell at once; the tile disappears after its effect.
  void Del();

  int idTex = 0;       ///< Tiles with the same id are a pair.
  std::string icon;    ///< The name of its sprite.
  bool active = true;  ///< Whether it holds a tile.
  bool prompt = false;
  int x = 0;
  int y = 0;
  Vector3 pos;  ///< Where a line meets it, on the board.

 private:
  void OnFrame() override;
  Routine Vanish();

  Ref<Image> bg;
  Ref<SceneObject> mask;
  Ref<SceneObject> effect;
};

}  // namespace velkor
