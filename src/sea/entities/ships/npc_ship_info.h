#pragma once

#include "sea/map/overlays/sea_label.h"

namespace velkor {

class CanvasGroup;
class Image;

/// The panel that floats over an NPC ship. It faces the sea camera and vanishes under the fog.
class NpcShipInfo : public SeaLabel {
 public:
  static void Describe(TypeBuilder<NpcShipInfo>& type);

  NpcShipInfo();

  /// The attitude does not show.
  void SetData(SceneObject& ship, int attitude);
  /// Fills the alert gauge, 0..1.
  void TriggerStay(float fillAmount);
  /// True shows the panel, as the scripts expect.
  void Hide(bool hide);

  Ref<Image> imgAlert;
  Ref<SceneObject> obgAlert;  ///< The gauge as a whole; hidden until a script shows it.
  bool lockAlertValue = false;
  bool lockHide = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  void Place();

  Ref<Transform> target;
  Ref<CanvasGroup> _canvasGroup;
};

}  // namespace velkor
