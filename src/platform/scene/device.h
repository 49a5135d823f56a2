#pragma once

#include <string>

#include "platform/core/geometry.h"

namespace velkor {

/// The facts about the machine that the game runs on, as `World::Get<Device>()`. The program fills
/// them at start-up, and the window keeps the screen's up to date.
struct Device {
  static void Describe(TypeBuilder<Device>& type);

  Vector2 ScreenSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  /// The part of the screen clear of notches and rounded corners, in pixels.
  Rect SafeArea() const { return Rect::FromCorners(insetMin, ScreenSize() - insetMax); }

  int width = 1280;  ///< Pixels.
  int height = 720;
  Vector2 insetMin;  ///< Unsafe pixels on the left and at the bottom.
  Vector2 insetMax;  ///< On the right and at the top.
  int softKeyboardHeight = 0;
  bool keepsScreenAwake = false;

  std::string id = "unknown";
  std::string model = "unknown";
  /// Its English name; Chinese is "ChineseSimplified" or "ChineseTraditional" where that is known.
  std::string language = "English";

  std::string dataFolder;       ///< Writable, and kept between runs.
  std::string streamingFolder;  ///< The content that came with the program.
};

}  // namespace velkor
