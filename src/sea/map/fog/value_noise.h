#pragma once

#include <memory>

namespace velkor {

class Texture;

/// A square of grey clouds, with `frequency` cells of the coarsest octave to a side.
std::unique_ptr<Texture> MakeNoiseTexture(int size, float frequency);

}  // namespace velkor
