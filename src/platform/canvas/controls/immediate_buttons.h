#pragma once

#include <map>
#include <string>

#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace velkor {

/// Buttons for tools, which need no template: they are listed in the screen's upper left corner, in
/// the order in which they are asked for, for as long as someone asks for them in every frame.
class ImmediateButtons final : public FrameService {
 public:
  static void Describe(TypeBuilder<ImmediateButtons>& type);

  /// Shows the button in this frame, and answers whether it has just been clicked.
  static bool Show(const std::string& label);

  void OnPhase(Phase phase) override;

 private:
  struct Entry {
    Ref<SceneObject> object;
    int turn = 0;  ///< Its place among those asked for in this frame, from 1; 0 for none.
    bool wasClicked = false;
  };

  Ref<SceneObject> MakeButton(const std::string& label);

  Ref<SceneObject> canvas;
  std::map<std::string, Entry> entries;  ///< By label.
  int asked = 0;                         ///< In this frame.
};

}  // namespace velkor
