/*
 * Advances the particles once per late frame and turns those alive into triangles when drawn.
 * `Play` only sets flags: the emission itself happens in the next `Simulate`, which moves the old
 * particles, drops the dead ones and then emits. Enabling runs that same step for the warm-up.
 * Positions are held in the object's space or the world's, as `inWorldSpace` says, and both the
 * bounds and the drawing resolve that through `WorldPosition`.
 */
#include "platform/render/particle_system.h"

#include <random>

#include "platform/core/type_builder.h"
#include "platform/render/draw_list.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

// Holds whatever `maxParticles` asks for.
constexpr int kMostParticles = 20000;
constexpr float kWarmUpStep = 0.05f;
// 600 steps of 0.05 seconds warm up 30 seconds at most; a longer `warmUp` is cut to that.
constexpr int kMostWarmUpSteps = 600;

// One generator for all particle systems of a world, so each roll changes what the next system
// gets.
struct ParticleDice {
  std::minstd_rand generator;
};

// Equal ends give exactly that value, but still use up a number of the generator.
float Roll(Spread spread) {
  std::minstd_rand& generator = World::Get<ParticleDice>().generator;
  return Lerp(spread.min, spread.max,
              static_cast<float>(generator()) / static_cast<float>(std::minstd_rand::max()));
}

float RollAround(float reach) {
  return Roll({-reach, reach});
}

// Turns `axis` by at most `cone` degrees. A flat cone swings it about z to either side; otherwise
// it may tip any way around the axis. For a cone of 60 degrees the cosine is rolled from 0.5 to 1,
// and a roll of 0.75 tilts by about 41 degrees.
Vector3 RollDirection(Vector3 axis, float cone, bool isFlat) {
  if (isFlat) return Quaternion::AngleAxis(RollAround(cone), kForward) * axis;
  // Even in the cosine is even over the cone's cap.
  const float tilt = std::acos(Roll({std::cos(cone * kDegToRad), 1})) * kRadToDeg;
  // The right-hand turn comes first. Turning around the axis before tilting would change nothing,
  // and all directions would lie in one plane.
  return Quaternion::AngleAxis(RollAround(180), axis) *
         Quaternion::AngleAxis(tilt, Perpendicular(axis)) * axis;
}

// The keys are spaced evenly over 0 to 1. With three keys, 0.75 lands at 1.5, halfway between the
// second and the third. At 1 both ends are the last key, and a single key holds throughout.
template <class T>
T Sample(const std::vector<T>& keys, float fraction, T fallback) {
  if (keys.empty()) return fallback;
  const int last = static_cast<int>(keys.size()) - 1;
  const int key = Clamp(FloorToInt(fraction * last), 0, last);
  return Lerp(keys[key], keys[std::min(key + 1, last)], fraction * last - key);
}

// Both ends are equal, so `Roll` returns the number itself.
Spread Exactly(float value) {
  return {value, value};
}

/// A mesh's vertices as the draw list takes them, with texture coordinates within `uv`.
std::vector<Vertex> CornersOf(const Mesh& mesh, const Rect& uv) {
  std::vector<Vertex> corners;
  for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
    // A vertex without texture coordinates takes the middle of `uv`. The colour stays blank here,
    // as `DrawWith` sets it for each particle.
    const Vector2 at = i < mesh.Uv().size() ? mesh.Uv()[i] : Vector2{0.5f, 0.5f};
    corners.push_back({mesh.Vertices()[i], {}, uv.Min() + Scale(at, uv.Size())});
  }
  return corners;
}

}  // namespace

void Spread::Describe(TypeBuilder<Spread>& type) {
  type.ShortForm<&Exactly>()
      .Field<&Spread::min>("min", Stored | Scripted)
      .Field<&Spread::max>("max", Stored | Scripted);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  constexpr MemberFlags kSetting = Stored | Scripted;
  type.Base<Renderer>()
      .Field<&ParticleSystem::sprite>("sprite", kSetting)
      .Field<&ParticleSystem::mesh>("mesh", kSetting)
      .Field<&ParticleSystem::playsOnEnable>("playsOnEnable", kSetting)
      .Field<&ParticleSystem::loops>("loops", kSetting)
      .Field<&ParticleSystem::duration>("duration", kSetting)
      .Field<&ParticleSystem::warmUp>("warmUp", kSetting)
      .Field<&ParticleSystem::rate>("rate", kSetting)
      .Field<&ParticleSystem::burst>("burst", kSetting)
      .Field<&ParticleSystem::maxParticles>("maxParticles", kSetting)
      .Field<&ParticleSystem::simulationSpeed>("simulationSpeed", kSetting)
      .Field<&ParticleSystem::inWorldSpace>("inWorldSpace", kSetting)
      .Field<&ParticleSystem::area>("area", kSetting)
      .Field<&ParticleSystem::direction>("direction", kSetting)
      .Field<&ParticleSystem::cone>("cone", kSetting)
      .Field<&ParticleSystem::isFlat>("isFlat", kSetting)
      .Field<&ParticleSystem::gravity>("gravity", kSetting)
      .Field<&ParticleSystem::drag>("drag", kSetting)
      .Field<&ParticleSystem::lifetime>("lifetime", kSetting)
      .Field<&ParticleSystem::speed>("speed", kSetting)
      .Field<&ParticleSystem::size>("size", kSetting)
      .Field<&ParticleSystem::angle>("angle", kSetting)
      .Field<&ParticleSystem::spin>("spin", kSetting)
      .Field<&ParticleSystem::colors>("colors", kSetting)
      .Field<&ParticleSystem::scales>("scales", kSetting)
      .Property<&ParticleSystem::IsPlaying>("isPlaying", Scripted)
      .Property<&ParticleSystem::Count>("count", Scripted)
      .Method<&ParticleSystem::Play>("Play", Scripted)
      .Method<&ParticleSystem::Stop>("Stop", Scripted)
      .Method<&ParticleSystem::Clear>("Clear", Scripted)
      .Method<&ParticleSystem::Emit>("Emit", Scripted);
}

