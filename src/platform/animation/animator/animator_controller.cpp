/*
 * Reads a controller's JSON document into the graph that animators play. Load first merges the
 * document over the one it is based on, then reads the parameters, then each layer's states, and
 * last the transitions, which refer to both. Names of states become indexes and unknown parameters
 * are refused here, so playing needs no such checks.
 */
#include "platform/animation/animator/animator_controller.h"

#include "platform/animation/reading.h"
#include "platform/assets/asset_source.h"

namespace velkor {
namespace {

AnimatorParameters ReadParameters(const Json& json) {
  AnimatorParameters parameters;
  for (const auto& [name, value] : MembersOf(json)) {
    // Flags are kept as 0 or 1 beside the integers, so one comparison serves both kinds in a
    // transition.
    parameters[name] = value.IsBool() ? int{value.AsBool()} : ReadOr(value, 0);
  }
  return parameters;
}

AnimatorState::TimedCall ReadEvent(const Json& json) {
  json.AllowOnly({"time", "call", "argument"});
  BoundCall call;
  call.method = json["call"].AsText();
  const Json argument = json["argument"];
  // The argument's JSON type decides which member of the call is filled. A missing argument fills
  // none.
  if (argument.IsText()) {
    call.text = argument.AsText();
  } else if (argument.IsBool()) {
    call.flag = argument.AsBool();
  } else if (!argument.IsNull()) {
    call.number = argument.AsNumber();
  }
  return {ReadSeconds(json["time"]), call};
}

/// All but its transitions, which need the other states.
AnimatorState ReadState(const std::string& name, const Json& json) {
  json.AllowOnly(
      {"animation", "length", "speed", "loop", "ease", "curves", "events", "transitions", "hooks"});
  AnimatorState state{name, ReadOr<std::string>(json["animation"], "")};
  // Left unset, the length is worked out by Animator::Length from the last key and the skeleton's
  // clip.
  if (!json["length"].IsNull()) state.length = ReadSeconds(json["length"]);
  state.speed = ReadOr(json["speed"], state.speed);
  state.loop = ReadOr(json["loop"], state.loop);
  state.hooks = ReadOr(json["hooks"], state.hooks);
  // The animator calls each hook without a null check.
  std::erase(state.hooks, nullptr);

  for (const Json& curve : ElementsOf(json["curves"])) {
    curve.AllowOnly({"target", "field", "keys"});
    // The easing is the state's, one for all its curves.
    const Keyframes keys(curve["keys"], ReadOr(json["ease"], Ease::Linear));
    if (keys.IsEmpty()) curve.Fail("the curve has no keys");
    state.curves.push_back(
        {ReadOr<std::string>(curve["target"], "."), curve["field"].AsText(), keys});
    state.lastKey = std::max(state.lastKey, keys.End());
  }
  for (const Json& event : ElementsOf(json["events"])) {
    // Events extend the state as keys do: curves that end at 1 and an event at 1.5 give a last key
    // of 1.5.
    state.lastKey = std::max(state.lastKey, state.events.emplace_back(ReadEvent(event)).time);
  }
  return state;
}

int ReadStateName(const Json& json, const AnimatorGraph::Layer& layer) {
  return RequireName(layer.states, json.AsText(), "state", json);
}

AnimatorState::Transition ReadTransition(const Json& json, const AnimatorGraph::Layer& layer,
                                         const AnimatorParameters& parameters) {
  json.AllowOnly({"to", "atEnd", "when"});
  const AnimatorParameters when = ReadParameters(json["when"]);
  // Animator::NextState looks these names up without a check, so an unknown one must fail here.
  for (const auto& [name, value] : when) {
    if (!parameters.contains(name)) json["when"][name].Fail("there is no such parameter");
  }
  return {ReadStateName(json["to"], layer), ReadOr(json["atEnd"], false), when};
}

AnimatorGraph::Layer ReadLayer(const Json& json, const AnimatorParameters& parameters) {
  const Json states = json["states"];
  AnimatorGraph::Layer layer;
  for (const auto& [name, state] : states.Members())
    layer.states.push_back(ReadState(name, state));
  if (layer.states.empty()) states.Fail("at least one state is needed");

  // A second pass, since a transition may lead to a state that is listed later, or back to its
  // own.
  for (AnimatorState& state : layer.states) {
    for (const Json& transition : ElementsOf(states[state.name]["transitions"])) {
      state.transitions.push_back(ReadTransition(transition, layer, parameters));
    }
  }
  if (!json["start"].IsNull()) layer.start = ReadStateName(json["start"], layer);
  return layer;
}

}  // namespace

void AnimatorController::Load(const AssetSource& source) {
  const Json own = source.ParseJson();
  own.AllowOnly({"from", "parameters", "start", "states", "layers"});
  Ref<AnimatorController> base;
  source.Reader().Read(own["from"], ViewOf(base));
  // The merged document is kept, so a controller based on this one also inherits what this one
  // took from its base.
  const Json& json = document.emplace(base ? own.MergedOver(*base->document) : own);

  AnimatorGraph read{ReadParameters(json["parameters"])};
  // The top level of the document is itself the first layer, number 0. The entries of "layers"
  // follow from 1 and use the same parameters.
  read.layers.push_back(ReadLayer(json, read.parameters));
  for (const Json& layer : ElementsOf(json["layers"])) {
    layer.AllowOnly({"start", "states"});
    read.layers.push_back(ReadLayer(layer, read.parameters));
  }
  // Visits share ownership of the graph they came from, so replacing it here does not free a state
  // that is playing.
  graph = std::make_shared<AnimatorGraph>(std::move(read));
}

}  // namespace velkor
