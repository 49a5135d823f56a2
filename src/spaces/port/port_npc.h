#pragma once

#include <string>

#include "frame/load/load_ticket.h"
#include "platform/scene/component.h"

namespace velkor {

/// Loads one model as a child of its object. The components of one subclass take turns, so that a
/// crowd appears one by one.
class PortModelLoader : public Component {
 public:
  static void Describe(TypeBuilder<PortModelLoader>& type);

  std::string assetPath;  ///< The module.
  std::string assetName;

 private:
  void OnFrame() override;
  virtual bool KnowsModel() const { return true; }
  /// The latest load of any component of this class.
  virtual LoadTicket& SharedLoad() const = 0;
  virtual void OnModelLoaded(SceneObject& model) = 0;

  bool _isLoading = false;  ///< Stays set: it asks once in its life.
};

/// The shell of a wandering NPC, beside its `PortNpcIdle`.
class PortNpc : public PortModelLoader {
 public:
  static void Describe(TypeBuilder<PortNpc>& type);

  void SetData(const std::string& path, const std::string& name);

 private:
  LoadTicket& SharedLoad() const override;
  void OnModelLoaded(SceneObject& model) override;
};

/// Someone whom the scene places.
class PortNpcLoader : public PortModelLoader {
 public:
  static void Describe(TypeBuilder<PortNpcLoader>& type);

 private:
  bool KnowsModel() const override { return !assetPath.empty() && !assetName.empty(); }
  LoadTicket& SharedLoad() const override;
  void OnModelLoaded(SceneObject& model) override { model.SetLayer(Owner().Layer()); }
};

}  // namespace velkor
