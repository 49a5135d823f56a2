/*
 * Holds the step tables of the hex grid and the cell operations built on them. Neighbours,
 * diagonals and rings come from adding table entries to a cell, which keeps its sum at 0.
 */
#include "fight/engine/hex/hex.h"

#include "platform/core/error.h"

namespace velkor {
namespace {

constexpr int kRingStartDirection = 4;

Hex Pick(const std::array<Hex, Hex::kSides>& steps, int direction) {
  if (direction < 0 || direction >= Hex::kSides) {
    throw Error("hex direction must be 0 to 5, got {}", direction);
  }
  return steps[direction];
}

}  // namespace

// Initialised at compile time, so other static objects can use it at start-up, and an entry that
// does not sum to 0 fails to compile. `GetRing` depends on the order.
constinit const std::array<Hex, Hex::kSides> Hex::directions = {
    {{1, 0, -1}, {1, -1, 0}, {0, -1, 1}, {-1, 0, 1}, {-1, 1, 0}, {0, 1, -1}}};

// Entry i is the sum of directions i and i + 1, wrapping after 5: entry 0 is (1,0,-1) + (1,-1,0).
constinit const std::array<Hex, Hex::kSides> Hex::diagonals = {
    {{2, -1, -1}, {1, -2, 1}, {-1, -1, 2}, {-2, 1, 1}, {-1, 2, -1}, {1, 1, -2}}};

Hex Hex::Direction(int direction) {
  return Pick(directions, direction);
}

Hex Hex::FromArray(const std::vector<int>& coordinates) {
  if (coordinates.size() != 3) throw Error("a hex has 3 coordinates, got {}", coordinates.size());
  return {coordinates[0], coordinates[1], coordinates[2]};
}

Hex Hex::DiagonalNeighbor(int direction) const {
  return Add(Pick(diagonals, direction));
}

std::vector<Hex> Hex::GetRing(int radius) const {
  if (radius == 0) return {*this};

  std::vector<Hex> ring;
  // From the corner in direction 4, `radius` steps in direction 0 end at the corner in direction
  // 5, and so on round to the start. With radius 2 the first side runs from (-2,2,0) towards
  // (0,2,-2).
  Hex cell = Add(directions[kRingStartDirection].Scale(radius));
  for (Hex direction : directions) {
    for (int i = 0; i < radius; ++i) {
      ring.push_back(cell);
      cell = cell.Add(direction);
    }
  }
  return ring;
}

int Hex::GetValue(int index) const {
  if (index == 0) return q;
  return index == 1 ? r : s;
}

std::string Hex::ToString() const {
  return fmt::format("({},{},{})", q, r, s);
}

void Hex::ThrowBadSum() {
  throw Error("q + r + s must be 0");
}

const Vector2IntComparer& Vector2IntComparer::GetComperer() {
  static const Vector2IntComparer comparer;
  return comparer;
}

}  // namespace velkor
