#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace velkor {

class Image;
class Text;

/// One of the bead puzzle's beads.
class Bead : public Component {
 public:
  static void Describe(TypeBuilder<Bead>& type);

  void SetColor(Color color);

  int index = 0;    ///< Of its colour.
  int id = 0;       ///< Its right place on the string, from the bottom.
  bool up = false;  ///< On the string rather than in the tray.
  Ref<Image> bg;
};

/// The bead puzzle: six beads are to be strung in the order that a riddle tells. It cannot be lost.
class BeadGame : public Component {
 public:
  static void Describe(TypeBuilder<BeadGame>& type);

  static constexpr int kBeads = 6;

  /// Deals new colours, puts the beads in the tray and tells a new riddle.
  void Restart();
  /// A tap on that bead moves it from the tray to the top of the string, or back.
  void SelectTile(SceneObject& selectBead);

  Ref<SceneObject> beadPrefab;   ///< An image.
  Ref<Transform> trans1;         ///< The tray.
  Ref<Transform> trans2;         ///< The string.
  Ref<Text> info;                ///< The riddle.
  Ref<SceneObject> objGameOver;  ///< Shown when it is solved.

  std::array<Ref<Bead>, kBeads> bead;  ///< By `id`.
  std::vector<Ref<Bead>> gameBead;     ///< On the string, from the bottom.
  std::vector<Ref<Bead>> downBead;     ///< In the tray, from the left.

 private:
  void OnStart() override;
  std::string MakeRiddle() const;
  void Arrange() const;
};

}  // namespace velkor
