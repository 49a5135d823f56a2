#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace velkor {

/// Each particle gets a value of its own between the two. Content may write one number.
struct Spread {
  static void Describe(TypeBuilder<Spread>& type);

  float min = 0;
  float max = 0;
};

/// Emits, moves and draws short-lived copies of a sprite, which face the camera, or of a mesh. It
/// has its own random numbers, so an effect never changes how a game comes out.
class ParticleSystem : public Renderer {
 public:
  static void Describe(TypeBuilder<ParticleSystem>& type);

  ParticleSystem() : Renderer(ShaderName::kSprite) {}

  /// Starts a round of emission; the particles that are alive stay.
  void Play();
  /// Stops emitting.
  void Stop() { isEmitting = false; }
  void Clear() { particles.clear(); }
  void Emit(int count);
  /// While it emits, or any particle is alive.
  bool IsPlaying() const { return isEmitting || !particles.empty(); }
  int Count() const { return static_cast<int>(particles.size()); }

  Bounds WorldBounds() const override;

  Ref<Sprite> sprite;  ///< Without one, the material's texture on a square.
  Ref<Mesh> mesh;      ///< If set, each particle is this mesh, turned with the object.

  bool playsOnEnable = true;
  bool loops = true;
  float duration = 1;  ///< Seconds of one round.
  float warmUp = 0;    ///< Seconds that have seemingly passed when it is enabled.
  float rate = 10;     ///< Particles a second.
  int burst = 0;       ///< Particles at the start of each round.
  int maxParticles = 1000;
  float simulationSpeed = 1;
  bool inWorldSpace = false;  ///< Whether particles are left behind when the object moves.

  Vector3 area;             ///< The size of the box in which they start.
  Vector3 direction = kUp;  ///< In the object's space.
  float cone = 0;           ///< How many degrees from `direction` they may fly.
  bool isFlat = true;       ///< Whether the cone is a fan in the object's x-y plane.
  Vector3 gravity;          ///< Units a second squared.
  float drag = 0;           ///< The share of their speed that they lose, per second.
  Spread lifetime{1, 1};    ///< Seconds.
  Spread speed{1, 1};
  Spread size{1, 1};  ///< The width in the object's units; for a mesh, its scale.
  Spread angle;       ///< Degrees.
  Spread spin;        ///< Degrees a second.

  /// Both run evenly from a particle's birth to its end.
  std::vector<Color> colors;
  std::vector<float> scales;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void DrawWith(DrawList& list, const Material& material) override;

  void Simulate(float seconds);
  void EmitDue(float seconds);
  Particle NewParticle() const;
  Vector3 WorldPosition(const Particle& particle) const;
  /// World units for one of the object's.
  float WorldScale() const;

  std::vector<Particle> particles;
  bool isEmitting = false;
  bool owesBurst = false;
  float roundTime = 0;
  float owed = 0;  ///< The fraction of a particle that `rate` has not yet paid out.
};

}  // namespace velkor
