#pragma once

#include "platform/animation/animator/animator_controller.h"

namespace velkor {

/// Runs a controller's states, which drive the skeleton on its object and fields below it. Hiding
/// the object takes it back to its first states and parameters; disabling it only halts it. Without
/// a controller every call does nothing, and an unknown state, layer or parameter is harmless.
class Animator : public Component {
 public:
  static void Describe(TypeBuilder<Animator>& type);

  static constexpr int kAnyLayer = -1;

  Ref<AnimatorController> Controller() const { return controller; }
  /// Starts afresh.
  void SetController(Ref<AnimatorController> newController);

  /// The state is the current one at once, and shows from this frame's animation on. `from` is a
  /// fraction of its length. Without it the state starts over, unless it is a loop that is playing.
  void Play(const std::string& state, int layer = kAnyLayer, std::optional<float> from = {});

  /// Empty, or 0 seconds, when there is none. Lengths leave out all speeds.
  std::string CurrentState(int layer = 0);
  float CurrentLength(int layer = 0);
  /// Of the last state with this name.
  float LengthOf(const std::string& state) const;

  int GetInt(const std::string& parameter);
  void SetInt(const std::string& parameter, int value);
  bool GetBool(const std::string& parameter) { return GetInt(parameter) != 0; }
  void SetBool(const std::string& parameter, bool value) { SetInt(parameter, value); }

  /// The frame does this while it runs.
  void Advance(float seconds);

  float speed = 1;  ///< 0 or more.

 private:
  struct Visit;
  using VisitPtr = std::shared_ptr<Visit>;

  void OnEnable() override;
  void OnDisable() override;

  bool Prepare();
  VisitPtr VisitOf(int layer);
  void Switch(int layer, int state, double time);
  void Show(Visit& visit);
  void Begin(Visit& visit);
  void RaiseEvents(const VisitPtr& visit, double since);
  std::optional<int> NextState(const Visit& visit) const;
  float Length(const AnimatorState& state) const;

  Ref<AnimatorController> controller;
  AnimatorParameters parameters;
  std::vector<VisitPtr> visits;  ///< One for each layer; empty until the first use.
};

}  // namespace velkor
