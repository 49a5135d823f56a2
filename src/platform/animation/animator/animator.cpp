/*
 * Plays the states of a controller's graph, one current visit per layer. Prepare makes the visits
 * on first use; Advance then begins a new visit, moves its time, shows its curves and skeleton
 * animation, raises its events and looks for a transition, in that order. Hooks and events can
 * call back into the animator, so Switch replaces the visit pointer and the callers compare it
 * with the one they hold.
 */
#include "platform/animation/animator/animator.h"

#include <algorithm>

#include "platform/animation/animation_updater.h"
#include "platform/animation/reading.h"
#include "platform/animation/skeleton/skeleton_player.h"
#include "platform/assets/object_template.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

AnimatedField BindCurve(SceneObject& owner, const AnimatorState::Curve& curve) {
  // A target with a colon is looked up as a component, and one without as a transform.
  const bool namesComponent = curve.target.find(':') != std::string::npos;
  const TypeInfo& type = namesComponent ? TypeOf<Component>() : TypeOf<Transform>();
  return {FindInTree(owner, curve.target, type), curve.field};
}

}  // namespace

/// One stay of a layer in a state. Hooks and events may do anything to the animator, so whoever
/// calls them holds a share of the visit, and asks afterwards whether it is still the current one.
struct Animator::Visit {
  // Keeps the state alive, and with it the keyframes that `curves` points to, even if the
  // controller takes another graph.
  std::shared_ptr<const AnimatorState> state;
  int layer = 0;
  // Seconds since the start, not wrapped for a loop.
  double time = 0;
  bool hasBegun = false;
  bool lacksAnimation = false;
  std::vector<std::pair<AnimatedField, const Keyframes*>> curves;
};

void Animator::SetController(Ref<AnimatorController> newController) {
  controller = newController;
  // With no visits left, the next Prepare takes the new graph's parameters and start states.
  visits.clear();
}

void Animator::Play(const std::string& state, int layer, std::optional<float> from) {
  if (!Prepare()) return;
  for (int index = 0; index < std::ssize(visits); ++index) {
    const std::vector<AnimatorState>& states = controller->Graph()->layers[index].states;
    const int found = IndexOfName(states, state);
    // With kAnyLayer, the first layer that has the state plays it, and later layers are left
    // alone.
    if (found < 0 || (layer != kAnyLayer && layer != index)) continue;
    if (!from && states[found].loop && visits[index]->state.get() == &states[found]) return;
    // A zero, negative or non-finite fraction starts at the beginning. A fraction of 0.5 in a
    // state of 2 seconds starts at 1.
    const bool startsLate = from && *from > 0 && std::isfinite(*from);
    return Switch(index, found, startsLate ? double{*from} * Length(states[found]) : 0);
  }
}

std::string Animator::CurrentState(int layer) {
  const VisitPtr visit = VisitOf(layer);
  return visit ? visit->state->name : "";
}

float Animator::CurrentLength(int layer) {
  const VisitPtr visit = VisitOf(layer);
  return visit ? Length(*visit->state) : 0;
}

float Animator::LengthOf(const std::string& state) const {
  if (!controller) return 0;
  float length = 0;
  for (const AnimatorGraph::Layer& layer : controller->Graph()->layers) {
    const int found = IndexOfName(layer.states, state);
    if (found >= 0) length = Length(layer.states[found]);
  }
  return length;
}

int Animator::GetInt(const std::string& parameter) {
  // The check comes first because indexing would add an unknown name to the parameters.
  return Prepare() && parameters.contains(parameter) ? parameters[parameter] : 0;
}

void Animator::SetInt(const std::string& parameter, int value) {
  if (Prepare() && parameters.contains(parameter)) parameters[parameter] = value;
}

void Animator::Advance(float seconds) {
  // The visit is fetched anew for each layer, as a hook or event of the last one may have cleared
  // or replaced the visits.
  for (int layer = 0; VisitOf(layer) && IsRunning(); ++layer) {
    const VisitPtr visit = VisitOf(layer);
    // A state's first frame takes in the events at the very moment it starts from.
    const bool isFirst = !visit->hasBegun;
    // Twice the tolerance is needed because RaiseEvents adds it once. For an event at 0, the
    // earlier time then counts no pass and time 0 counts one, so the event is raised.
    const double since = isFirst ? visit->time - 2 * kTimeTolerance : visit->time;
    if (isFirst) Begin(*visit);
    const float delta = seconds * speed * visit->state->speed;
    // A zero, negative or non-finite step leaves the time as it is.
    if (delta > 0 && std::isfinite(delta)) visit->time += delta;

    // An entry hook may already have switched the layer, and then the old state must not be shown
    // over the new one.
    if (visit == VisitOf(layer)) Show(*visit);
    RaiseEvents(visit, since);
    if (visit != VisitOf(layer)) continue;
    // A layer follows at most one transition a frame. The new state begins at the next Advance.
    if (const std::optional<int> next = NextState(*visit)) Switch(layer, *next, 0);
  }
}

void Animator::OnEnable() {
  AnimationUpdater::Add(*this);
}

void Animator::OnDisable() {
  AnimationUpdater::Remove(*this);
  if (!Owner().IsActiveInScene()) visits.clear();
}

