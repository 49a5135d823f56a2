/*
 * Turns layer names into numbers, which are positions in one list per world, and sets of names
 * into bit masks. Looking up an unknown name registers it.
 */
#include "platform/scene/layers.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/scene/world.h"

namespace velkor {

LayerMask LayerMask::Of(const std::vector<std::string>& names) {
  LayerMask mask{0};
  for (const std::string& name : names) {
    mask.bits |= Only(Layers::Named(name)).bits;
  }
  return mask;
}

int Layers::Named(const std::string& name) {
  if (name.empty()) throw Error("a layer needs a name");
  std::vector<std::string>& names = World::Get<Layers>().names;
  // An unknown name yields the size of the list, which is the number it then gets: with eight
  // entries it becomes layer 8.
  const auto layer = static_cast<int>(std::ranges::find(names, name) - names.begin());
  if (layer == kCount) throw Error("no layer is left for \"{}\"", name);
  if (layer == std::ssize(names)) names.push_back(name);
  return layer;
}

std::string Layers::NameOf(int layer) {
  const std::vector<std::string>& names = World::Get<Layers>().names;
  return layer >= 0 && layer < std::ssize(names) ? names[layer] : "";
}

}  // namespace velkor
