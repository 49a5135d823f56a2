#pragma once

#include "platform/canvas/vertex_helper.h"
#include "platform/core/event.h"
#include "platform/scene/rect_transform.h"

namespace velkor {

class Canvas;
class Material;
class Texture;

/// Something drawn on a canvas; by itself, a rectangle of one colour. Its mesh is rebuilt only when
/// marked dirty, once, after the frame's `OnLateFrame`. A subclass that overrides one of the hooks
/// below calls this class's version too.
class Graphic : public Component {
 public:
  static void Describe(TypeBuilder<Graphic>& type);

  Color GetColor() const { return color; }
  void SetColor(Color newColor) { ChangeLook(color, newColor); }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

  /// None draws with the canvas's plain material. The graphic supplies the main texture.
  Ref<Material> GetMaterial() const { return material; }
  void SetMaterial(Ref<Material> newMaterial);

  /// Asked at every drawing. None stands for plain white.
  virtual Ref<Texture> mainTexture() const;
  /// What stands in when it has no material of its own.
  virtual Ref<Material> DefaultMaterial() const;
  /// Whether it is shifted by up to half a pixel so as to line up with the screen's pixels.
  virtual bool SnapsToPixels() const { return false; }

  /// The nearest canvas at or above it, if any.
  Ref<Canvas> GetCanvas() const;
  /// Empty on an object with a plain transform.
  Rect GetRect() const;

  /// These do nothing unless it is running; it starts running with everything dirty.
  virtual void SetVerticesDirty();
  void SetLayoutDirty();
  void SetAllDirty();

  /// Rebuilds the mesh now: `OnPopulateMesh`, then each `MeshModifier` of the object.
  void UpdateGeometry();
  /// As last built.
  const VertexHelper& Geometry() const { return geometry; }

  bool raycastTarget = true;  ///< Whether pointers can hit it.
  Color tint;                 ///< Multiplies it when drawn, with no rebuild: for controls' states.
  Event<> materialChanged;    ///< Also raised when a text's font texture is started afresh.

 protected:
  /// `toFill` arrives empty.
  virtual void OnPopulateMesh(VertexHelper& toFill);

  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override;

  /// Setters' helpers, for a value that only the mesh depends on and one that the size does too.
  template <class T>
  void ChangeLook(T& field, const T& value) {
    if (std::exchange(field, value) != value) SetVerticesDirty();
  }
  template <class T>
  void ChangeShape(T& field, const T& value) {
    if (std::exchange(field, value) != value) SetAllDirty();
  }

 private:
  friend class CanvasUpdater;

  Color color;
  Ref<Material> material;
  VertexHelper geometry;
  bool needsRebuild = false;
  bool isRebuilding = false;
};

}  // namespace velkor