// Restarts the round and forgets the fraction of a particle owed from the last one.
void ParticleSystem::Play() {
  isEmitting = true;
  owesBurst = true;
  roundTime = 0;
  owed = 0;
}

// Works whether or not a round is running. What goes over the limit is dropped, not put off.
void ParticleSystem::Emit(int count) {
  const int limit = std::min(maxParticles, kMostParticles);
  for (int i = 0; i < count && Count() < limit; ++i) {
    particles.push_back(NewParticle());
  }
}

Bounds ParticleSystem::WorldBounds() const {
  // The object's own place keeps the list from being empty when there are no particles.
  std::vector<Vector3> places{GetTransform().Position()};
  for (const Particle& particle : particles) {
    places.push_back(WorldPosition(particle));
  }
  return BoundsAround(places, size.max * WorldScale() / 2);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (!playsOnEnable) return;
  // Must precede the steps, since `Simulate` emits only while `isEmitting` is set.
  Play();
  for (int steps = std::min(RoundToInt(warmUp / kWarmUpStep), kMostWarmUpSteps); steps > 0;
       --steps) {
    Simulate(kWarmUpStep);
  }
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::OnLateFrame() {
  const float seconds = Time::Delta() * simulationSpeed;
  // Skips a paused frame, and keeps an infinite or NaN step out of the positions, where it would
  // stay.
  if (seconds > 0 && std::isfinite(seconds)) Simulate(seconds);
}

void ParticleSystem::Simulate(float seconds) {
  // An exponential makes the loss independent of the step: a drag of 1 leaves about 37% of the
  // speed after a second, in one step or in twenty.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // The negated test also removes a particle whose age or lifetime is NaN.
  std::erase_if(particles,
                [](const Particle& particle) { return !(particle.age < particle.lifetime); });
  // Comes last, so that new particles start at age 0 and are not moved by a step that preceded
  // them.
  if (isEmitting) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
  if (std::exchange(owesBurst, false)) Emit(burst);
  // A rate of 10 and steps of 0.05 seconds owe half a particle each, so every second step emits
  // one. Without looping, only the part of the step inside the round counts: at 0.98 of 1 second,
  // that is 0.02.
  owed += rate * (loops ? seconds : std::fmin(seconds, duration - roundTime));
  Emit(FloorToInt(owed));
  // The whole part goes even if `Emit` met the limit, so no backlog bursts out later.
  owed -= std::floor(owed);

  roundTime += seconds;
  if (roundTime < duration) return;
  // Carries the overrun into the next round: 1.03 of 1 second becomes 0.03. A duration of 0 would
  // make `fmod` give NaN.
  roundTime = duration > 0 ? std::fmod(roundTime, duration) : 0;
  // A looping system pays the next burst in the next step; any other stops emitting here.
  isEmitting = owesBurst = loops;
}

// `area` is a full size while `RollAround` reaches to both sides, hence the half: 4 gives -2 to 2.
ParticleSystem::Particle ParticleSystem::NewParticle() const {
  Particle particle{
      .position = Vector3{RollAround(area.x), RollAround(area.y), RollAround(area.z)} / 2,
      .velocity = RollDirection(direction.Normalized(), cone, isFlat),
      .lifetime = Roll(lifetime),
      .size = Roll(size),
      .angle = Roll(angle),
      .spin = Roll(spin)};
  particle.velocity *= Roll(speed);
  // Fixes place and velocity in the world at birth, so later moves of the object leave the
  // particle alone.
  if (inWorldSpace) {
    particle.position = GetTransform().TransformPoint(particle.position);
    particle.velocity = GetTransform().LocalToWorld().MultiplyVector(particle.velocity);
  }
  return particle;
}

void ParticleSystem::DrawWith(DrawList& list, const Material& material) {
  const Paint paint{&material, sprite ? sprite->texture.Get() : nullptr};
  const Mesh& shape = mesh ? *mesh : *Mesh::Find("Quad");
  std::vector<Vertex> corners = CornersOf(shape, sprite ? sprite->Uv() : Rect{0, 0, 1, 1});
  // A mesh turns with the object; the square takes the camera's rotation to face it.
  const Quaternion facing = mesh ? GetTransform().Rotation() : list.GetView().rotation;
  // Keeps the sprite's shape, with the width as the unit: 64 by 32 gives 0.5.
  const float tallness = sprite && !mesh ? sprite->rect.height / sprite->rect.width : 1;
  const Vector3 proportions = Vector3(1, tallness, 1) * WorldScale();

  for (const Particle& particle : particles) {
    const float fraction = particle.age / particle.lifetime;
    const Color32 color = Color32::From(Sample(colors, fraction, kWhite));
    // The corners are built once and only recoloured for each particle.
    for (Vertex& corner : corners) {
      corner.color = color;
    }
    // The particle's own angle applies before `facing`, so a square spins within the picture
    // plane.
    const Matrix toWorld = Matrix::Compose(
        WorldPosition(particle), facing * Quaternion::AngleAxis(particle.angle, kForward),
        proportions * particle.size * Sample(scales, fraction, 1.0f));
    list.AddTriangles(paint, corners, shape.Triangles(), toWorld);
  }
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return inWorldSpace ? particle.position : GetTransform().TransformPoint(particle.position);
}

// Measured along the object's x axis alone, so uneven scaling counts by its x.
float ParticleSystem::WorldScale() const {
  return GetTransform().LocalToWorld().Column(0).Length();
}

}  // namespace velkor
