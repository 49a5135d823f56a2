#pragma once

#include <string>

#include "fight/engine/data/fight_codes.h"
#include "platform/canvas/pointer/pointer_handlers.h"
#include "platform/scene/transform.h"

namespace velkor {

class Image;

/// An icon over a trouble on the player's deck, which the player answers by touch. It has a ring
/// that fills on the fight clock, and a dial whose needle swings on unscaled time.
class FightAlert : public Component, public PressHandler {
 public:
  static void Describe(TypeBuilder<FightAlert>& type);

  /// A copy of a template of the bundle "Fight3D" among the fight's overlays, at a world position.
  /// None when the template is missing.
  template <class Alert>
  static Ref<Alert> Raise(const std::string& name, Vector3 position) {
    const Ref<SceneObject> object = LoadOverlay(name, position);
    return object ? object->GetComponent<Alert>() : nullptr;
  }

  Ref<SceneObject> objZone;  ///< The dial.
  Ref<Transform> tfArea;     ///< The mark on the dial. This and the needle turn about z.
  Ref<Transform> tfFinger;   ///< The needle.
  Ref<Image> img;            ///< The ring.
  Ref<Image> icon;
  float speed = 0;  ///< Of the needle's swing, in radians a second.

 protected:
  void OnWake() override;

  /// Shows a sprite of the atlas "AtlasCombat".
  static void ShowSign(Image& image, const std::string& name);
  /// On `icon`. An unknown kind leaves the template's sprite.
  void ShowSignOf(ShipEvent event);
  /// Fills the ring by how far the fight clock has come from `from` to `endTime`.
  void ShowProgress(float from);
  void SwingNeedle();

  std::string teamId;
  std::string roleId;
  float startTime = 0;
  float endTime = 0;
  float startOffset = 0;  ///< The phase of the swing, in radians.

 private:
  static Ref<SceneObject> LoadOverlay(const std::string& name, Vector3 position);
};

}  // namespace velkor
