#pragma once

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace velkor {

/// A cell of a hex grid in cube coordinates.
class Hex {
 public:
  static constexpr int kSides = 6;
  static const std::array<Hex, kSides> directions;
  static const std::array<Hex, kSides> diagonals;

  /// The entry of `directions`; throws unless `direction` is 0 to 5.
  static Hex Direction(int direction);

  /// The inverse of `ToArray`; throws unless there are three coordinates.
  static Hex FromArray(const std::vector<int>& coordinates);

  constexpr Hex() = default;

  /// Throws unless the three sum to 0.
  constexpr Hex(int q, int r, int s) : q(q), r(r), s(s) {
    if (static_cast<long long>(q) + r + s != 0) ThrowBadSum();
  }

  bool operator==(const Hex&) const = default;

  Hex Add(Hex b) const { return {q + b.q, r + b.r, s + b.s}; }
  Hex Subtract(Hex b) const { return {q - b.q, r - b.r, s - b.s}; }
  Hex Scale(int k) const { return {q * k, r * k, s * k}; }
  Hex RotateLeft() const { return {-s, -q, -r}; }
  Hex RotateRight() const { return {-r, -s, -q}; }
  Hex Neighbor(int direction) const { return Add(Direction(direction)); }
  Hex DiagonalNeighbor(int direction) const;

  int Length() const { return (std::abs(q) + std::abs(r) + std::abs(s)) / 2; }
  int Distance(Hex b) const { return Subtract(b).Length(); }

  /// The cells at exactly `radius`, starting in direction 4; none for a negative radius.
  std::vector<Hex> GetRing(int radius) const;

  /// q for 0, r for 1, s for any other index.
  int GetValue(int index) const;

  /// [q, r, s], the form in which reports carry positions.
  std::vector<int> ToArray() const { return {q, r, s}; }
  std::string ToString() const;

  int q = 0;
  int r = 0;
  int s = 0;

 private:
  friend struct FractionalHex;

  [[noreturn]] static void ThrowBadSum();
};

/// Hash and equality of cells, for use in unordered containers.
struct Vector2IntComparer {
  static const Vector2IntComparer& GetComperer();

  size_t operator()(Hex hex) const {
    return (static_cast<size_t>(hex.q) * 31 + static_cast<size_t>(hex.r)) * 31 +
           static_cast<size_t>(hex.s);
  }
  bool operator()(Hex a, Hex b) const { return a == b; }
};

}  // namespace velkor
