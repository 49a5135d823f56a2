#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/scene/component.h"

namespace velkor {

/// A call that a template sets up, as for a button: a described method of some component of
/// `target`, with at most one argument.
struct BoundCall {
  static void Describe(TypeBuilder<BoundCall>& type);

  /// Without an argument of its own it offers `eventArguments` first, such as a slider's value. A
  /// target that is gone is skipped, and a call that suits no method is logged.
  void Invoke(std::span<const ValueView> eventArguments = {}) const;

  Ref<SceneObject> target;
  std::string method;

  Ref<SceneObject> object;
  std::optional<std::string> text;
  std::optional<double> number;
  std::optional<bool> flag;

 private:
  void Check() const;
  std::optional<ValueView> Argument() const;
};

/// Invokes a copy of the list, so the calls may change it.
void InvokeAll(std::vector<BoundCall> calls, std::span<const ValueView> eventArguments = {});

}  // namespace velkor
