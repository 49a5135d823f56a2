#pragma once

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/render/view.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace velkor {

class RenderTexture;
class Shader;

/// What a camera wipes from its viewport before it draws.
enum class ClearMode { Color, Depth, Nothing };

void Describe(TypeBuilder<ClearMode>& type);

/// For a component on a camera's object: while it runs, the camera's picture passes through it.
class ImageEffect {
 public:
  /// Must fill `destination`, as a rule with `RenderTexture::Blit`.
  virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

 protected:
  ~ImageEffect() = default;
};

/// Draws the world as seen along its object's +z. Screen points are pixels from the bottom left,
/// viewport points fractions of the viewport; the z of both is the distance before the camera.
class Camera : public Component {
 public:
  static void Describe(TypeBuilder<Camera>& type);

  static constexpr const char* kMainTag = "MainCamera";

  /// The first running camera whose object has the main tag, or none.
  static Ref<Camera> Main();
  /// The running cameras in the order in which they draw.
  static std::vector<Ref<Camera>> All();

  /// The viewport in pixels of the screen or the target.
  Rect PixelRect() const;
  /// Width over height.
  float Aspect() const;
  /// The width and height of what it sees at a distance, in world units.
  Vector2 SizeAt(float distance) const;
  View GetView() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vector2 point) const;

  /// Takes over all its settings and its pose.
  void CopyFrom(const Camera& other);
  /// Draws now, even while it is disabled. A `replacement` stands in for every material's shader.
  void Render(Ref<Shader> replacement = nullptr);

  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height of the view, in world units.
  float fieldOfView = 60;      ///< Vertical, in degrees.
  float nearPlane = 0.3f;
  float farPlane = 1000;
  float depth = 0;  ///< Higher draws later.
  LayerMask layers;
  ClearMode clear = ClearMode::Color;
  Color background = kBlack;
  Rect viewport{0, 0, 1, 1};  ///< Fractions of the screen or the target.
  Ref<RenderTexture> target;  ///< None is the screen.

  /// Once in every frame in which it runs, before any drawing, whether or not anyone looks.
  Event<> willRender;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace velkor
