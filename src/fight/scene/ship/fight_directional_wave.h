#pragma once

#include <vector>

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

class Mesh;

/// Gives its object's mesh renderer a sheet of water, with a wave that runs along x on unscaled
/// time and fades out along z.
class FightDirectionalWave : public Component {
 public:
  static void Describe(TypeBuilder<FightDirectionalWave>& type);

  /// Of the newest wave, at a vertex next to this world position. 0 outside it, or without one.
  static float GetHeight(Vector3 position);

  int width = 31;  ///< Vertices along x. This and the next two are read once, at its start.
  int height = 31;
  int gridSize = 1;  ///< Between two vertices.
  float amplitude = 0.2f;
  float angularWaveLength = 1;  ///< Radians from one vertex to the next.
  float angularFrequency = 1;   ///< Radians a second.
  float offset = 0;             ///< Radians.
  Vector2 uvScale;              ///< Not used: the texture spans the sheet once.

 private:
  void OnStart() override;
  void OnFrame() override;

  /// Static, but a Ref: it goes empty with its object, and so with the world.
  static inline Ref<FightDirectionalWave> instance;

  std::vector<Vector3> vertices;  ///< Row by row.
  Ref<Mesh> mesh;
};

}  // namespace velkor
