#pragma once

#include "platform/scene/component.h"

namespace velkor {

/// The manager of the scene "SC_LoadResources": it shows the resource-update screen, and hands over
/// to the scripts when that is done.
class LoadResourcesManager : public Component {
 public:
  static void Describe(TypeBuilder<LoadResourcesManager>& type);

  /// Runs the Lua chunk "main", and binds the tables that it defines.
  static void StartGame();

 private:
  void OnStart() override;
  static void LoadCompleHandler() { StartGame(); }
};

}  // namespace velkor