bool Animator::Prepare() {
  if (!controller) return false;
  if (!visits.empty()) return true;

  const std::shared_ptr<const AnimatorGraph>& graph = controller->Graph();
  parameters = graph->parameters;
  // Switch writes to its layer's place, so the places must exist first. They start out null, so no
  // exit hook runs here.
  visits.resize(graph->layers.size());
  for (int layer = 0; layer < std::ssize(visits); ++layer) {
    Switch(layer, graph->layers[layer].start, 0);
  }
  return true;
}

Animator::VisitPtr Animator::VisitOf(int layer) {
  return Prepare() && layer >= 0 && layer < std::ssize(visits) ? visits[layer] : nullptr;
}

void Animator::Switch(int layer, int state, double time) {
  const std::shared_ptr<const AnimatorGraph>& graph = controller->Graph();
  // Points to one state but shares ownership of the whole graph.
  const std::shared_ptr<const AnimatorState> next(graph, &graph->layers[layer].states[state]);
  // The new visit is in place before the exit hooks run, so a hook that calls Play replaces the
  // new visit and is not overwritten afterwards.
  const VisitPtr left =
      std::exchange(visits[layer], std::make_shared<Visit>(Visit{next, layer, time}));
  // A visit that was replaced before its first frame had no entry hooks called, so it gets no exit
  // hooks.
  if (!left || !left->hasBegun) return;
  for (const auto& hook : left->state->hooks)
    Guarded([&] { hook->OnExit(*this); });
}

void Animator::Begin(Visit& visit) {
  visit.hasBegun = true;
  for (const AnimatorState::Curve& curve : visit.state->curves) {
    // A curve that cannot be bound is logged and left out, and the others still play.
    try {
      visit.curves.emplace_back(BindCurve(Owner(), curve), &curve.keys);
    } catch (const std::exception& problem) {
      Log::Error("{}: state \"{}\": {}", Owner().Path(), visit.state->name, problem.what());
    }
  }
  for (const auto& hook : visit.state->hooks)
    Guarded([&] { hook->OnEnter(*this); });
}

void Animator::Show(Visit& visit) {
  const AnimatorState& state = *visit.state;
  const double length = Length(state);
  // At 2.5 seconds, a loop of 1 second shows its curves at 0.5. The skeleton is given the
  // unwrapped time.
  const double time = state.loop && length > 0 ? std::fmod(visit.time, length) : visit.time;
  for (const auto& [field, keys] : visit.curves) {
    if (field.Exists()) field.Set(keys->At(static_cast<float>(time)));
  }

  SkeletonPlayer* skeleton = state.animation.empty() ? nullptr : SkeletonPlayer::On(Owner());
  if (!skeleton || skeleton->Drive(visit.layer, state.animation, state.loop, visit.time)) return;
  // The flag belongs to the visit, so the error is logged once per visit and not every frame.
  if (!std::exchange(visit.lacksAnimation, true)) {
    Log::Error("{}: its skeleton has no animation \"{}\"", Owner().Path(), state.animation);
  }
}

void Animator::RaiseEvents(const VisitPtr& visit, double since) {
  const AnimatorState& state = *visit->state;
  const double length = Length(state);
  // How often the moment has come round by a time. A frame longer than a loop raises it only once.
  const auto passes = [&](double moment, double time) {
    // In a loop of 2 seconds, an event at 0.5 has passed 0 times at 0.4, once at 0.6 and twice at
    // 2.6. The event is raised when the counts before and after the step differ.
    const double past = time + kTimeTolerance - moment;
    return past < 0 ? 0 : 1 + (state.loop && length > 0 ? std::floor(past / length) : 0);
  };
  for (const AnimatorState::TimedCall& event : state.events) {
    // An earlier event may have left the state, and its remaining events are then skipped.
    if (visit != VisitOf(visit->layer)) return;
    if (passes(event.time, visit->time) == passes(event.time, since)) continue;
    // A copy is aimed at this object, because the graph's own call is shared.
    BoundCall call = event.call;
    call.target = Owner();
    call.Invoke();
  }
}

std::optional<int> Animator::NextState(const Visit& visit) const {
  const auto holds = [this](const auto& wanted) {
    // `at` throws for an unknown name; ReadTransition has already refused such names.
    return parameters.at(wanted.first) == wanted.second;
  };
  for (const AnimatorState::Transition& transition : visit.state->transitions) {
    // Time is not wrapped, so a loop counts as ended from its first full round on.
    if (transition.atEnd && visit.time + kTimeTolerance < Length(*visit.state)) continue;
    // The first transition that holds wins, and an empty `when` holds at once.
    if (std::ranges::all_of(transition.when, holds)) return transition.to;
  }
  return std::nullopt;
}

float Animator::Length(const AnimatorState& state) const {
  if (state.length) return *state.length;
  const SkeletonPlayer* skeleton = state.animation.empty() ? nullptr : SkeletonPlayer::On(Owner());
  const bool hasData = skeleton && skeleton->skeletonData;
  const SkeletonClip* clip =
      hasData ? skeleton->skeletonData->Rig()->FindClip(state.animation) : nullptr;
  // Without a set length the longer part counts: a last key at 1.2 and a clip of 0.8 seconds give
  // 1.2.
  return std::max(state.lastKey, clip ? clip->duration : 0);
}

}  // namespace velkor
