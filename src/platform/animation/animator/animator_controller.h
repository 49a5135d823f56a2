#pragma once

#include <map>
#include <optional>

#include "platform/animation/keyframes.h"
#include "platform/assets/asset.h"
#include "platform/scene/bound_call.h"

namespace velkor {

class Animator;

/// Behaviour that a controller attaches to a state. A subclass is described and registered like any
/// type. All animators of that controller share the one instance.
class AnimatorHook {
 public:
  static void Describe(TypeBuilder<AnimatorHook>& type);

  virtual ~AnimatorHook() = default;
  virtual void OnEnter(Animator&) {}
  virtual void OnExit(Animator&) {}
};

/// By name; a boolean is 0 or 1.
using AnimatorParameters = std::map<std::string, int>;

struct AnimatorState {
  struct Curve {
    std::string target;
    std::string field;
    Keyframes keys;
  };
  struct TimedCall {
    float time;
    BoundCall call;  ///< Without its target.
  };
  struct Transition {
    int to;
    bool atEnd;
    AnimatorParameters when;
  };

  std::string name;
  std::string animation;  ///< Of the skeleton, if it drives one.
  std::optional<float> length;
  float lastKey = 0;  ///< Of its curves and events.
  float speed = 1;
  bool loop = false;
  std::vector<Curve> curves;
  std::vector<TimedCall> events;
  std::vector<Transition> transitions;
  std::vector<std::shared_ptr<AnimatorHook>> hooks;
};

struct AnimatorGraph {
  struct Layer {
    std::vector<AnimatorState> states;  ///< At least one.
    int start = 0;
  };

  AnimatorParameters parameters;
  std::vector<Layer> layers;
};

/// A ".controller" file: states and the ways between them. See docs/content/animation.md.
class AnimatorController : public Asset {
 public:
  static void Describe(TypeBuilder<AnimatorController>& type);

  void Load(const AssetSource& source) override;

  /// Never null. A running animator shares it.
  const std::shared_ptr<const AnimatorGraph>& Graph() const { return graph; }

 private:
  std::shared_ptr<const AnimatorGraph> graph = std::make_shared<AnimatorGraph>();
  std::optional<Json> document;  ///< For files that are built from this one.
};

}  // namespace velkor
