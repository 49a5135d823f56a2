#pragma once

#include "platform/core/describe.h"

namespace velkor {

/// The keys that the client can tell apart. Escape stands for a phone's back key.
// clang-format off
enum class Key {
  None, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Z) + 1;

/// `None` unless `letter` is in 'a'..'z'.
constexpr Key LetterKey(int letter) {
  if (letter < 'a' || letter > 'z') return Key::None;
  return static_cast<Key>(static_cast<int>(Key::A) + letter - 'a');
}

void Describe(TypeBuilder<Key>& type);

}  // namespace velkor
