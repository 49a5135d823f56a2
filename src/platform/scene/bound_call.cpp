/*
 * Carries out calls that were set up as data: a target, a method name and perhaps one argument.
 * The names are checked once after reading, while the fit of the argument shows only when the call
 * is made.
 */
#include "platform/scene/bound_call.h"

#include <algorithm>

#include "platform/core/type_builder.h"

namespace velkor {

void BoundCall::Describe(TypeBuilder<BoundCall>& type) {
  type.Field<&BoundCall::target>("target", Stored)
      .Field<&BoundCall::method>("method", Stored)
      .Field<&BoundCall::object>("object", Stored)
      .Field<&BoundCall::text>("text", Stored)
      .Field<&BoundCall::number>("number", Stored)
      .Field<&BoundCall::flag>("flag", Stored)
      .AfterRead<&BoundCall::Check>();
}

void BoundCall::Invoke(std::span<const ValueView> eventArguments) const {
  if (!target) return;
  const auto call = [this](std::span<const ValueView> arguments) {
    // The components are tried first, then the object itself.
    return target->CallComponents(method, arguments) || CallByName(*target, method, arguments);
  };

  const std::optional<ValueView> argument = Argument();
  // An argument of its own is the only one tried. Otherwise a slider's 0.5 is offered first, and
  // if no method takes it, the method is called with nothing.
  const bool wasHeard = argument ? call({&*argument, 1})
                                 : (!eventArguments.empty() && call(eventArguments)) || call({});
  if (!wasHeard) Log::Error("{} has no method {} for this argument", target->Path(), method);
}

void BoundCall::Check() const {
  if (!target) throw Error("the call has no target");
  const auto hasMethod = [this](const auto& component) {
    return component->Type().HasMethod(method);
  };
  if (!std::ranges::any_of(target->Components(), hasMethod) &&
      !TypeOf<SceneObject>().HasMethod(method)) {
    throw Error("no component of {} has a method \"{}\"", target->name, method);
  }
}

std::optional<ValueView> BoundCall::Argument() const {
  // Compares the id, so an object that was set but is gone still counts as the argument.
  if (object.Id() != ObjectId()) return ViewOf(object);
  if (text) return ViewOf(*text);
  if (number) return ViewOf(*number);
  if (flag) return ViewOf(*flag);
  return std::nullopt;
}

void InvokeAll(std::vector<BoundCall> calls, std::span<const ValueView> eventArguments) {
  for (const BoundCall& call : calls) {
    // Guarded one by one, so a call that throws does not stop those after it.
    Guarded([&] { call.Invoke(eventArguments); });
  }
}

}  // namespace velkor
